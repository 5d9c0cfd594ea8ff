#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/dungeons/screens/DungeonDetailPanel.h"
#include "game/ui/widgets/UIArrowStepper.h"

namespace Pelanor {

namespace {

using enum Ease;
constexpr Vec2 Home(0), Full(1);

} // namespace

std::vector<Ref<RectTransform>> DungeonDetailPanel::GetStaticContentTargets() const
{
    return {RectOf(m_MessageText),        RectOf(m_CreatureGlow), m_TierVisualRoot,      m_RewardsHeader,
            RectOf(m_TierResetTimerText), RectOf(m_SweepButton),  RectOf(m_EnterButton), RectOf(m_RewardCardParent)};
}

std::vector<Ref<RectTransform>> DungeonDetailPanel::GetRewardCards() const
{
    std::vector<Ref<RectTransform>> cards;
    for (const Ref<CardViewBase>& card : _rewardCards)
        if (card->GetSceneObject()->IsActiveSelf())
            cards.push_back(RectOf(card));
    return cards;
}

void DungeonDetailPanel::StopAnimations()
{
    _moves.Stop();
    _creatureIdle.Kill();
    _moves.RestoreHomes();
    SetTransitioning(false);
}

void DungeonDetailPanel::SetTransitioning(bool transitioning)
{
    IsTransitioning = transitioning;
    const Ref<CanvasGroup> input = m_TierStepper->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    input->BlocksRaycasts = !transitioning;
    input->Interactable = !transitioning;
}

void DungeonDetailPanel::PlayContentTransition(Action rebind, Action onComplete)
{
    StopAnimations();
    SetTransitioning(true);
    Sequence fadeOut = _moves.Begin(this, m_ContentTransitionSpeed);
    const Ref<RectTransform> area = RectOf(m_AreaText), name = RectOf(m_NameText), creature = RectOf(m_CreatureImage);
    _moves.Fade(area, 0, {0, 0.15f, InCubic});
    _moves.Move(area, {-60, 0}, {0, 0.15f, InCubic});
    _moves.Fade(name, 0, {0.025f, 0.16f, InCubic});
    _moves.Move(name, {-80, 0}, {0.025f, 0.16f, InCubic});
    _moves.Fade(creature, 0, {0, 0.17f, InCubic});
    _moves.Move(creature, {0, -70}, {0, 0.17f, InCubic});
    _moves.Scale(creature, Vec2(0.55f), {0, 0.17f, InCubic});
    for (const Ref<RectTransform>& part : GetStaticContentTargets())
        _moves.Fade(part, 0, {0, 0.17f, InCubic});
    for (float at = 0; const Ref<RectTransform>& card : GetRewardCards()) {
        _moves.Fade(card, 0, {at, 0.14f, InCubic});
        _moves.Scale(card, Vec2(0.9f), {at, 0.14f, InCubic});
        at += 0.05f;
    }
    fadeOut.AppendInterval(0.06f).OnComplete(this, [=, this] {
        rebind();
        PlayContentReveal(onComplete);
    });
}

void DungeonDetailPanel::PlayContentReveal(Action onComplete)
{
    _moves.RestoreHomes();
    Sequence reveal = _moves.Begin(this, m_ContentTransitionSpeed);
    const auto fadeIn = [this](Ref<RectTransform> part, Choreography::Timing timing) {
        _moves.Show(part, 0);
        _moves.Fade(part, 1, timing);
    };
    const auto slideIn = [&](Ref<RectTransform> label, float from, Choreography::Timing timing) {
        fadeIn(label, timing);
        _moves.Place(label, {from, 0});
        _moves.Move(label, Home, timing);
    };
    slideIn(RectOf(m_AreaText), 70, {0, 0.32f, OutBack});
    slideIn(RectOf(m_NameText), 90, {0.04f, 0.36f, OutBack});

    const Ref<RectTransform> creature = RectOf(m_CreatureImage);
    _moves.Place(creature, {0, -60});
    _moves.Size(creature, {0.4f, 0.3f});
    fadeIn(creature, {0, 0.52f});
    PoseCreature(14, {0.96f, 1.12f}, {0, 0.234f});
    PoseCreature(-4, {1.06f, 0.95f}, {0.234f, 0.14f});
    PoseCreature(0, Full, {0.374f, 0.146f});

    for (const Ref<RectTransform>& part : GetStaticContentTargets())
        fadeIn(part, {0, part == RectOf(m_CreatureGlow) ? 0.52f : 0.28f});
    for (float at = 0; const Ref<RectTransform>& card : GetRewardCards()) {
        fadeIn(card, {at, 0.28f, OutBack});
        _moves.Size(card, Vec2(0.9f));
        _moves.Scale(card, Full, {at, 0.28f, OutBack});
        at += 0.06f;
    }
    reveal.OnComplete(this, [=, this] {
        ResumeCreatureIdle();
        SetTransitioning(false);
        onComplete();
    });
}

void DungeonDetailPanel::PoseCreature(float height, Vec2 scale, Choreography::Timing timing)
{
    _moves.Move(RectOf(m_CreatureImage), {0, height}, timing);
    _moves.Scale(RectOf(m_CreatureImage), scale, timing);
}

void DungeonDetailPanel::AppendEntryReveal(Sequence timeline)
{
    _creatureIdle.Kill();
    _moves.Follow(timeline);
    const Ref<RectTransform> creature = RectOf(m_CreatureImage), skull = RectOf(m_TierSkullImage);
    _moves.Place(creature, {0, -120});
    _moves.Size(creature, Vec2(0));
    for (const Ref<RectTransform>& part : {creature, RectOf(m_CreatureGlow)}) {
        _moves.Show(part, 0);
        _moves.Fade(part, 1, {0.72f, 0.32f});
    }
    PoseCreature(24, {0.95f, 1.14f}, {0.72f, 0.32f});
    PoseCreature(-6, {1.07f, 0.94f}, {1.04f, 0.16f});
    PoseCreature(0, Full, {1.2f, 0.16f});
    _moves.Size(skull, Vec2(0));
    _moves.Scale(skull, Vec2(1.16f), {0.9f, 0.209f});
    _moves.Scale(skull, Vec2(0.95f), {1.109f, 0.095f});
    _moves.Scale(skull, Full, {1.204f, 0.076f});
    // The timeline is the hub's to end.
    _moves.Follow({});
}

void DungeonDetailPanel::PlayTierTransition(int tierIndex)
{
    const float direction = tierIndex < _shownTierIndex ? -1 : 1;
    SetTransitioning(true);
    Sequence slide = _moves.Begin(this);
    _moves.Move(m_TierVisualRoot, {-150 * direction, 0}, {0, 0.13f, InCubic});
    _moves.Scale(m_TierVisualRoot, Vec2(0.85f), {0, 0.13f, InCubic});
    _moves.Fade(m_TierVisualRoot, 0, {0, 0.13f, InCubic});
    slide.AppendCallback(this, [=, this] {
        RefreshTier();
        _moves.Place(m_TierVisualRoot, {170 * direction, 0});
    });
    _moves.Move(m_TierVisualRoot, Home, {0.13f, 0.34f, OutBack});
    _moves.Scale(m_TierVisualRoot, Full, {0.13f, 0.34f, OutBack});
    _moves.Fade(m_TierVisualRoot, 1, {0.13f, 0.34f});
    for (float at = 0.19f; const Ref<RectTransform>& card : GetRewardCards()) {
        _moves.Scale(card, Vec2(0.82f), {at, 0.126f});
        _moves.Scale(card, Vec2(1.1f), {at + 0.126f, 0.147f});
        _moves.Scale(card, Full, {at + 0.273f, 0.147f});
        at += 0.07f;
    }
    slide.OnComplete(this, [this] { SetTransitioning(false); });
}

void DungeonDetailPanel::ResumeCreatureIdle()
{
    const auto breathe = [this](float t) {
        _moves.Place(RectOf(m_CreatureImage), {0, 6 * t});
        _moves.Size(RectOf(m_CreatureImage), glm::mix(Full, Vec2(1.012f, 0.985f), t));
    };
    _creatureIdle.Kill();
    _creatureIdle =
        Tween::Value(this, 0.f, 1.f, 1.3f, breathe).SetEase(InOutSine).SetLoops(-1, LoopType::Yoyo).Unscaled();
}

} // namespace Pelanor
