/*
 * Animates the dungeon detail panel: the swap from one dungeon's content to another's, the tier
 * change, the entry reveal and the creature's idle motion. Rest positions, scales and alphas are
 * recorded as homes, and the step helpers take offsets and factors relative to them rather than to
 * the current pose. PlayContentTransition takes the old content out, runs the caller's rebind,
 * then hands over to PlayContentReveal, which ends by starting the idle loop. Homes have to be
 * read while parts are at rest, which is the job of CacheAnimationHomes. _isTransitioning is
 * raised during content and tier changes and cleared by their last callback or by StopAnimations.
 */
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
// Home is a zero offset for MoveStep and Full a factor of one for ScaleStep, so both mean "back to
// the recorded rest pose", not position zero or scale one.
constexpr Vec2 Home(0), Full(1);

} // namespace

// Null parts are skipped here, so optional widgets can be passed in without a check.
void DungeonDetailPanel::CacheScale(const Ref<RectTransform>& part)
{
    if (part)
        RecordHome(_homeScales, part, part->LocalScale());
}

// Reading the group also records its alpha, so a caller that is about to change the alpha goes
// through here first. The part itself must not be null.
Ref<CanvasGroup> DungeonDetailPanel::GetCanvasGroup(const Ref<RectTransform>& part)
{
    const Ref<CanvasGroup> group = AlphaGroupOf(part);
    RecordHome(_homeAlphas, group, group->Alpha());
    return group;
}

// Skips null parts and parts already listed, so no part gets two competing fades. Scale and
// position are recorded on the way in; alpha is left to GetCanvasGroup.
void DungeonDetailPanel::AddContentTarget(std::vector<Ref<RectTransform>>& targets, const Ref<RectTransform>& part)
{
    if (!part || Contains(targets, part))
        return;
    targets.push_back(part);
    CacheScale(part);
    RecordHome(_homePositions, part, part->AnchoredPosition());
}

// The first call with an image fixes the home for good, so it has to happen before anything moves
// the creature. Until then the member's initial value is returned and nothing is marked as cached.
Vec2 DungeonDetailPanel::CreatureHome()
{
    if (!_creatureHomeCached && m_CreatureImage) {
        _creatureHome = RectOf(m_CreatureImage)->AnchoredPosition();
        _creatureHomeCached = true;
    }
    return _creatureHome;
}

// Cached once in the same way as the creature's home, because tier changes keep moving this root.
Vec2 DungeonDetailPanel::TierVisualHome()
{
    if (!_tierVisualHomeCached && m_TierVisualRoot) {
        _tierVisualHome = m_TierVisualRoot->AnchoredPosition();
        _tierVisualHomeCached = true;
    }
    return _tierVisualHome;
}

// The creature and the tier root have homes of their own, which the idle loop and the tier
// transition also restore from; other parts use the shared position map.
Vec2 DungeonDetailPanel::HomePositionOf(const Ref<RectTransform>& part)
{
    if (part == RectOf(m_CreatureImage))
        return CreatureHome();
    if (part == m_TierVisualRoot)
        return TierVisualHome();
    return RecordHome(_homePositions, part, part->AnchoredPosition());
}

// Caching first guarantees an entry, so the map lookup does not invent a scale for a part seen for
// the first time. Needs a non-null part.
Vec3 DungeonDetailPanel::HomeScaleOf(const Ref<RectTransform>& part)
{
    CacheScale(part);
    return _homeScales[part];
}

float DungeonDetailPanel::HomeAlphaOf(const Ref<RectTransform>& part) { return _homeAlphas[GetCanvasGroup(part)]; }

// The offset is added to the home position: {-60, 0} ends 60 units left of home, and Home ends
// exactly on it. Null parts add no step.
void DungeonDetailPanel::MoveStep(Sequence timeline, const Ref<RectTransform>& part, Vec2 offset, StepTime time)
{
    if (part)
        InsertStep(timeline, Tween::AnchoredMove(part, HomePositionOf(part) + offset, time.seconds), time);
}

