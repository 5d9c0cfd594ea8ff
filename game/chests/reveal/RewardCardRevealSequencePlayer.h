#pragma once

#include "game/chests/rewards/RewardClaimCardView.h"

#include <memory>
#include <unordered_map>

namespace Engine {
class Graphic;
class GridLayout;
class LayoutGroup;
class RectMask;
class ScrollView;
class SizeFitter;
} // namespace Engine

namespace Pelanor {

namespace ObjectiveSystem {

/// Writes the two phases of a chest's reveal into a screen's timelines: the cards drop face down, then flip. It runs
/// no timeline of its own; the screen owns them.
class RewardCardRevealSequencePlayer : public Lifetime {
public:
    using Cards = std::vector<Ref<RewardClaimCardView>>;

    RewardCardRevealSequencePlayer();
    ~RewardCardRevealSequencePlayer();

    /// Puts the cards back in order, under their layout, with the viewport as it was.
    void ResetCards(const Cards& cards);
    /// While cards move, they are neither cut off nor scrolled.
    void BeginRewardViewportAnimation(const Cards& cards);
    void EndRewardViewportAnimation(const Cards& cards);
    void SetRewardViewportAnimationEnabled(const Cards& cards, bool animating);
    void AppendBacksideCardDrop(Sequence sequence, const Cards& cards, const RewardList& rewardsData,
                                RewardProcessType rewardProcessType, Action onDropImpactComplete);
    /// Gives the time at which the shine starts.
    float InsertFrontsideRevealSequence(Sequence sequence, const Cards& cards, const RewardList& rewardsData);
    void InsertRevealCompletionShinySequence(Sequence sequence, const Cards& cards, const RewardList& rewardsData,
                                             float startTime);
    void CompleteFrontsideRevealSequence(const Cards& cards, const RewardList& rewardsData,
                                         RewardProcessType rewardProcessType);

    /// The spark that rings on from a great find's landing until the flip; one for all screens.
    static inline std::string ActiveUniqueItemSparkSfx;

    /// May be none: the defaults then.
    Ref<RewardCardFxSO> FxSO;
    const RewardCardFxSO& GetCurrentFxSO() const;
    const RewardCardFxSO& CurrentFxSO() const { return GetCurrentFxSO(); }
    Ref<RectTransform> PanelRect;
    /// Without one the panel itself shakes.
    Ref<RectTransform> PanelShakeRoot;

    float GetPresetCardRevealDelay() const;
    float GetPresetCardRevealFadeDuration() const;
    float GetPresetSpecialRarityRevealPreGap() const;
    float GetPresetSpecialRarityRevealGap() const;
    float GetPresetLegendaryFocusMoveDuration() const;
    float GetPresetLegendaryFocusHoldDuration() const;
    float GetPresetLegendaryFocusReturnDuration() const;
    Ease GetPresetLegendaryFocusEase() const;
    float GetPresetLegendaryFocusScale() const;
    Ease GetPresetLegendaryFocusReturnEase() const;
    float GetPresetLegendaryPanelShakeDuration() const;
    Vec2 GetPresetLegendaryPanelShakeStrength() const;
    int GetPresetLegendaryPanelShakeVibrato() const;
    float GetPresetLegendaryPanelShakeRotation() const;
    int GetPresetShinyStartAfterItem() const;
    float GetPresetShinyStartDelay() const;
    float GetPresetShinyCascadeDelay() const;
    float GetPresetNextCardDropOverlap() const;
    float GetPresetNextCardDropAdditionalDelay() const;
    float GetPresetCardEntranceDuration() const;
    float GetPresetCardEntranceOffsetY() const;
    float GetPresetBottomRowEntranceOffsetMultiplier() const;

    float GetCardEntranceOffsetY(int index, int visibleCount) const;

private:
    struct CardRevealSnapshot {
        Vec3 LocalPosition{0};
        Vec2 AnchoredPosition{0};
        Vec3 LocalScale{1};
    };

    /// Refills `_validRewardCards` and gives how many of them show a reward.
    int RebuildValidCards(const Cards& cards, const RewardList& rewardsData);
    void TakeSnapshots(int visibleCount);
    void InsertCardShinyCascade(Sequence sequence, int visibleCount, float startTime);
    void InsertRevealFocusMove(Sequence sequence, Ref<RewardClaimCardView> card, float start, float duration);
    void InsertRevealFocusReturn(Sequence sequence, Ref<RewardClaimCardView> card, float start, float duration,
                                 Vec3 position, Vec3 scale);
    Vec3 GetRevealFocusTargetLocalPosition(Ref<Transform> card) const;
    void InsertLegendaryPanelShake(Sequence sequence, float start);
    void StartSparkLoop() const;
    static void StopSparkLoop();
    void StopRevealSounds() const;
    void PlaySound(std::string_view name) const;
    static void StopSound(std::string_view name);

    Ref<RectTransform> Container(const Cards& cards) const;
    void LookUpViewportMask(const Cards& cards);
    Ref<ScrollView> LookUpRewardScroll(const Cards& cards);
    void SetViewportMaskEnabled(const Cards& cards, bool enabled);
    void SetRewardScrollEnabled(const Cards& cards, bool enabled);
    void SetContentLayoutEnabled(const Cards& cards, bool enabled);
    void ForceLayoutRebuild(const Cards& cards);
    static void RaiseIfDrawnAbove(Ref<RewardClaimCardView> card);

    mutable std::unique_ptr<RewardCardFxSO> _defaultFxSO;
    Cards _validRewardCards;
    std::unordered_map<const RewardClaimCardView*, CardRevealSnapshot> _frontsideRevealSnapshots;
    OptionalRef<RectMask> _rewardViewportMask;
    OptionalRef<Graphic> _rewardViewportMaskGraphic;
    OptionalRef<ScrollView> _rewardScrollRect;
    bool _hasCachedViewportMaskState = false;
    bool _rewardViewportMaskWasEnabled = false;
    bool _rewardViewportMaskGraphicWasEnabled = false;
    bool _hasCachedRewardScrollState = false;
    bool _rewardScrollWasEnabled = false;
    bool _hasLoggedMissingRewardCards = false;
};

} // namespace ObjectiveSystem

using ObjectiveSystem::RewardCardRevealSequencePlayer;

} // namespace Pelanor
