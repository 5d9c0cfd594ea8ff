#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Data {
class LeftClawData;
} // namespace Data
using Data::LeftClawData;

namespace ItemInventorySystem {

/// Marks a component that announces, once, that something was reached.
struct ITrigger {};

/// Fires when the player reaches a level, at once on its first frame if that is already so.
class PlayerLevelBasedUnlockTrigger : public Component, public ITrigger {
    ENGINE_TYPE(PlayerLevelBasedUnlockTrigger, Component)

public:
    int m_UnlockAt = 0;
    bool Triggered = false;
    Event<> OnTrigger;

private:
    void Start() override;
    void OnLevelledUp(int level);
};

/// Fires once the crab has its left claw, at once on its first frame if it has it already.
class ProstheticClawSlotUnlockTrigger : public Component, public ITrigger {
    ENGINE_TYPE(ProstheticClawSlotUnlockTrigger, Component)

public:
    Ref<LeftClawData> m_LeftClawData;
    bool Triggered = false;
    Event<> OnTrigger;

private:
    void Start() override;
    void Fire();
};

} // namespace ItemInventorySystem

using ItemInventorySystem::ITrigger;
using ItemInventorySystem::PlayerLevelBasedUnlockTrigger;
using ItemInventorySystem::ProstheticClawSlotUnlockTrigger;

} // namespace Pelanor