// Stretches x and y separately and keeps the home z, for squash poses such as {0.96, 1.12}.
void DungeonDetailPanel::ScaleStep(Sequence timeline, const Ref<RectTransform>& part, Vec2 factor, StepTime time)
{
    if (part)
        InsertStep(timeline, Tween::Scale(part, HomeScaleOf(part) * Vec3(factor, 1), time.seconds), time);
}

// Multiplies all three axes by the same factor.
void DungeonDetailPanel::ScaleStep(Sequence timeline, const Ref<RectTransform>& part, float factor, StepTime time)
{
    if (part)
        InsertStep(timeline, Tween::Scale(part, HomeScaleOf(part) * factor, time.seconds), time);
}

// The factor applies to the home alpha, so a part that rests at 0.5 fades back to 0.5, not to 1,
// when the factor is 1.
void DungeonDetailPanel::FadeStep(Sequence timeline, const Ref<RectTransform>& part, float factor, StepTime time)
{
    if (part)
        InsertStep(timeline, Tween::Fade(GetCanvasGroup(part), HomeAlphaOf(part) * factor, time.seconds), time);
}

// Collects the parts that stay in place when the dungeon changes; reward cards are gathered
// separately because rebinding can change which of them are active.
std::vector<Ref<RectTransform>> DungeonDetailPanel::GetStaticContentTargets()
{
    std::vector<Ref<RectTransform>> targets;
    AddContentTarget(targets, RectOf(m_AreaText));
    AddContentTarget(targets, RectOf(m_NameText));
    AddContentTarget(targets, RectOf(m_MessageText));
    AddContentTarget(targets, RectOf(m_CreatureImage));
    AddContentTarget(targets, RectOf(m_CreatureGlow));
    AddContentTarget(targets, m_TierVisualRoot);
    AddContentTarget(targets, RectOf(m_TierResetTimerText));
    AddContentTarget(targets, m_RewardsHeader);
    AddContentTarget(targets, m_RewardRow);
    AddContentTarget(targets, RectOf(m_SweepButton));
    AddContentTarget(targets, RectOf(m_EnterButton));
    return targets;
}

