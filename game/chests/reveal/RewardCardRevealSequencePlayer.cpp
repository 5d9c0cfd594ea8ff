/*
 * Works out when each reward card drops, flips, takes the focus and shines, and writes those
 * moments into a timeline handed in by the caller. The drop deals rewards to the cards, the flip
 * stores their resting places and then schedules the faces, and the completing method jumps
 * straight to the end state for a skip. These steps share the list of valid cards, rebuilt at the
 * start of each, and the snapshots, which ResetCards uses and clears. Layout, mask and scrolling
 * are switched off around the motion, so ResetCards has to run before the cards are used afresh.
 */
#include "game/chests/reveal/RewardCardRevealSequencePlayer.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardCardFxSO.h"
#include "game/chests/rewards/RewardCardUIFx.h"
#include "game/data/rewards/IRewardData.h"

#include <algorithm>

namespace Pelanor::ObjectiveSystem {

namespace {

// A null reward or one that is not an item fails the cast and counts as not special.
bool IsEpicOrLegendaryItem(const std::shared_ptr<IRewardData>& reward)
{
    const auto* item = dynamic_cast<const IItemReward*>(reward.get());
    return item && (item->Rarity() == Rarity::Epic || item->Rarity() == Rarity::Legendary);
}

} // namespace

// The destructor is defined where RewardCardFxSO.h is included, because the unique_ptr needs the
// full type to delete the default settings.
RewardCardRevealSequencePlayer::RewardCardRevealSequencePlayer() = default;
RewardCardRevealSequencePlayer::~RewardCardRevealSequencePlayer() = default;

// An assigned FxSO wins. Otherwise one default object is built at the first request and kept,
// which is why the field is mutable and the returned reference stays good between calls. Assigning
// FxSO later takes effect at the next call.
const RewardCardFxSO& RewardCardRevealSequencePlayer::GetCurrentFxSO() const
{
    if (FxSO)
        return *FxSO;
    if (!_defaultFxSO)
        _defaultFxSO = std::make_unique<RewardCardFxSO>();
    return *_defaultFxSO;
}

// This getter and those below hand out the settings as stored. Limits are applied where a value is
// used: a negative SpecialRarityRevealPreGap comes back negative here but counts as 0 in the flip
// timeline.
float RewardCardRevealSequencePlayer::GetPresetCardRevealDelay() const { return GetCurrentFxSO().CardRevealDelay; }
float RewardCardRevealSequencePlayer::GetPresetCardRevealFadeDuration() const
{
    return GetCurrentFxSO().CardRevealFadeDuration;
}
float RewardCardRevealSequencePlayer::GetPresetSpecialRarityRevealPreGap() const
{
    return GetCurrentFxSO().SpecialRarityRevealPreGap;
}
float RewardCardRevealSequencePlayer::GetPresetSpecialRarityRevealGap() const
{
    return GetCurrentFxSO().SpecialRarityRevealGap;
}
float RewardCardRevealSequencePlayer::GetPresetLegendaryFocusMoveDuration() const
{
    return GetCurrentFxSO().LegendaryFocusMoveDuration;
}
float RewardCardRevealSequencePlayer::GetPresetLegendaryFocusHoldDuration() const
{
    return GetCurrentFxSO().LegendaryFocusHoldDuration;
}
float RewardCardRevealSequencePlayer::GetPresetLegendaryFocusReturnDuration() const
{
    return GetCurrentFxSO().LegendaryFocusReturnDuration;
}
Ease RewardCardRevealSequencePlayer::GetPresetLegendaryFocusEase() const { return GetCurrentFxSO().LegendaryFocusEase; }
float RewardCardRevealSequencePlayer::GetPresetLegendaryFocusScale() const
{
    return GetCurrentFxSO().LegendaryFocusScale;
}
Ease RewardCardRevealSequencePlayer::GetPresetLegendaryFocusReturnEase() const
{
    return GetCurrentFxSO().LegendaryFocusReturnEase;
}
float RewardCardRevealSequencePlayer::GetPresetLegendaryPanelShakeDuration() const
{
    return GetCurrentFxSO().LegendaryPanelShakeDuration;
}
Vec2 RewardCardRevealSequencePlayer::GetPresetLegendaryPanelShakeStrength() const
{
    return GetCurrentFxSO().LegendaryPanelShakeStrength;
}
int RewardCardRevealSequencePlayer::GetPresetLegendaryPanelShakeVibrato() const
{
    return GetCurrentFxSO().LegendaryPanelShakeVibrato;
}
float RewardCardRevealSequencePlayer::GetPresetLegendaryPanelShakeRotation() const
{
    return GetCurrentFxSO().LegendaryPanelShakeRotation;
}
int RewardCardRevealSequencePlayer::GetPresetShinyStartAfterItem() const
{
    return GetCurrentFxSO().ShinyStartAfterItem;
}
float RewardCardRevealSequencePlayer::GetPresetShinyStartDelay() const { return GetCurrentFxSO().ShinyStartDelay; }
float RewardCardRevealSequencePlayer::GetPresetShinyCascadeDelay() const { return GetCurrentFxSO().ShinyCascadeDelay; }
float RewardCardRevealSequencePlayer::GetPresetNextCardDropOverlap() const
{
    return GetCurrentFxSO().NextCardDropOverlap;
}
float RewardCardRevealSequencePlayer::GetPresetNextCardDropAdditionalDelay() const
{
    return GetCurrentFxSO().NextCardDropAdditionalDelay;
}
float RewardCardRevealSequencePlayer::GetPresetCardEntranceDuration() const
{
    return GetCurrentFxSO().CardEntranceDuration;
}
float RewardCardRevealSequencePlayer::GetPresetCardEntranceOffsetY() const
{
    return GetCurrentFxSO().CardEntranceOffsetY;
}
float RewardCardRevealSequencePlayer::GetPresetBottomRowEntranceOffsetMultiplier() const
{
    return GetCurrentFxSO().BottomRowEntranceOffsetMultiplier;
}

// Drops null cards and pairs rewards with the remaining ones by position, so a missing card passes
// its reward on to the next. With 5 cards, one of them null, and 6 rewards, the list holds 4 and
// the result is 4; with 2 rewards it is 2. Indexes below the result are valid in both lists.
int RewardCardRevealSequencePlayer::RebuildValidCards(const Cards& cards, const RewardList& rewardsData)
{
    _validRewardCards.clear();
    for (const Ref<RewardClaimCardView>& card : cards)
        if (card)
            _validRewardCards.push_back(card);
    const int missing = Count(cards) - Count(_validRewardCards);
    // The exchange sets the flag as it reads it, so the warning appears once per player and not at
    // each rebuild.
    if (missing > 0 && !std::exchange(_hasLoggedMissingRewardCards, true))
        Log::Warning("Reward reveal sequence skipped {0} missing RewardClaimCardView reference(s).", missing);
    return std::min(Count(rewardsData), Count(_validRewardCards));
}

// The card container is the parent of the first card there is, and the viewport is its parent.

Ref<RectTransform> RewardCardRevealSequencePlayer::Container(const Cards& cards) const
{
    const auto first = std::ranges::find_if(cards, [](const Ref<RewardClaimCardView>& card) { return bool(card); });
    if (first == cards.end() || !(*first)->GetTransform()->Parent())
        return nullptr;
    return (*first)->GetTransform()->Parent()->GetComponent<RectTransform>();
}

void RewardCardRevealSequencePlayer::LookUpViewportMask(const Cards& cards)
{
    const Ref<RectTransform> container = Container(cards);
    const Ref<Transform> viewport = container ? container->Parent() : nullptr;
    _rewardViewportMask = viewport ? viewport->GetComponent<RectMask>() : nullptr;
    _rewardViewportMaskGraphic = _rewardViewportMask ? _rewardViewportMask->GetComponent<Graphic>() : nullptr;
    // The references are looked up afresh on each call, but the enabled states are recorded only
    // the first time. A later call may come while the mask is switched off, and recording then
    // would make "off" the state to restore.
    if (std::exchange(_hasCachedViewportMaskState, true))
        return;
    _rewardViewportMaskWasEnabled = _rewardViewportMask && _rewardViewportMask->IsEnabled();
    _rewardViewportMaskGraphicWasEnabled = _rewardViewportMaskGraphic && _rewardViewportMaskGraphic->IsEnabled();
}

// Follows the same rule as the mask lookup: the view is found anew, its original enabled state is
// kept from the first call. Inactive parents are searched too, so the lookup also works while the
// screen is hidden.
Ref<ScrollView> RewardCardRevealSequencePlayer::LookUpRewardScroll(const Cards& cards)
{
    const Ref<RectTransform> container = Container(cards);
    _rewardScrollRect = container ? container->GetComponentInParent<ScrollView>(Inactive::Include) : nullptr;
    if (!std::exchange(_hasCachedRewardScrollState, true))
        _rewardScrollWasEnabled = _rewardScrollRect && _rewardScrollRect->IsEnabled();
    return _rewardScrollRect;
}

// Switching off is unconditional, while switching on means going back to the recorded state, so a
// mask that began disabled stays disabled. The lookup must come first, since it records that state
// before anything is changed.
void RewardCardRevealSequencePlayer::SetViewportMaskEnabled(const Cards& cards, bool enabled)
{
    LookUpViewportMask(cards);
    if (!enabled) {
        if (_rewardViewportMask)
            _rewardViewportMask->SetEnabled(false);
        if (_rewardViewportMaskGraphic)
            _rewardViewportMaskGraphic->SetEnabled(false);
        return;
    }
    if (!_hasCachedViewportMaskState)
        return;
    if (_rewardViewportMask)
        _rewardViewportMask->SetEnabled(_rewardViewportMaskWasEnabled);
    if (_rewardViewportMaskGraphic)
        _rewardViewportMaskGraphic->SetEnabled(_rewardViewportMaskGraphicWasEnabled);
}

void RewardCardRevealSequencePlayer::SetRewardScrollEnabled(const Cards& cards, bool enabled)
{
    const Ref<ScrollView> scroll = LookUpRewardScroll(cards);
    if (!scroll)
        return;
    scroll->StopMovement();
    // As with the mask, enabling restores what was recorded, so a view that did not scroll before
    // the animation does not start to scroll after it.
    scroll->SetEnabled(enabled ? _rewardScrollWasEnabled : false);
}

// Covers the size fitter, the grid and the first other layout group on the container. The grid is
// left out of the loop because it may turn up among the layout groups as well, and would then use
// up the single pass before the break.
void RewardCardRevealSequencePlayer::SetContentLayoutEnabled(const Cards& cards, bool enabled)
{
    const Ref<RectTransform> container = Container(cards);
    if (!container)
        return;
    if (const Ref<SizeFitter> fitter = container->GetComponent<SizeFitter>())
        fitter->SetEnabled(enabled);
    const Ref<GridLayout> grid = container->GetComponent<GridLayout>();
    if (grid)
        grid->SetEnabled(enabled);
    for (const Ref<LayoutGroup>& layout : container->GetComponents<LayoutGroup>())
        if (layout != grid) {
            layout->SetEnabled(enabled);
            break;
        }
}

// Brings the layout up to date at once instead of at some later point, because the callers go on
// to read card positions or to offset cards from them.
void RewardCardRevealSequencePlayer::ForceLayoutRebuild(const Cards& cards)
{
    Layout::Flush();
    if (const Ref<RectTransform> container = Container(cards))
        Layout::RebuildNow(container);
}

void RewardCardRevealSequencePlayer::ResetCards(const Cards& cards)
{
    // Put back first: a reveal cut short by its screen closing would leave a card zoomed in, and the next reveal
    // would take that for the card's resting size.
    for (const Ref<RewardClaimCardView>& card : cards)
        if (const auto snapshot = card ? _frontsideRevealSnapshots.find(card.Get()) : _frontsideRevealSnapshots.end();
            snapshot != _frontsideRevealSnapshots.end()) {
            const Ref<RectTransform> rect = card->GetComponent<RectTransform>();
            // Running tweens have to end before the values are written, or they would go on to
            // overwrite them.
            Tween::KillOf(rect);
            rect->SetLocalScale(snapshot->second.LocalScale);
            rect->SetAnchoredPosition(snapshot->second.AnchoredPosition);
        }
    // Emptying the map also tells CompleteFrontsideRevealSequence that no resting places are
    // known, so that it measures them again.
    _frontsideRevealSnapshots.clear();
    SetViewportMaskEnabled(cards, true);
    SetRewardScrollEnabled(cards, true);
    SetContentLayoutEnabled(cards, true);
    // Focused and raised cards were moved to the end of their siblings. The index is the place in
    // the full list, null entries included, so a card after a gap keeps its own number.
    for (int i = 0; i < Count(cards); ++i)
        if (cards[i])
            cards[i]->GetTransform()->SetSiblingIndex(i);
}

void RewardCardRevealSequencePlayer::BeginRewardViewportAnimation(const Cards& cards)
{
    SetViewportMaskEnabled(cards, false);
    SetRewardScrollEnabled(cards, false);
}

void RewardCardRevealSequencePlayer::EndRewardViewportAnimation(const Cards& cards)
{
    SetViewportMaskEnabled(cards, true);
    SetRewardScrollEnabled(cards, true);
}

void RewardCardRevealSequencePlayer::SetRewardViewportAnimationEnabled(const Cards& cards, bool animating)
{
    if (animating)
        BeginRewardViewportAnimation(cards);
    else
        EndRewardViewportAnimation(cards);
}

// Splits the cards into bands of a quarter each, rounded up; the first band gets the plain offset,
// the fourth the negated and scaled one, those between none. With 10 cards a band holds 3, so
// cards 0 to 2 are in the first and card 9 is in the fourth. With 5 cards a band holds 2, card 4
// falls in the third, and no card gets the bottom offset. The early return also prevents a
// division by zero.
float RewardCardRevealSequencePlayer::GetCardEntranceOffsetY(int index, int visibleCount) const
{
    if (visibleCount < 1)
        return 0;
    const int perBand = (visibleCount + 3) / 4;
    const int band = index / perBand;
    if (band == 0)
        return GetCurrentFxSO().CardEntranceOffsetY;
    if (band == 3)
        return -(GetCurrentFxSO().CardEntranceOffsetY * GetCurrentFxSO().BottomRowEntranceOffsetMultiplier);
    return 0;
}

void RewardCardRevealSequencePlayer::PlaySound(std::string_view name) const
{
    if (AudioManager::Exists(name))
        AudioManager::Play(name, 1);
}

void RewardCardRevealSequencePlayer::StopSound(std::string_view name)
{
    if (AudioManager::Exists(name))
        AudioManager::Stop(name);
}

// Stops the sound before playing it, so that two copies do not overlap. The name is stored in the
// shared static because the settings may have changed by the time it has to be stopped.
void RewardCardRevealSequencePlayer::StartSparkLoop() const
{
    const std::string& spark = GetCurrentFxSO().UniqueItemSparkSFX;
    StopSound(spark);
    PlaySound(spark);
    ActiveUniqueItemSparkSfx = spark;
}

// Takes the stored name and clears it in one step. As the name is shared by all players, this also
// ends a spark that another player started.
void RewardCardRevealSequencePlayer::StopSparkLoop() { StopSound(std::exchange(ActiveUniqueItemSparkSfx, {})); }

// Ends the spark and the four flip sounds. The card fall sound is not in the list and is left to
// play out.
void RewardCardRevealSequencePlayer::StopRevealSounds() const
{
    StopSparkLoop();
    const RewardCardFxSO& fx = GetCurrentFxSO();
    for (const std::string& sound :
         {fx.BasicItemFlipSFX, fx.RareItemFlipSFX, fx.EpicItemFlipSFX, fx.LegendaryItemFlipSFX})
        StopSound(sound);
}

// Appends to whatever the sequence already holds, with all times counted from its duration on
// entry. Cards are hidden right away, not when the timeline gets there, so none shows before its
// drop; those beyond the reward count stay hidden.
void RewardCardRevealSequencePlayer::AppendBacksideCardDrop(Sequence sequence, const Cards& cards,
                                                            const RewardList& rewardsData,
                                                            RewardProcessType rewardProcessType,
                                                            Action onDropImpactComplete)
{
    if (!sequence)
        return;
    const float t0 = sequence.Duration();
    const int n = RebuildValidCards(cards, rewardsData);
    // A copy, since the callbacks run later and the member list may have been rebuilt by then.
    const Cards valid = _validRewardCards;
    for (const Ref<RewardClaimCardView>& card : valid)
        card->SetObjectActive(false);

    // Everything is captured by value because the caller's lists may be gone when this runs. The
    // order matters: cards are activated and filled, the layout then places them, and only after
    // that are they offset for their entrance.
    sequence.AppendCallback(this, [this, cards, valid, rewards = rewardsData, rewardProcessType, n] {
        SetViewportMaskEnabled(cards, false);
        for (int i = 0; i < n; ++i) {
            valid[i]->SetObjectActive(true);
            valid[i]->Init(rewards[i], rewardProcessType);
        }
        ForceLayoutRebuild(cards);
        for (int i = 0; i < n; ++i)
            valid[i]->PrepareBacksideEntranceAnimation(GetCardEntranceOffsetY(i, n));
    });

    const RewardCardFxSO& fx = GetCurrentFxSO();
    const float impact =
        valid.empty() ? fx.CardEntranceDuration : valid[0]->GetBacksideImpactDuration(fx.CardEntranceDuration, FxSO);
    // Each drop starts one step after the previous one. With an impact time of 0.5, an overlap of
    // 0.6 and an extra delay of 0.1, the step is 0.5 * 0.4 + 0.1 = 0.3, so three cards start at 0,
    // 0.3 and 0.6 and the last lands at 1.1. The clamps keep the step from going negative. The
    // first card's impact time stands for all of them.
    const float step =
        impact * (1 - std::clamp(fx.NextCardDropOverlap, 0.f, 1.f)) + std::max(0.f, fx.NextCardDropAdditionalDelay);
    bool sparkPlaced = false;
    for (int i = 0; i < n; ++i) {
        const float at = t0 + static_cast<float>(i) * step;
        sequence.InsertCallback(at, this, [this, card = valid[i]] {
            PlaySound(GetCurrentFxSO().CardFallSFX);
            card->PlayBacksideEntranceAnimation(GetCurrentFxSO().CardEntranceDuration, FxSO, false);
        });
        // Only the first epic or legendary item places the spark, timed to its landing; later ones
        // join a loop that is already sounding.
        if (!sparkPlaced && IsEpicOrLegendaryItem(rewardsData[i])) {
            sparkPlaced = true;
            sequence.InsertCallback(at + impact, this, &RewardCardRevealSequencePlayer::StartSparkLoop);
        }
    }
    // With nothing to drop the completion callback is still appended, so a flow waiting for it can
    // go on.
    if (n < 1) {
        if (onDropImpactComplete)
            sequence.AppendCallback(onDropImpactComplete);
        return;
    }
    const float lastImpact = t0 + static_cast<float>(n - 1) * step + impact;
    if (onDropImpactComplete)
        sequence.InsertCallback(lastImpact, onDropImpactComplete);
    // If the timeline is still shorter than the last landing, it is padded, so that whatever is
    // appended next waits for the cards to land.
    if (sequence.Duration() < lastImpact)
        sequence.AppendInterval(lastImpact - sequence.Duration());
}

// Reads the member list by index, so RebuildValidCards must have run just before and given this
// count. Cards without a rect get no entry, which lets those who look a card up use its rect
// without a check.
void RewardCardRevealSequencePlayer::TakeSnapshots(int visibleCount)
{
    _frontsideRevealSnapshots.clear();
    for (int i = 0; i < visibleCount; ++i) {
        const Ref<RectTransform> rect = _validRewardCards[i]->GetComponent<RectTransform>();
        if (rect)
            _frontsideRevealSnapshots[_validRewardCards[i].Get()] = {rect->LocalPosition(), rect->AnchoredPosition(),
                                                                     rect->LocalScale()};
    }
}

void RewardCardRevealSequencePlayer::RaiseIfDrawnAbove(Ref<RewardClaimCardView> card)
{
    if (card->ShouldRevealAboveOtherCards())
        card->GetTransform()->SetAsLastSibling();
}

// Unlike the drop, this counts its times from zero, the start of the given sequence. The spark is
// stopped and the layout switched off as soon as it is called, not when the timeline plays. The
// layout has to be off before cards move or change sibling order, or it could arrange them again.
float RewardCardRevealSequencePlayer::InsertFrontsideRevealSequence(Sequence sequence, const Cards& cards,
                                                                    const RewardList& rewardsData)
{
    if (!sequence)
        return 0;
    StopSparkLoop();
    SetContentLayoutEnabled(cards, false);
    const int n = RebuildValidCards(cards, rewardsData);
    TakeSnapshots(n);

    const RewardCardFxSO& fx = GetCurrentFxSO();
    // Ordinary cards overlap, but never start closer together than half a fade: a delay of 0.1
    // with a fade of 0.4 gives 0.2.
    const float stagger = std::max(fx.CardRevealDelay, fx.CardRevealFadeDuration / 2);
    float cursor = 0, latestEnd = 0, shineAnchor = -1;
    int revealed = 0;
    for (int i = 0; i < n; ++i) {
        const Ref<RewardClaimCardView> card = _validRewardCards[i];
        if (!card->GetSceneObject()->IsActiveSelf())
            continue;
        const float duration = card->GetRevealDuration(fx.CardRevealFadeDuration, FxSO);
        const bool focuses = card->ShouldUseRevealFocus();
        const bool pauses = card->ShouldPauseRevealFlow() || focuses;

        const float preGap = pauses ? std::max(0.f, fx.SpecialRarityRevealPreGap) : 0;
        const float move = focuses ? std::max(0.f, fx.LegendaryFocusMoveDuration) : 0;
        const float hold = focuses ? std::max(0.f, fx.LegendaryFocusHoldDuration) : 0;
        const float back = focuses ? std::max(0.f, fx.LegendaryFocusReturnDuration) : 0;
        const float gapAfter = card->IsRareItemReward() ? 0 : std::max(0.f, fx.SpecialRarityRevealGap);
        // A rare item skips the special gap but keeps its own delay. The sum is held at zero or
        // above, so a negative delay cannot pull the next card into this one's return.
        const float post = pauses ? std::max(0.f, gapAfter + card->GetPostRevealFlowDelay(FxSO)) : 0;

        // Suppose the cursor is at 1.0, with pre-gap 0.2, move 0.3, flip 0.5, hold 0.4, return 0.3
        // and post delay 0.1. The flip then starts at 1.5 and ends at 2.0, the return runs from
        // 2.4 to 2.7, and the cursor goes to 2.8.
        const float start = cursor + preGap + move;
        const float end = start + duration;
        const float returnAt = end + hold;
        if (focuses) {
            const Ref<Transform> rect = card->GetTransform();
            // Read while the timeline is being built, before the focus move has run, so these are
            // the resting values the card returns to.
            const Vec3 restPosition = rect ? rect->LocalPosition() : Vec3(0);
            const Vec3 restScale = rect ? rect->LocalScale() : Vec3(1);
            InsertRevealFocusMove(sequence, card, cursor + preGap, move);
            if (card->ShouldUseRevealPanelShake())
                InsertLegendaryPanelShake(sequence, start + card->GetRevealImpactDelay(FxSO));
            InsertRevealFocusReturn(sequence, card, returnAt, back, restPosition, restScale);
        }
        sequence.InsertCallback(start, this, [card] { RaiseIfDrawnAbove(card); })
            .Insert(start, card->PlayRevealFrontside(fx.CardRevealFadeDuration, FxSO));

        ++revealed;
        // The setting counts revealed cards from one and passes over inactive ones: 3 ties the
        // shine to the end of the third flip. Zero, or a number above the count, leaves the anchor
        // at -1, and the shine then waits for the latest end.
        if (fx.ShinyStartAfterItem > 0 && fx.ShinyStartAfterItem == revealed)
            shineAnchor = end;
        cursor += pauses ? preGap + move + duration + hold + back + post : stagger;
        // A maximum is needed because flips overlap, and a long one may finish after a card that
        // started later.
        latestEnd = std::max(latestEnd, returnAt + back);
    }
    const float shineAt = std::max(0.f, shineAnchor >= 0 ? shineAnchor : latestEnd) + std::max(0.f, fx.ShinyStartDelay);
    InsertCardShinyCascade(sequence, n, shineAt);
    return shineAt;
}

// The move works in the space of the card's parent, so the panel's centre is converted into it.
// The card keeps its own z, and without a parent or a panel the target is the local origin.
Vec3 RewardCardRevealSequencePlayer::GetRevealFocusTargetLocalPosition(Ref<Transform> card) const
{
    const float z = card->LocalPosition().z;
    if (!card->Parent() || !PanelRect)
        return {0, 0, z};
    const Vec3 local = card->Parent()->InverseTransformPoint(PanelRect->WorldCenter());
    return {local.x, local.y, z};
}

// Brings the card to the front, then moves and enlarges it over the same span. The factor is at
// least 1, so a setting of 0.8 leaves the size alone instead of shrinking the card. Target and
// scale are fixed when the timeline is built.
void RewardCardRevealSequencePlayer::InsertRevealFocusMove(Sequence sequence, Ref<RewardClaimCardView> card,
                                                           float start, float duration)
{
    const Ref<RectTransform> rect = card->GetComponent<RectTransform>();
    if (!rect)
        return;
    const RewardCardFxSO& fx = GetCurrentFxSO();
    sequence.InsertCallback(start, this, [rect] { rect->SetAsLastSibling(); })
        .Insert(
            start,
            Tween::LocalMove(rect, GetRevealFocusTargetLocalPosition(rect), duration).SetEase(fx.LegendaryFocusEase))
        .Insert(start, Tween::Scale(rect, rect->LocalScale() * std::max(1.f, fx.LegendaryFocusScale), duration)
                           .SetEase(fx.LegendaryFocusEase));
}

// Restores position and scale but not the sibling order; the card stays raised until ResetCards
// sorts the cards again.
void RewardCardRevealSequencePlayer::InsertRevealFocusReturn(Sequence sequence, Ref<RewardClaimCardView> card,
                                                             float start, float duration, Vec3 position, Vec3 scale)
{
    const Ref<RectTransform> rect = card->GetComponent<RectTransform>();
    if (!rect)
        return;
    const Ease ease = GetCurrentFxSO().LegendaryFocusReturnEase;
    sequence.Insert(start, Tween::LocalMove(rect, position, duration).SetEase(ease))
        .Insert(start, Tween::Scale(rect, scale, duration).SetEase(ease));
}

void RewardCardRevealSequencePlayer::InsertLegendaryPanelShake(Sequence sequence, float start)
{
    // Started on its own rather than inside the timeline, which a skip kills: a shake killed halfway would leave
    // the panel askew.
    sequence.InsertCallback(start, this, [this] {
        const Ref<Transform> target = PanelShakeRoot ? PanelShakeRoot : PanelRect;
        if (!target)
            return;
        const RewardCardFxSO& fx = GetCurrentFxSO();
        const float seconds = std::max(0.f, fx.LegendaryPanelShakeDuration);
        // Values below 2, negative ones included, become 1; a value such as 5 passes unchanged.
        const int vibrato = fx.LegendaryPanelShakeVibrato < 2 ? 1 : fx.LegendaryPanelShakeVibrato;
        Tween::ShakePosition(target, Vec3(fx.LegendaryPanelShakeStrength, 0), seconds, vibrato, 90, true).Unscaled();
        Tween::ShakeRotation(target, Vec3(0, 0, std::max(0.f, fx.LegendaryPanelShakeRotation)), seconds, vibrato, 90,
                             true)
            .Unscaled();
    });
}

// The delay follows the index, so a hidden card leaves a pause: with a delay of 0.1 and card 2
// inactive, cards 0, 1 and 3 shine at 0, 0.1 and 0.3 after the start. Whether a card is active is
// checked while building, not when the shine is due.
void RewardCardRevealSequencePlayer::InsertCardShinyCascade(Sequence sequence, int visibleCount, float startTime)
{
    const float delay = std::max(0.f, GetCurrentFxSO().ShinyCascadeDelay);
    for (int i = 0; i < visibleCount; ++i)
        if (_validRewardCards[i]->GetSceneObject()->IsActiveSelf())
            sequence.InsertCallback(startTime + static_cast<float>(i) * delay, _validRewardCards[i],
                                    &RewardClaimCardView::PlayRevealCompletionShiny);
}

// Places the shine alone, for a timeline that does not contain the flips. The list is rebuilt
// because the cascade reads it by index.
void RewardCardRevealSequencePlayer::InsertRevealCompletionShinySequence(Sequence sequence, const Cards& cards,
                                                                         const RewardList& rewardsData, float startTime)
{
    if (!sequence)
        return;
    const int n = RebuildValidCards(cards, rewardsData);
    InsertCardShinyCascade(sequence, n, std::max(0.f, startTime));
}

void RewardCardRevealSequencePlayer::CompleteFrontsideRevealSequence(const Cards& cards, const RewardList& rewardsData,
                                                                     RewardProcessType rewardProcessType)
{
    StopRevealSounds();
    const int n = RebuildValidCards(cards, rewardsData);
    // Runs over all valid cards and not just the first n, so that those without a reward are
    // hidden.
    for (int i = 0; i < Count(_validRewardCards); ++i) {
        const Ref<RewardClaimCardView> card = _validRewardCards[i];
        card->SetObjectActive(i < n);
        // A card the drop has dealt keeps its reward, so that nothing is granted twice.
        if (i < n && card->RewardData != rewardsData[i])
            card->Init(rewardsData[i], rewardProcessType);
    }
    // Without snapshots the flip was never prepared, so the layout is switched on and run once to
    // find the resting places. If there are some, they must be kept: a card may be halfway through
    // its focus move, and measuring now would store that as its place.
    if (_frontsideRevealSnapshots.empty()) {
        SetContentLayoutEnabled(cards, true);
        ForceLayoutRebuild(cards);
        TakeSnapshots(n);
    }
    SetViewportMaskEnabled(cards, false);
    // Has to follow the measuring above, and comes before cards are raised, so that the new
    // sibling order does not rearrange them.
    SetContentLayoutEnabled(cards, false);

    StopRevealSounds();
    for (int i = 0; i < n; ++i) {
        const Ref<RewardClaimCardView> card = _validRewardCards[i];
        if (!card->GetSceneObject()->IsActiveSelf())
            continue;
        if (const auto snapshot = _frontsideRevealSnapshots.find(card.Get());
            snapshot != _frontsideRevealSnapshots.end()) {
            const Ref<RectTransform> rect = card->GetComponent<RectTransform>();
            Tween::KillOf(rect);
            // The local position also brings back z, which the two-component anchored position
            // cannot hold.
            rect->SetLocalPosition(snapshot->second.LocalPosition);
            rect->SetAnchoredPosition(snapshot->second.AnchoredPosition);
            rect->SetLocalScale(snapshot->second.LocalScale);
        }
        card->CompleteFrontsideRevealImmediate();
        // Cards are raised in list order, so if several ask for it, the last of them ends on top.
        RaiseIfDrawnAbove(card);
    }
}

} // namespace Pelanor::ObjectiveSystem
