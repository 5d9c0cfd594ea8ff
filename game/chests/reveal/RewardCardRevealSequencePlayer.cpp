#include "game/chests/reveal/RewardCardRevealSequencePlayer.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardCardFxSO.h"
#include "game/chests/rewards/RewardCardUIFx.h"

#include <algorithm>

namespace Pelanor {

namespace {

using Cards = RewardCardRevealSequencePlayer::Cards;

Ref<RectTransform> Container(const Cards& cards) { return RectOf(cards.at(0)->GetTransform()->Parent()); }

void SetLayoutEnabled(const Cards& cards, bool enabled)
{
    const Ref<LayoutGroup> layout = Container(cards)->GetComponent<LayoutGroup>();
    layout->SetEnabled(enabled);
    if (enabled)
        Layout::RebuildNow(Container(cards));
}

/// A card that already holds its reward keeps it, so that nothing is granted twice.
void Deal(const Cards& cards, const RewardList& rewards, RewardProcessType processType)
{
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->SetObjectActive(InRange(rewards, i));
        if (InRange(rewards, i) && cards[i]->RewardData != rewards[i])
            cards[i]->Init(rewards[i], processType);
    }
}

void RaiseIfSpecial(Ref<RewardClaimCardView> card)
{
    if (card->ShouldRevealAboveOtherCards())
        card->GetTransform()->SetAsLastSibling();
}

} // namespace

const RewardCardFxSO& RewardCardRevealSequencePlayer::GetCurrentFxSO() const
{
    return RewardCardUIFx::SettingsOr(FxSO);
}

void RewardCardRevealSequencePlayer::ResetCards(const Cards& cards)
{
    _frontsideRevealSnapshots.clear();
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->GetTransform()->SetSiblingIndex(i);
        cards[i]->SetObjectActive(false);
    }
    SetLayoutEnabled(cards, true);
}

void RewardCardRevealSequencePlayer::SetRewardViewportAnimationEnabled(const Cards& cards, bool animating)
{
    if (const Ref<RectMask> mask = Container(cards)->GetComponentInParent<RectMask>())
        mask->SetEnabled(!animating);
    if (const Ref<ScrollView> scroll = Container(cards)->GetComponentInParent<ScrollView>()) {
        scroll->StopMovement();
        scroll->SetEnabled(!animating);
    }
}

float RewardCardRevealSequencePlayer::GetCardEntranceOffsetY(int index, int count) const
{
    const int band = index / ((count + 3) / 4);
    if (band == 0)
        return GetCurrentFxSO().CardEntranceOffsetY;
    return band == 3 ? -GetCurrentFxSO().CardEntranceOffsetY * GetCurrentFxSO().BottomRowEntranceOffsetMultiplier : 0;
}

void RewardCardRevealSequencePlayer::AppendBacksideCardDrop(Sequence sequence, const Cards& cards,
                                                            const RewardList& rewards, RewardProcessType processType,
                                                            Action onDropImpactComplete)
{
    const float start = sequence.Duration();
    const int count = Count(rewards);
    sequence.AppendCallback(this, [=, this] {
        Deal(cards, rewards, processType);
        SetLayoutEnabled(cards, true);
        for (int i = 0; i < count; ++i)
            cards[i]->PrepareBacksideEntranceAnimation(GetCardEntranceOffsetY(i, count));
    });

    const float impact = cards.at(0)->GetBacksideImpactDuration(GetCurrentFxSO().CardEntranceDuration);
    const float step = impact * (1 - Math::Clamp01(GetCurrentFxSO().NextCardDropOverlap)) +
                       std::max(0.f, GetCurrentFxSO().NextCardDropAdditionalDelay);
    float end = start;
    for (int i = 0; i < count; ++i) {
        const float at = start + static_cast<float>(i) * step;
        end = at + impact;
        sequence.InsertCallback(at, this, [this, card = cards[i]] {
            AudioManager::Play(GetCurrentFxSO().CardFallSFX);
            card->PlayBacksideEntranceAnimation(GetCurrentFxSO().CardEntranceDuration, FxSO, false);
        });
        sequence.InsertCallback(end, this, [this, cards, i] {
            const auto first = std::ranges::find_if(cards, &RewardClaimCardView::IsEpicOrLegendaryItemReward);
            if (first - cards.begin() == i)
                StartSparkLoop();
        });
    }
    sequence.InsertCallback(end, onDropImpactComplete);
}

