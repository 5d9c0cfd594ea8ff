#pragma once

#include "game/chests/rewards/RewardClaimCardView.h"

namespace Pelanor {

/// Writes the two phases of a chest's reveal into a screen's sequences: the cards drop face down, then flip.
class RewardCardRevealSequencePlayer : public Lifetime {
public:
    using Cards = std::vector<Ref<RewardClaimCardView>>;

    /// Puts the cards back in order, under their layout.
    void ResetCards(const Cards& cards);
    /// While cards move, they are neither cut off nor scrolled.
    static void SetRewardViewportAnimationEnabled(const Cards& cards, bool animating);
    /// There must be a card for each reward.
    void AppendBacksideCardDrop(Sequence sequence, const Cards& cards, const RewardList& rewards,
                                RewardProcessType processType, Action onDropImpactComplete);
    /// Gives the time at which the shine starts.
    float InsertFrontsideRevealSequence(Sequence sequence, const Cards& cards, const RewardList& rewards);
    void InsertRevealCompletionShinySequence(Sequence sequence, const Cards& cards, const RewardList& rewards,
                                             float start);
    void CompleteFrontsideRevealSequence(const Cards& cards, const RewardList& rewards, RewardProcessType processType);

    /// The spark that rings on from a great find's landing until the flip; one for all screens.
    static inline std::string ActiveUniqueItemSparkSfx;

    /// May be none: the defaults then.
    Ref<RewardCardFxSO> FxSO;
    const RewardCardFxSO& GetCurrentFxSO() const;
    Ref<RectTransform> PanelRect;
    Ref<RectTransform> PanelShakeRoot;

private:
    struct CardRevealSnapshot {
        Vec3 LocalPosition, LocalScale;
    };

    float GetCardEntranceOffsetY(int index, int count) const;
    void StartSparkLoop() const;
    static void StopSparkLoop();
    void TakeSnapshots(const Cards& cards, int count);
    void InsertRevealFocus(Sequence sequence, Ref<RewardClaimCardView> card, float moveAt, float returnAt);
    void InsertLegendaryPanelShake(Sequence sequence, float start);

    std::vector<CardRevealSnapshot> _frontsideRevealSnapshots;
};

} // namespace Pelanor
