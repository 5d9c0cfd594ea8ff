#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"
#include "game/data/rewards/IRewardData.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

class AdButton;
class CargoStorage;
class Currency;
class ICollectibleItemData;
namespace ObjectiveSystem {
class RewardClaimCardView;
}
using ObjectiveSystem::RewardClaimCardView;

namespace UI {

/// Presents a rare find with the game paused, and offers a second one of it for an ad.
class RareItemCollectUI : public UIPanel {
    ENGINE_TYPE(RareItemCollectUI, UIPanel)

public:
    static inline Ref<RareItemCollectUI> Instance;

    /// Shows it a second later. A reward that is no rare item is shown without the offer.
    void InitAndShow(std::shared_ptr<IRewardData> reward, std::string source, Action onComplete = {});
    /// When the reveal has played out, not when the panel closes.
    Event<> onComplete;
    void OnCollectItem(Ref<ICollectibleItemData> item, int64_t amount);

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void AfterHide() override;
    void ShowUI(Ref<Currency> rareItem, int64_t amount);
    void SetupRewardData(std::shared_ptr<IRewardData> reward, std::string source, Action onComplete);
    void SetQuantityText(int count);
    void LoadRewards();
    void OnCompleteTutorial();
    void OnClickOpenAgain();
    void Get2XCurrency();
    void OnTapContinue();

    Ref<AdButton> m_AdOpenFree;
    Ref<Text> m_GetText;
    LocalizedString GetLabel;
    Ref<Button> m_TapToContinue;
    Ref<Text> m_ItemName;
    Ref<Text> m_QuantityText;
    LocalizedString QuantityLabel;
    Ref<RewardClaimCardView> m_RewardCardUI;
    Ref<CanvasGroup> m_ItemHeaderCanvasGroup, m_ItemNameCanvasGroup, m_QuantityCanvasGroup, m_ItemCardCanvasGroup,
        m_ItemParticleCanvasGroup;

    std::shared_ptr<IRewardData> _iRewardsData;
    /// Only while this showing presents one.
    Ref<ICollectibleItemData> _collectable;
    std::string _rewardSource;
    Action _onComplete;
    Ref<CargoStorage> _cargoStorage;
    bool _isShowing = false;
    int64_t _collectedAmount = 0;
    Sequence _reveal;
};

} // namespace UI

using UI::RareItemCollectUI;

} // namespace Pelanor
