/*
 * Describes a component that ties one reward to the images and texts of a card, hands the reward
 * out and turns the card from its back to its front. `Init` comes first, since it brings the
 * reward and the process type that `Collect` depends on. The three rarity tests build on
 * `GetItemRarity`. The reveal calls offer immediate steps, preparing steps and tweens, with
 * durations and delays that a screen can ask for to time its own flow.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "game/chests/rewards/RewardProcessType.h"
#include "game/data/rewards/IRewardData.h"

#include <optional>

namespace Engine {
// Named here just for refs and pointers, so this header needs no definitions of them; code that
// uses their members must include the full headers.
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

class CurrencyRewardData;
class ItemRarityBasedVisual;
class RewardCardTierBasedVisual;

namespace ObjectiveSystem {

class RewardCardFxSO;
class RewardCardUIFx;

/// The two-sided card of the reward screens, which also grants its reward: in `Init` or in `Collect`, as the process
/// type says, and never twice.
class RewardClaimCardView : public Component, public IPointerClickHandler {
    ENGINE_TYPE(RewardClaimCardView, Component)

public:
    using RewardProcessType = Pelanor::RewardProcessType;
    ENGINE_NESTED_ENUM(VisualSide, Frontside = 0, Backside = 1);

    // Ties a rarity visual to the side of the card it belongs to. A binding with no side set
    // counts as the front. The visual is optional, so code that walks the list must test it.
    struct RarityVisualBinding {
        OptionalRef<ItemRarityBasedVisual> Visual;
        VisualSide Side = VisualSide::Frontside;

        FIELDS(Visual, Side)
    };

    void Init(std::shared_ptr<IRewardData> reward, RewardProcessType processType);
    // The action is borrowed for the call: the default `{}` is a temporary that dies when the call
    // ends, so a callback that is to run later needs a copy of its own.
    void Collect(std::string_view source, const Action& onComplete = {});
    /// A copy of the card flies to the target.
    void SendRewardCard(Ref<RectTransform> target, const Action& onComplete = {});

    // Just stores the flag; a preview that is already open is not closed by it.
    void SetRewardPreviewEnabled(bool enabled) { _isRewardPreviewEnabled = enabled; }
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Text> AmountText() const { return m_AmountText; }
    // Can be none, as a card need not have effects, so callers must test it.
    Ref<RewardCardUIFx> Fx() const { return m_Fx; }
    Ref<Transform> FrontsideTransform() const;
    Ref<Transform> AnimationRoot() const;

    /// None for a reward that is no item.
    std::optional<Rarity> GetItemRarity() const;
    // An empty optional equals no rarity, so this test and the next two give false for a currency
    // without a check of their own.
    bool IsRareItemReward() const { return GetItemRarity() == Rarity::Rare; }
    bool IsEpicOrLegendaryItemReward() const { return GetItemRarity() == Rarity::Epic || IsLegendaryItemReward(); }
    bool IsLegendaryItemReward() const { return GetItemRarity() == Rarity::Legendary; }
    bool ShouldUseNormalItemRevealDelay() const;

    // Passed on to the effects, if it has any.

    void ShowBacksideImmediate();
    void ShowFrontsideImmediate();
    void CompleteFrontsideRevealImmediate();
    void PrepareBacksideShowAnimation();
    Tween PlayBacksideShowAnimation(float duration);
    void PrepareBacksideEntranceAnimation(float startOffsetY);
    Tween PlayBacksideEntranceAnimation(float moveDuration, Ref<RewardCardFxSO> profile, bool playDropSound);
    float GetBacksideEntranceDuration(float moveDuration) const;
    float GetBacksideImpactDuration(float moveDuration, Ref<RewardCardFxSO> profile) const;
    Tween PlayRevealFrontside(float duration, Ref<RewardCardFxSO> profile);
    float GetRevealDuration(float baseDuration, Ref<RewardCardFxSO> profile) const;
    float GetRevealImpactDelay(Ref<RewardCardFxSO> profile) const;
    float GetPostRevealFlowDelay(Ref<RewardCardFxSO> profile) const;
    bool ShouldPauseRevealFlow() const;
    bool ShouldUseRevealFocus() const;
    bool ShouldUseRevealPanelShake() const;
    // Either reason is enough, so a card that takes the focus without pausing the flow is lifted
    // too.
    bool ShouldRevealAboveOtherCards() const { return ShouldPauseRevealFlow() || ShouldUseRevealFocus(); }
    void PlayRewardDisplayFx();
    void PlayRevealCompletionShiny();
    void PlayBackGlowFx();

    // Shares ownership, so the reward lives at least as long as the card refers to it. Setting
    // this field directly leaves the process type, the shown amount and the collected flag as they
    // were.
    std::shared_ptr<IRewardData> RewardData;

private:
    // A pointer, while `CollectCurrency` takes a reference: test for null before passing the
    // result on.
    const CurrencyRewardData* CurrencyReward() const;
    void ShowTexts();
    void UpdateRarityVisuals();
    void UpdateCurrencyVisuals();
    void GrantSecretly();
    void CollectCurrency(const CurrencyRewardData& reward, std::string_view source, const Action& onComplete);
    bool CanShowRewardPreview() const;
    void ShowRewardPreview();

    OptionalRef<RewardCardUIFx> m_Fx;
    Ref<Image> m_Icon;
    Ref<Image> m_TypeIcon;
    Ref<SceneObject> m_TypeIndicator;
    Ref<Image> m_InfinityIcon;
    bool m_ShowTitleText = true;
    Ref<Text> m_TitleText;
    bool m_ShowAmountText = true;
    Ref<Text> m_AmountText;
    Ref<Text> m_LevelText;
    LocalizedString m_LocalizedLevelStr;
    std::vector<RarityVisualBinding> m_RarityVisualBindings;
    std::vector<Ref<RewardCardTierBasedVisual>> m_CurrencyVisualsToUpdateBasedOnTier;
    std::vector<Ref<RewardCardTierBasedVisual>> m_CurrencyBacksideVisualsToUpdateBasedOnTier;

    RewardProcessType _rewardProcessType = RewardProcessType::IgnoreGiving;
    /// As shown: an amount that follows the level must not change before it is collected.
    int64_t _amount = 0;
    bool _isRewardPreviewEnabled = true;
    bool _isCollected = false;
};

} // namespace ObjectiveSystem

using ObjectiveSystem::RewardCardFxSO;
using ObjectiveSystem::RewardClaimCardView;

} // namespace Pelanor