void RewardCardRevealSequencePlayer::StartSparkLoop() const
{
    AudioManager::Stop(GetCurrentFxSO().UniqueItemSparkSFX);
    AudioManager::Play(GetCurrentFxSO().UniqueItemSparkSFX);
    ActiveUniqueItemSparkSfx = GetCurrentFxSO().UniqueItemSparkSFX;
}

void RewardCardRevealSequencePlayer::StopSparkLoop()
{
    if (!ActiveUniqueItemSparkSfx.empty())
        AudioManager::Stop(std::exchange(ActiveUniqueItemSparkSfx, {}));
}

void RewardCardRevealSequencePlayer::TakeSnapshots(const Cards& cards, int count)
{
    SetLayoutEnabled(cards, false);
    _frontsideRevealSnapshots.clear();
    for (int i = 0; i < count; ++i)
        _frontsideRevealSnapshots.push_back(
            {cards[i]->GetTransform()->LocalPosition(), cards[i]->GetTransform()->LocalScale()});
}

float RewardCardRevealSequencePlayer::InsertFrontsideRevealSequence(Sequence sequence, const Cards& cards,
                                                                    const RewardList& rewards)
{
    const RewardCardFxSO& fx = GetCurrentFxSO();
    StopSparkLoop();
    TakeSnapshots(cards, Count(rewards));

    // A designer's negative gap or duration counts as none.
    const auto atLeast0 = [](float seconds) { return std::max(0.f, seconds); };
    const float move = atLeast0(fx.LegendaryFocusMoveDuration), hold = atLeast0(fx.LegendaryFocusHoldDuration),
                back = atLeast0(fx.LegendaryFocusReturnDuration);
    float cursor = 0, lastEnd = 0;
    std::optional<float> shineAnchor;
    for (int i = 0; i < Count(rewards); ++i) {
        const Ref<RewardClaimCardView> card = cards[i];
        const bool pauses = card->ShouldRevealAboveOtherCards();
        const bool focuses = card->ShouldUseRevealFocus();
        const float moveAt = cursor + (pauses ? atLeast0(fx.SpecialRarityRevealPreGap) : 0);
        const float flipAt = moveAt + (focuses ? move : 0);
        const float flipEnd = flipAt + card->GetRevealDuration(fx.CardRevealFadeDuration, FxSO);
        const float end = flipEnd + (focuses ? hold + back : 0);
        if (focuses)
            InsertRevealFocus(sequence, card, moveAt, flipEnd + hold);
        if (focuses && card->ShouldUseRevealPanelShake())
            InsertLegendaryPanelShake(sequence, flipAt + card->GetRevealImpactDelay(FxSO));
        sequence.InsertCallback(moveAt, this, [card] { RaiseIfSpecial(card); })
            .Insert(flipAt, card->PlayRevealFrontside(fx.CardRevealFadeDuration, FxSO));

        if (i + 1 == fx.ShinyStartAfterItem)
            shineAnchor = flipEnd;
        if (pauses)
            cursor = end + atLeast0((card->IsRareItemReward() ? 0 : atLeast0(fx.SpecialRarityRevealGap)) +
                                    card->GetPostRevealFlowDelay());
        else
            cursor += std::max(fx.CardRevealDelay, fx.CardRevealFadeDuration / 2);
        lastEnd = std::max(lastEnd, end);
    }
    const float shineAt = std::max(0.f, shineAnchor.value_or(lastEnd)) + atLeast0(fx.ShinyStartDelay);
    InsertRevealCompletionShinySequence(sequence, cards, rewards, shineAt);
    return shineAt;
}

