#pragma once

#include "framework/ui/UIPanel.h"
#include "game/data/rewards/IRewardData.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor {

namespace ItemInventorySystem {
class EquipSlotsPanel;
}
using ItemInventorySystem::EquipSlotsPanel;

namespace ObjectiveSystem {
class RewardClaimCardView;
}
using ObjectiveSystem::RewardClaimCardView;

/// Offers to take an item back to level 1 for everything that its upgrades cost.
class DismantleUI : public UIPanel {
    ENGINE_TYPE(DismantleUI, UIPanel)

public:
    static inline Ref<DismantleUI> Instance;

    void Show(OwnedItem item);
    void OnDismantleButtonClick();
    void OnCloseButtonClick();
    /// Redraws the item's card and slot, and its copies' in shared-level mode.
    void UpdateAllView();

private:
    void OnCreate() override;
    void Start() override;
    void BeforeShow() override { CoverItemInfo(true); }
    void BeforeHide() override { CoverItemInfo(false); }
    static void CoverItemInfo(bool covered)
    {
        if (ItemInfoPanel::Instance)
            ItemInfoPanel::Instance->SetCovered(covered);
    }
    void OnRewardsCollected();

    Ref<Button> m_DismantleButton, m_CloseButton;
    Ref<RewardClaimCardView> m_MainItem;
    std::vector<Ref<RewardClaimCardView>> m_FinalItems;

    OwnedItem _runtimeData;
    /// The reset, then the refunds; kept until the next show.
    RewardList _rewards;
    Ref<EquipSlotsPanel> _equipSlotsPanel;
};

} // namespace Pelanor
