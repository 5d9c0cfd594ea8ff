#pragma once

#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/world/structures/PlayerInteractionStructure.h"

namespace Pelanor {

class StructureUnlocker;

/// The market's stall, hidden until it is revealed.
class BlackMarket : public PlayerInteractionStructure {
    ENGINE_TYPE(BlackMarket, PlayerInteractionStructure)

public:
    void Initialize();
    bool IsFocusComplete() const;
    void CompleteFocus();
    bool IsMarketUnlocked() const;
    bool CanInteract() const override { return IsMarketUnlocked(); }
    void UnlockMarket();
    bool NeedsExtraActionForReachableArea() const override { return true; }

private:
    void OnDestroy() override;
    void PopIn();

    Ref<StructureUnlocker> m_Unlocker;
    Ref<SaveSystemBoolKey> m_FocusCompleteKey;

public:
    Ref<Transform> CameraFocusPoint;
};

} // namespace Pelanor