void RewardCardRevealSequencePlayer::InsertRevealFocus(Sequence sequence, Ref<RewardClaimCardView> card, float moveAt,
                                                       float returnAt)
{
    const RewardCardFxSO& fx = GetCurrentFxSO();
    const Ref<Transform> rect = card->GetTransform();
    const Vec3 middle = PanelRect && rect->Parent()
                            ? rect->Parent()->InverseTransformPoint({PanelRect->ScreenCenter(), 0})
                            : Vec3(0, 0, rect->LocalPosition().z);
    const auto pose = [&](float at, Vec3 position, Vec3 scale, float seconds, Ease ease) {
        sequence.Insert(at, Tween::LocalMove(rect, position, seconds).SetEase(ease))
            .Insert(at, Tween::Scale(rect, scale, seconds).SetEase(ease));
    };
    pose(moveAt, middle, rect->LocalScale() * std::max(1.f, fx.LegendaryFocusScale),
         std::max(0.f, fx.LegendaryFocusMoveDuration), fx.LegendaryFocusEase);
    pose(returnAt, rect->LocalPosition(), rect->LocalScale(), std::max(0.f, fx.LegendaryFocusReturnDuration),
         fx.LegendaryFocusReturnEase);
}

void RewardCardRevealSequencePlayer::InsertLegendaryPanelShake(Sequence sequence, float start)
{
    // On its own, so that a skip cannot leave the panel askew.
    sequence.InsertCallback(start, this, [this] {
        const Ref<Transform> target = PanelShakeRoot ? PanelShakeRoot : PanelRect;
        if (!target)
            return;
        const float seconds = std::max(0.f, GetCurrentFxSO().LegendaryPanelShakeDuration);
        const int vibrato = std::max(1, GetCurrentFxSO().LegendaryPanelShakeVibrato);
        Tween::ShakePosition(target, Vec3(GetCurrentFxSO().LegendaryPanelShakeStrength, 0), seconds, vibrato)
            .Unscaled();
        Tween::ShakeRotation(target, Vec3(0, 0, std::max(0.f, GetCurrentFxSO().LegendaryPanelShakeRotation)), seconds,
                             vibrato)
            .Unscaled();
    });
}

void RewardCardRevealSequencePlayer::InsertRevealCompletionShinySequence(Sequence sequence, const Cards& cards,
                                                                         const RewardList& rewards, float start)
{
    for (int i = 0; i < Count(rewards); ++i)
        sequence.InsertCallback(std::max(0.f, start) +
                                    static_cast<float>(i) * std::max(0.f, GetCurrentFxSO().ShinyCascadeDelay),
                                cards[i], &RewardClaimCardView::PlayRevealCompletionShiny);
}

void RewardCardRevealSequencePlayer::CompleteFrontsideRevealSequence(const Cards& cards, const RewardList& rewards,
                                                                     RewardProcessType processType)
{
    StopSparkLoop();
    for (const std::string& sound :
         {GetCurrentFxSO().UniqueItemSparkSFX, GetCurrentFxSO().BasicItemFlipSFX, GetCurrentFxSO().RareItemFlipSFX,
          GetCurrentFxSO().EpicItemFlipSFX, GetCurrentFxSO().LegendaryItemFlipSFX})
        AudioManager::Stop(sound);
    Deal(cards, rewards, processType);
    if (_frontsideRevealSnapshots.empty()) {
        SetLayoutEnabled(cards, true);
        TakeSnapshots(cards, Count(rewards));
    }
    for (int i = 0; i < Count(rewards); ++i) {
        const Ref<Transform> rect = cards[i]->GetTransform();
        Tween::KillOf(rect);
        rect->SetLocalPosition(_frontsideRevealSnapshots[i].LocalPosition);
        rect->SetLocalScale(_frontsideRevealSnapshots[i].LocalScale);
        cards[i]->CompleteFrontsideRevealImmediate();
        RaiseIfSpecial(cards[i]);
    }
}

} // namespace Pelanor