// Returns only active cards, in row order, which the callers use as the stagger index. Scale and
// alpha homes are recorded here as well, so the cards are ready to be animated.
std::vector<Ref<RectTransform>> DungeonDetailPanel::GetRewardCards()
{
    std::vector<Ref<RectTransform>> cards;
    for (const Ref<CardViewBase>& card : _rewardCards)
        if (card && card->GetSceneObject()->IsActiveSelf()) {
            const Ref<RectTransform> rect = RectOf(card);
            cards.push_back(rect);
            CacheScale(rect);
            GetCanvasGroup(rect);
        }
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

// Touches each animated part once so that its rest values are on record. GetStaticContentTargets
// covers scales and positions, the loop adds the alphas, and the skull needs its own line because
// it is not among the targets.
void DungeonDetailPanel::CacheAnimationHomes()
{
    Initialize();
    for (const Ref<RectTransform>& part : GetStaticContentTargets())
        GetCanvasGroup(part);
    GetRewardCards();
    if (const Ref<RectTransform> creature = RectOf(m_CreatureImage)) {
        CacheScale(creature);
        CreatureHome();
        GetCanvasGroup(creature);
    }
    if (m_CreatureGlow)
        GetCanvasGroup(RectOf(m_CreatureGlow));
    CacheScale(RectOf(m_TierSkullImage));
}

// Blocking raycasts and clearing Interactable together keep the stepper from starting another tier
// change during the current one. m_TierStepper must be set.
void DungeonDetailPanel::SetTierInputEnabled(bool enabled)
{
    const Ref<CanvasGroup> input = m_TierStepper->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    input->BlocksRaycasts = enabled;
    input->Interactable = enabled;
}

// Stops the panel's animations. With resetVisual the recorded homes are put back as well; without
// it parts stay where they were caught, apart from the countdown fade, which is finished either
// way.
void DungeonDetailPanel::StopAnimations(bool resetVisual)
{
    _contentSequence.Kill();
    _contentSequence = {};
    StopTierTransition(resetVisual);
    StopCreatureIdle(resetVisual);
    // A fade-in that was cut short still leaves the countdown readable.
    _resetTimerFade.CompleteAndKill();
    // Cleared by hand rather than left to the completion callbacks that normally do it.
    _isTransitioning = false;
    if (!resetVisual)
        return;
    // Restoring comes after the sequences and the idle loop have been stopped, so nothing moves
    // the parts away again. Entries whose object is gone are passed over.
    for (const auto& [part, scale] : _homeScales)
        if (part)
            part->SetLocalScale(scale);
    for (const auto& [part, position] : _homePositions)
        if (part)
            part->SetAnchoredPosition(position);
    for (const auto& [group, alpha] : _homeAlphas)
        if (group)
            group->SetAlpha(alpha);
    if (m_TierVisualRoot && _tierVisualHomeCached)
        m_TierVisualRoot->SetAnchoredPosition(_tierVisualHome);
}

// Puts back only what has been recorded: it looks entries up with find and does not add a canvas
// group, so it never takes a half-animated value for a home. The parts must not be null.
void DungeonDetailPanel::RestoreContent(const std::vector<Ref<RectTransform>>& parts)
{
    for (const Ref<RectTransform>& part : parts) {
        if (const Ref<CanvasGroup> group = part->GetComponent<CanvasGroup>())
            if (const auto alpha = _homeAlphas.find(group); alpha != _homeAlphas.end())
                group->SetAlpha(alpha->second);
        if (const auto scale = _homeScales.find(part); scale != _homeScales.end())
            part->SetLocalScale(scale->second);
        if (const auto position = _homePositions.find(part); position != _homePositions.end())
            part->SetAnchoredPosition(position->second);
    }
}

// Sets the state the reveal starts from: alpha zero, and the home scale except for the creature
// and the cards. Those two get another starting scale in PlayContentReveal before their steps are
// added.
void DungeonDetailPanel::PrepareContentHidden(const std::vector<Ref<RectTransform>>& parts)
{
    for (const Ref<RectTransform>& part : parts) {
        GetCanvasGroup(part)->SetAlpha(0);
        part->SetLocalScale(HomeScaleOf(part) * (ShouldScaleDuringContentTransition(part) ? 0.85f : 1));
    }
}

// Takes the old content out, calls rebind once it is hidden, and passes onComplete on to the
// reveal. A transition already under way is dropped and its parts are restored first, so the new
// one starts from the rest pose.
void DungeonDetailPanel::PlayContentTransition(Action rebind, Action onComplete)
{
    _contentSequence.Kill();
    StopTierTransition(true);
    StopCreatureIdle(true);
    _isTransitioning = true;

    const std::vector<Ref<RectTransform>> targets = GetStaticContentTargets(), cards = GetRewardCards();
    RestoreContent(targets);
    RestoreContent(cards);

    const Sequence out = _contentSequence = Sequence::Create(this).Unscaled().SetTimeScale(m_ContentTransitionSpeed);
    const Ref<RectTransform> area = RectOf(m_AreaText), name = RectOf(m_NameText), creature = RectOf(m_CreatureImage);
    FadeStep(out, area, 0, {0, 0.15f, InCubic});
    MoveStep(out, area, {-60, 0}, {0, 0.15f, InCubic});
    FadeStep(out, name, 0, {0.025f, 0.16f, InCubic});
    MoveStep(out, name, {-80, 0}, {0.025f, 0.16f, InCubic});
    FadeStep(out, creature, 0, {0, 0.17f, InCubic});
    MoveStep(out, creature, {0, -70}, {0, 0.17f, InCubic});
    ScaleStep(out, creature, 0.55f, {0, 0.17f, InCubic});
    // The area, name and creature have their own steps above; fading them here again would put two
    // fades on the same group.
    for (const Ref<RectTransform>& part : targets)
        if (part != area && part != name && part != creature)
            FadeStep(out, part, 0, {0, 0.17f, InCubic});
    // Each card leaves 0.05 s after the one before. With three cards the last starts at 0.1 s and
    // is gone at 0.24 s, before the time scale is applied.
    for (int i = 0; i < Count(cards); ++i) {
        FadeStep(out, cards[i], 0, {0.05f * i, 0.14f, InCubic});
        ScaleStep(out, cards[i], 0.9f, {0.05f * i, 0.14f, InCubic});
    }
    // The interval leaves a short pause after the last step, then the content is swapped while
    // nothing of it shows. The callbacks are captured by value because this function has returned
    // by then.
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

// Gathers the targets and cards again, because rebind may have switched cards on or off since the
// fade-out.
void DungeonDetailPanel::PlayContentReveal(Action onComplete)
{
    const std::vector<Ref<RectTransform>> targets = GetStaticContentTargets(), cards = GetRewardCards();
    PrepareContentHidden(targets);
    PrepareContentHidden(cards);

    const Sequence in = _contentSequence = Sequence::Create(this).Unscaled().SetTimeScale(m_ContentTransitionSpeed);
    const Ref<RectTransform> area = RectOf(m_AreaText), name = RectOf(m_NameText), creature = RectOf(m_CreatureImage),
                             glow = RectOf(m_CreatureGlow);
    // Places the label to the right of its home and brings it back while fading in. The position
    // is set at once, not by the sequence, so the label already waits there when its step starts.
    const auto slideIn = [&, this](const Ref<RectTransform>& label, float from, StepTime time) {
        if (!label)
            return;
        label->SetAnchoredPosition(HomePositionOf(label) + Vec2(from, 0));
        FadeStep(in, label, 1, time);
        MoveStep(in, label, Home, time);
    };
    slideIn(area, 70, {0, 0.32f, OutBack});
    slideIn(name, 90, {0.04f, 0.36f, OutBack});
    if (creature) {
        // Starts low and flattened, then passes through three poses that follow on without a gap:
        // 0 to 0.234 s, to 0.374 s and to 0.52 s, when the fade ends too.
        creature->SetAnchoredPosition(CreatureHome() + Vec2(0, -60));
        creature->SetLocalScale(HomeScaleOf(creature) * Vec3(0.4f, 0.3f, 1));
        FadeStep(in, creature, 1, {0, 0.52f});
        PoseCreature(in, 14, {0.96f, 1.12f}, {0, 0.234f});
        PoseCreature(in, -4, {1.06f, 0.95f}, {0.234f, 0.14f});
        PoseCreature(in, 0, Full, {0.374f, 0.146f});
    }
    FadeStep(in, glow, 1, {0, 0.52f});
    for (const Ref<RectTransform>& part : targets)
        if (part != area && part != name && part != creature && part != glow)
            FadeStep(in, part, 1, {0, 0.28f});
    // Cards do not slide; they grow from 0.9 of their home scale, each 0.06 s after the previous
    // one.
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->SetLocalScale(HomeScaleOf(cards[i]) * 0.9f);
        FadeStep(in, cards[i], 1, {0.06f * i, 0.28f, OutBack});
        ScaleStep(in, cards[i], Full, {0.06f * i, 0.28f, OutBack});
    }
    // The idle loop starts only now, since it writes the same position and scale as the creature's
    // reveal steps.
    _contentSequence.OnComplete(this, [=, this] {
        StartCreatureIdle();
        _isTransitioning = false;
        onComplete();
    });
}

// One pose is a height above home plus a stretch over the same time span. Chained poses need start
// times that meet, as both callers arrange.
void DungeonDetailPanel::PoseCreature(Sequence timeline, float height, Vec2 scale, StepTime time)
{
    MoveStep(timeline, RectOf(m_CreatureImage), {0, height}, time);
    ScaleStep(timeline, RectOf(m_CreatureImage), scale, time);
}

// Hides the creature, its glow and the skull for the entry. Homes are read before the hidden
// values are written; in the other order the zero scale or alpha could be recorded as the rest
// look.
void DungeonDetailPanel::PrepareEntryReveal()
{
    StopCreatureIdle(true);
    if (const Ref<RectTransform> creature = RectOf(m_CreatureImage)) {
        CacheScale(creature);
        const Vec2 home = CreatureHome();
        const Ref<CanvasGroup> group = GetCanvasGroup(creature);
        creature->SetAnchoredPosition(home + Vec2(0, -120));
        creature->SetLocalScale(Vec3(0));
        group->SetAlpha(0);
    }
    if (m_CreatureGlow)
        GetCanvasGroup(RectOf(m_CreatureGlow))->SetAlpha(0);
    if (const Ref<RectTransform> skull = RectOf(m_TierSkullImage)) {
        CacheScale(skull);
        skull->SetLocalScale(Vec3(0));
    }
}

// Adds the reveal to a timeline the caller owns, with times counted from that timeline's start.
// Without a valid timeline or a creature image it changes nothing, so the parts are not left
// hidden with no step to bring them back.
void DungeonDetailPanel::AppendEntryReveal(Sequence timeline)
{
    if (!timeline || !m_CreatureImage)
        return;
    PrepareEntryReveal();
    const Ref<RectTransform> creature = RectOf(m_CreatureImage);
    FadeStep(timeline, creature, 1, {0.72f, 0.32f});
    FadeStep(timeline, RectOf(m_CreatureGlow), 1, {0.72f, 0.32f});
    // Overshoot, dip and settle run back to back: 0.72 to 1.04, to 1.2 and to 1.36 s. The skull's
    // three steps overlap them, from 0.9 to 1.28 s.
    PoseCreature(timeline, 24, {0.95f, 1.14f}, {0.72f, 0.32f});
    PoseCreature(timeline, -6, {1.07f, 0.94f}, {1.04f, 0.16f});
    PoseCreature(timeline, 0, Full, {1.2f, 0.16f});
    const Ref<RectTransform> skull = RectOf(m_TierSkullImage);
    ScaleStep(timeline, skull, 1.16f, {0.9f, 0.209f});
    ScaleStep(timeline, skull, 0.95f, {1.109f, 0.095f});
    ScaleStep(timeline, skull, Full, {1.204f, 0.076f});
}

// Slides the tier visual out, refreshes it while hidden, and slides it in from the other side.
// Without a tier root the refresh happens at once.
void DungeonDetailPanel::PlayTierTransition(int tierIndex)
{
    if (!m_TierVisualRoot) {
        RefreshTier();
        return;
    }
    // Going from tier 2 to 1 gives -1: the old visual leaves to the right and the new one enters
    // from the left. A higher tier, the same tier or no shown tier yet gives 1.
    const float direction = tierIndex < _shownTierIndex && _shownTierIndex >= 0 ? -1 : 1;
    const Ref<RectTransform> root = m_TierVisualRoot;
    const Vec2 home = TierVisualHome();
    // Recorded before StopTierTransition, which restores the scale only if it finds a home for it.
    CacheScale(root);
    GetCanvasGroup(root);
    StopTierTransition(true);
    _isTransitioning = true;
    // Has to follow StopTierTransition, which switches the stepper back on.
    SetTierInputEnabled(false);

    const Sequence tier = _tierSequence = Sequence::Create(this).Unscaled();
    MoveStep(tier, root, {-150 * direction, 0}, {0, 0.13f, InCubic});
    ScaleStep(tier, root, 0.85f, {0, 0.13f, InCubic});
    FadeStep(tier, root, 0, {0, 0.13f, InCubic});
    // Sits at 0.13 s, where the outgoing steps end and the incoming ones begin. The root jumps
    // across to the entry side here, with alpha zero so that the jump is not seen.
    _tierSequence.InsertCallback(0.13f, this, [=, this] {
        RefreshTier();
        root->SetAnchoredPosition(home + Vec2(170 * direction, 0));
        root->SetLocalScale(HomeScaleOf(root) * 0.85f);
        GetCanvasGroup(root)->SetAlpha(0);
    });
    MoveStep(tier, root, Home, {0.13f, 0.34f, OutBack});
    ScaleStep(tier, root, Full, {0.13f, 0.34f, OutBack});
    FadeStep(tier, root, 1, {0.13f, 0.34f});
    for (int i = 0; i < Count(_rewardCards); ++i) {
        const Ref<CardViewBase>& card = _rewardCards[i];
        if (!card || !card->GetSceneObject()->IsActiveInHierarchy())
            continue;
        // Card 0 pulses from 0.19 s to 0.61 s in three joined steps, card 1 starts at 0.26 s. The
        // index counts skipped cards too, so a hidden card leaves its gap in the rhythm.
        const float at = 0.13f + 0.06f + 0.07f * i;
        ScaleStep(tier, RectOf(card), 0.82f, {at, 0.126f});
        ScaleStep(tier, RectOf(card), 1.1f, {at + 0.126f, 0.147f});
        ScaleStep(tier, RectOf(card), Full, {at + 0.273f, 0.147f});
    }
    _tierSequence.OnComplete(this, [this] {
        _isTransitioning = false;
        SetTierInputEnabled(true);
    });
}

// Input is switched back on whether or not the look is reset, since the callback that would do so
// belongs to the sequence stopped here.
void DungeonDetailPanel::StopTierTransition(bool resetVisual)
{
    _tierSequence.Kill();
    _tierSequence = {};
    // Its alpha goes on from where it stands.
    if (resetVisual && m_TierVisualRoot) {
        if (_tierVisualHomeCached)
            m_TierVisualRoot->SetAnchoredPosition(_tierVisualHome);
        if (const auto scale = _homeScales.find(m_TierVisualRoot); scale != _homeScales.end())
            m_TierVisualRoot->SetLocalScale(scale->second);
    }
    SetTierInputEnabled(true);
}

// Kills the previous loop before starting a new one, so two loops never write to the creature
// together.
void DungeonDetailPanel::StartCreatureIdle()
{
    if (!m_CreatureImage)
        return;
    const Ref<RectTransform> creature = RectOf(m_CreatureImage);
    const Vec3 scale = HomeScaleOf(creature);
    const Vec2 home = CreatureHome();
    _creatureIdle.Kill();
    creature->SetAnchoredPosition(home);
    // At t = 0 this is the rest pose; at t = 1 the creature is 6 units higher, 1.2% wider and 1.5%
    // flatter. The yoyo loop goes there and back, 1.3 s each way.
    const auto breathe = [creature, home, scale](float t) {
        creature->SetAnchoredPosition(home + Vec2(0, 6 * t));
        creature->SetLocalScale(scale * Vec3(glm::mix(Full, Vec2(1.012f, 0.985f), t), 1));
    };
    _creatureIdle =
        Tween::Value(this, 0.f, 1.f, 1.3f, breathe).SetEase(InOutSine).SetLoops(-1, LoopType::Yoyo).Unscaled();
}

// The homes are looked up, not recorded: the creature may be in the middle of a breath, and that
// pose must not become its rest pose.
void DungeonDetailPanel::StopCreatureIdle(bool resetPosition)
{
    _creatureIdle.Kill();
    _creatureIdle = {};
    if (!resetPosition || !_creatureHomeCached || !m_CreatureImage)
        return;
    const Ref<RectTransform> creature = RectOf(m_CreatureImage);
    creature->SetAnchoredPosition(_creatureHome);
    if (const auto scale = _homeScales.find(creature); scale != _homeScales.end())
        creature->SetLocalScale(scale->second);
}

} // namespace Pelanor
