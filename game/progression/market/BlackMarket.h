/*
 * Keeps two separate states for the stall: whether its reveal is complete, and whether it is
 * unlocked. The upgrade controller calls Initialize before it asks for either.
 */
#pragma once

#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/world/structures/PlayerInteractionStructure.h"

namespace Pelanor {

class StructureUnlocker;

/// The market's stall, hidden until it is revealed.
class BlackMarket : public PlayerInteractionStructure {
    ENGINE_TYPE(BlackMarket, PlayerInteractionStructure)

private:
    void OnDestroy() override;

public:
    bool NeedsExtraActionForReachableArea() const override { return true; }

    void Initialize();
    bool IsFocusComplete() const;
    void CompleteFocus();
    bool IsMarketUnlocked() const;
    // A stall that has been revealed but not unlocked still refuses the player.
    bool CanInteract() const override { return IsMarketUnlocked(); }
    void UnlockMarket();

private:
    void PopIn();

    Ref<StructureUnlocker> m_Unlocker;
    Ref<SaveSystemBoolKey> m_FocusCompleteKey;

public:
    Ref<Transform> CameraFocusPoint;
};

} // namespace Pelanor
