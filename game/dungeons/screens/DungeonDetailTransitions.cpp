#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/dungeons/screens/DungeonDetailPanel.h"
#include "game/ui/widgets/UIArrowStepper.h"

namespace Pelanor {

namespace {

using enum Ease;
constexpr Vec2 Home(0), Full(1);

} // namespace

std::vector<Ref<RectTransform>> DungeonDetailPanel::GetStaticContentTargets()
{
    std::vector<Ref<RectTransform>> targets;
    const auto add = [&](Ref<RectTransform> part) {
        if (part && !Contains(targets, part)) {
            targets.push_back(part);
            _moves.Remember(part, true, true, false);
        }
    };
    add(RectOf(m_AreaText));
    add(RectOf(m_NameText));
    add(RectOf(m_MessageText));
    add(RectOf(m_CreatureImage));
    add(RectOf(m_CreatureGlow));
    add(m_TierVisualRoot);
    add(RectOf(m_TierResetTimerText));
    add(m_RewardsHeader);
    add(m_RewardRow);
    add(RectOf(m_SweepButton));
    add(RectOf(m_EnterButton));
    return targets;
}

std::vector<Ref<RectTransform>> DungeonDetailPanel::GetRewardCards() const
{
    std::vector<Ref<RectTransform>> cards;
    for (const Ref<CardViewBase>& card : _rewardCards)
        if (card && card->GetSceneObject()->IsActiveSelf())
            cards.push_back(RectOf(card));
    return cards;
}

bool DungeonDetailPanel::IsRewardCard(const Ref<RectTransform>& part) const
{
    return std::ranges::any_of(_rewardCards, [&](const Ref<CardViewBase>& card) { return RectOf(card) == part; });
}

bool DungeonDetailPanel::ShouldScaleDuringContentTransition(const Ref<RectTransform>& part) const
{
    return part == RectOf(m_CreatureImage) || IsRewardCard(part);
}

void DungeonDetailPanel::CacheAnimationHomes()
{
    Initialize();
    for (const Ref<RectTransform>& part : GetStaticContentTargets())
        _moves.Remember(part);
    for (const Ref<RectTransform>& card : GetRewardCards())
        _moves.Remember(card, false);
    if (m_CreatureImage)
        _moves.Remember(RectOf(m_CreatureImage));
    if (m_CreatureGlow)
        _moves.Remember(RectOf(m_CreatureGlow), false, false);
    if (m_TierSkullImage)
        _moves.Remember(RectOf(m_TierSkullImage), false, true, false);
}

void DungeonDetailPanel::SetTierInputEnabled(bool enabled)
{
    const Ref<CanvasGroup> input = m_TierStepper->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    input->BlocksRaycasts = enabled;
    input->Interactable = enabled;
}

void DungeonDetailPanel::StopAnimations(bool resetVisual)
{
    _contentSequence.Kill();
    _contentSequence = {};
    StopTierTransition(resetVisual);
    StopCreatureIdle(resetVisual);
    // A fade-in that was cut short still leaves the countdown readable.
    _resetTimerFade.CompleteAndKill();
    IsTransitioning = false;
    if (resetVisual)
        _moves.RestoreHomes();
}

void DungeonDetailPanel::RestoreContent(const std::vector<Ref<RectTransform>>& parts)
{
    for (const Ref<RectTransform>& part : parts)
        _moves.Restore(part);
}

void DungeonDetailPanel::PrepareContentHidden(const std::vector<Ref<RectTransform>>& parts)
{
    for (const Ref<RectTransform>& part : parts) {
        _moves.Show(part, 0);
        _moves.Size(part, Vec2(ShouldScaleDuringContentTransition(part) ? 0.85f : 1));
    }
}

void DungeonDetailPanel::PlayContentTransition(Action rebind, Action onComplete)
{
    _contentSequence.Kill();
    StopTierTransition(true);
    StopCreatureIdle(true);
    IsTransitioning = true;

    const std::vector<Ref<RectTransform>> targets = GetStaticContentTargets(), cards = GetRewardCards();
    RestoreContent(targets);
    RestoreContent(cards);

    _contentSequence = _moves.BeginAlongside(this, m_ContentTransitionSpeed);
    const Ref<RectTransform> area = RectOf(m_AreaText), name = RectOf(m_NameText), creature = RectOf(m_CreatureImage);
    if (area) {
        _moves.Fade(area, 0, {0, 0.15f, InCubic});
        _moves.Move(area, {-60, 0}, {0, 0.15f, InCubic});
    }
    _moves.Fade(name, 0, {0.025f, 0.16f, InCubic});
    _moves.Move(name, {-80, 0}, {0.025f, 0.16f, InCubic});
    if (creature) {
        _moves.Fade(creature, 0, {0, 0.17f, InCubic});
        _moves.Move(creature, {0, -70}, {0, 0.17f, InCubic});
        _moves.Scale(creature, Vec2(0.55f), {0, 0.17f, InCubic});
    }
    for (const Ref<RectTransform>& part : targets)
        if (part != area && part != name && part != creature)
            _moves.Fade(part, 0, {0, 0.17f, InCubic});
    for (int i = 0; i < Count(cards); ++i) {
        _moves.Fade(cards[i], 0, {0.05f * i, 0.14f, InCubic});
        _moves.Scale(cards[i], Vec2(0.9f), {0.05f * i, 0.14f, InCubic});
    }
    _contentSequence.AppendInterval(0.06f).OnComplete(this, [=, this] {
        rebind();
        // New cards take their places in the row before they are revealed.
        if (const Ref<RectTransform> row = RectOf(m_RewardCardParent)) {
            Layout::Flush();
            Layout::RebuildNow(row);
        }
        PlayContentReveal(onComplete);
    });
}

void DungeonDetailPanel::PlayContentReveal(Action onComplete)
{
    const std::vector<Ref<RectTransform>> targets = GetStaticContentTargets(), cards = GetRewardCards();
    PrepareContentHidden(targets);
    PrepareContentHidden(cards);

    _contentSequence = _moves.BeginAlongside(this, m_ContentTransitionSpeed);
    const Ref<RectTransform> area = RectOf(m_AreaText), name = RectOf(m_NameText), creature = RectOf(m_CreatureImage),
                             glow = RectOf(m_CreatureGlow);
    const auto slideIn = [this](Ref<RectTransform> label, float from, Choreography::Timing timing) {
        _moves.Place(label, {from, 0});
        _moves.Fade(label, 1, timing);
        _moves.Move(label, Home, timing);
    };
    if (area)
        slideIn(area, 70, {0, 0.32f, OutBack});
    slideIn(name, 90, {0.04f, 0.36f, OutBack});
    if (creature) {
        _moves.Place(creature, {0, -60});
        _moves.Size(creature, {0.4f, 0.3f});
        _moves.Fade(creature, 1, {0, 0.52f});
        PoseCreature(14, {0.96f, 1.12f}, {0, 0.234f});
        PoseCreature(-4, {1.06f, 0.95f}, {0.234f, 0.14f});
        PoseCreature(0, Full, {0.374f, 0.146f});
    }
    if (glow)
        _moves.Fade(glow, 1, {0, 0.52f});
    for (const Ref<RectTransform>& part : targets)
        if (part != area && part != name && part != creature && part != glow)
            _moves.Fade(part, 1, {0, 0.28f});
    for (int i = 0; i < Count(cards); ++i) {
        _moves.Size(cards[i], Vec2(0.9f));
        _moves.Fade(cards[i], 1, {0.06f * i, 0.28f, OutBack});
        _moves.Scale(cards[i], Full, {0.06f * i, 0.28f, OutBack});
    }
    _contentSequence.OnComplete(this, [=, this] {
        StartCreatureIdle();
        IsTransitioning = false;
        onComplete();
    });
}

void DungeonDetailPanel::PoseCreature(float height, Vec2 scale, Choreography::Timing timing)
{
    _moves.Move(RectOf(m_CreatureImage), {0, height}, timing);
    _moves.Scale(RectOf(m_CreatureImage), scale, timing);
}

void DungeonDetailPanel::PrepareEntryReveal()
{
    StopCreatureIdle(true);
    if (m_CreatureImage) {
        const Ref<RectTransform> creature = RectOf(m_CreatureImage);
        _moves.Place(creature, {0, -120});
        _moves.Size(creature, Vec2(0));
        _moves.Show(creature, 0);
    }
    if (m_CreatureGlow)
        _moves.Show(RectOf(m_CreatureGlow), 0);
    if (m_TierSkullImage)
        _moves.Size(RectOf(m_TierSkullImage), Vec2(0));
}

void DungeonDetailPanel::AppendEntryReveal(Sequence timeline)
{
    if (!timeline || !m_CreatureImage)
        return;
    PrepareEntryReveal();
    _moves.Follow(timeline);
    const Ref<RectTransform> creature = RectOf(m_CreatureImage);
    _moves.Fade(creature, 1, {0.72f, 0.32f});
    if (m_CreatureGlow)
        _moves.Fade(RectOf(m_CreatureGlow), 1, {0.72f, 0.32f});
    PoseCreature(24, {0.95f, 1.14f}, {0.72f, 0.32f});
    PoseCreature(-6, {1.07f, 0.94f}, {1.04f, 0.16f});
    PoseCreature(0, Full, {1.2f, 0.16f});
    if (m_TierSkullImage) {
        const Ref<RectTransform> skull = RectOf(m_TierSkullImage);
        _moves.Scale(skull, Vec2(1.16f), {0.9f, 0.209f});
        _moves.Scale(skull, Vec2(0.95f), {1.109f, 0.095f});
        _moves.Scale(skull, Full, {1.204f, 0.076f});
    }
    // The timeline is the hub's to end.
    _moves.Follow({});
}

void DungeonDetailPanel::PlayTierTransition(int tierIndex)
{
    if (!m_TierVisualRoot) {
        RefreshTier();
        return;
    }
    const float direction = tierIndex < _shownTierIndex && _shownTierIndex >= 0 ? -1 : 1;
    const Ref<RectTransform> root = m_TierVisualRoot;
    _moves.Remember(root);
    StopTierTransition(true);
    IsTransitioning = true;
    SetTierInputEnabled(false);

    _tierSequence = _moves.BeginAlongside(this);
    _moves.Move(root, {-150 * direction, 0}, {0, 0.13f, InCubic});
    _moves.Scale(root, Vec2(0.85f), {0, 0.13f, InCubic});
    _moves.Fade(root, 0, {0, 0.13f, InCubic});
    _tierSequence.InsertCallback(0.13f, this, [=, this] {
        RefreshTier();
        _moves.Place(root, {170 * direction, 0});
        _moves.Size(root, Vec2(0.85f));
        _moves.Show(root, 0);
    });
    _moves.Move(root, Home, {0.13f, 0.34f, OutBack});
    _moves.Scale(root, Full, {0.13f, 0.34f, OutBack});
    _moves.Fade(root, 1, {0.13f, 0.34f});
    for (int i = 0; i < Count(_rewardCards); ++i) {
        const Ref<CardViewBase>& card = _rewardCards[i];
        if (!card || !card->IsActiveAndEnabled())
            continue;
        const float at = 0.13f + 0.06f + 0.07f * i;
        _moves.Scale(RectOf(card), Vec2(0.82f), {at, 0.126f});
        _moves.Scale(RectOf(card), Vec2(1.1f), {at + 0.126f, 0.147f});
        _moves.Scale(RectOf(card), Full, {at + 0.273f, 0.147f});
    }
    _tierSequence.OnComplete(this, [this] {
        IsTransitioning = false;
        SetTierInputEnabled(true);
    });
}

void DungeonDetailPanel::StopTierTransition(bool resetVisual)
{
    _tierSequence.Kill();
    _tierSequence = {};
    // Its alpha goes on from where it stands.
    if (resetVisual && m_TierVisualRoot)
        _moves.Restore(m_TierVisualRoot, true, true, false);
    SetTierInputEnabled(true);
}

void DungeonDetailPanel::StartCreatureIdle()
{
    if (!m_CreatureImage)
        return;
    const Ref<RectTransform> creature = RectOf(m_CreatureImage);
    _moves.Remember(creature, true, true, false);
    _creatureIdle.Kill();
    _moves.Place(creature, Home);
    const auto breathe = [this, creature](float t) {
        _moves.Place(creature, {0, 6 * t});
        _moves.Size(creature, glm::mix(Full, Vec2(1.012f, 0.985f), t));
    };
    _creatureIdle =
        Tween::Value(this, 0.f, 1.f, 1.3f, breathe).SetEase(InOutSine).SetLoops(-1, LoopType::Yoyo).Unscaled();
}

void DungeonDetailPanel::StopCreatureIdle(bool resetPosition)
{
    _creatureIdle.Kill();
    _creatureIdle = {};
    if (resetPosition && m_CreatureImage)
        _moves.Restore(RectOf(m_CreatureImage), true, true, false);
}

} // namespace Pelanor
