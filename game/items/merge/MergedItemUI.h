#pragma once

#include "framework/ui/UIPanel.h"
#include "game/data/rewards/IRewardData.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Engine {
class Image;
}

namespace Pelanor {

class MergeItemUIFx;
namespace ObjectiveSystem {
class RewardClaimCardView;
}
using ObjectiveSystem::RewardClaimCardView;

/// Presents the result of a merge. It grants nothing: the item is in the inventory already.
class MergedItemUI : public UIPanel {
    ENGINE_TYPE(MergedItemUI, UIPanel)

public:
    static inline Ref<MergedItemUI> Instance;

    /// The rarities are those from before the merge.
    void Show(std::shared_ptr<IRewardData> reward, const std::vector<OwnedItem>& sourceItems,
              const std::vector<Rarity>& sourceRarities);

    void OnCloseButtonClick();

private:
    void OnCreate() override;
    void ResolveFx();
    void ResetAllTweensAndState();
    void SetupSourceItems();
    void PlayMergeAnimation();
    void ShowMergedResult();
    void OnRevealed();
    static Ref<Image> GetSourceItemIconImage(const SceneObject& source);
    Rarity GetSourceItemDisplayRarity(int index) const;
    static void UpdateSourceItemBgVisuals(const SceneObject& source, Rarity rarity);

    Ref<Button> m_CloseButton;
    Ref<RewardClaimCardView> m_RewardCardUI;
    std::vector<Ref<SceneObject>> m_SourceItemObjects;
    OptionalRef<MergeItemUIFx> m_Fx;

    std::shared_ptr<IRewardData> _reward;
    std::vector<OwnedItem> _sourceItems;
    /// From before the merge, which has already raised the survivor's.
    std::vector<Rarity> _sourceItemRarities;
};

} // namespace Pelanor
