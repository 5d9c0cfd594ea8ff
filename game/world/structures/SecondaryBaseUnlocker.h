#pragma once

#include "game/world/structures/PlayerInteractionStructure.h"

namespace Pelanor {

namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;
class PlayerBase;
class StructureUnlocker;
class StructureUnlockerWithCurrency;

/// Opens a base once its structure is unlocked.
class SecondaryBaseUnlocker : public PlayerInteractionStructure {
    ENGINE_TYPE(SecondaryBaseUnlocker, PlayerInteractionStructure)

private:
    void Start() override;
    void OnDestroy() override;
    void OnCreate() override;

public:
    bool CanInteract() const override;
    void UnlockForcefully();

private:
    void OpenBase();

    Ref<PlayerBase> m_PlayerBase;
    Ref<StructureUnlocker> m_Unlocker;
};

/// Paying it off frees the captive, who opens a second base.
class GirlFriendCage : public PlayerInteractionZone {
    ENGINE_TYPE(GirlFriendCage, PlayerInteractionZone)

    void OnCreate() override;
    void OnDestroy() override;
    void OpenSecondaryBase();

    Ref<StructureUnlockerWithCurrency> m_Unlocker;
    Ref<ObjectiveGameObjectKey> m_SecondaryBaseKey;
};

} // namespace Pelanor
