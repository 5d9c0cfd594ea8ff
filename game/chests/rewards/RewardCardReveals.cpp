/*
 * Turns a reward card from back to front with a show that depends on rarity, and tells callers how
 * long it lasts and when its impact falls. PlayRevealFrontside creates one unscaled timeline and
 * has it filled by PlayEpicReveal for Rare, by PlayLegendaryReveal for Epic and Legendary, or by
 * PlayGenericFlip for the rest and for rarities whose animation is off. Builders and duration
 * queries share the same profile and timing functions, so phase lengths are changed there. The
 * special reveals disturb the root, the faces and the impact colour, which
 * RestoreAfterSpecialReveal puts back on completion or kill.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardCardFxSO.h"
#include "game/chests/rewards/RewardCardUIFx.h"

namespace Pelanor::ObjectiveSystem {

namespace {

/// Keeps a tween from reading its start before the impact has set it.
constexpr float AfterImpact = 0.001f;
// A quarter turn about y, at which a flat face is seen from its edge. PlayGenericFlip turns the
// back to this angle and starts the front from it, so the change of faces does not show.
constexpr Vec3 EdgeOn{0, 90, 0};

// Compares exactly: a strength of 0.001 on a single axis still counts as movement and gets its
// tween.
bool IsZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

} // namespace

// A rarity without a setup answers false, and GetRevealProfile then yields a plain flip of the
// caller's base duration.
bool RewardCardUIFx::IsRevealAnimationEnabled(std::optional<Rarity> rarity) const
{
    const RarityFxSetup* setup = GetRaritySetup(ResolveRarity(rarity));
    return setup && setup->m_EnableRevealAnimation;
}

// For GetRevealProfile a yes lengthens the whole reveal by the shake and its pause. For
// PlayLegendaryReveal it changes no length and just picks a shake in two parts over an unbroken
// one.
bool RewardCardUIFx::ShouldPlayPreRevealShake(std::optional<Rarity> rarity) const
{
    const RarityFxSetup* setup = GetRaritySetup(ResolveRarity(rarity));
    return setup && setup->m_EnablePreRevealShake;
}

// Either feature is enough: a rarity with the focus move but no reveal animation still pauses the
// flow.
bool RewardCardUIFx::ShouldPauseRevealFlow(std::optional<Rarity> rarity) const
{
    const RarityFxSetup* setup = GetRaritySetup(ResolveRarity(rarity));
    return setup && (setup->m_EnableRevealAnimation || setup->m_EnableRevealFocus);
}

// Looks up the rarity as given, without ResolveRarity, so an empty one finds no setup and gets no
// focus. ShouldUseRevealPanelShake does the same, unlike the three queries above.
bool RewardCardUIFx::ShouldUseRevealFocus(std::optional<Rarity> rarity) const
{
    const RarityFxSetup* setup = GetRaritySetup(rarity);
    return setup && setup->m_EnableRevealFocus;
}

bool RewardCardUIFx::ShouldUseRevealPanelShake(std::optional<Rarity> rarity) const
{
    const RarityFxSetup* setup = GetRaritySetup(rarity);
    return setup && setup->m_EnablePanelShake;
}

bool RewardCardUIFx::IsImpactFxEnabled(Rarity rarity) const
{
    const RarityFxSetup* setup = GetRaritySetup(rarity);
    return setup && setup->m_EnableImpactFx;
}

// Returns a reference, hence the static empty string for missing settings: a local one would
// dangle. The builders here copy the name into their callbacks, so a sound played later does not
// depend on the settings object. An empty rarity, Common and Uncommon share the basic flip.
const std::string& RewardCardUIFx::GetItemFlipSfx(const RewardCardFxSO* settings, std::optional<Rarity> rarity)
{
    static const std::string none;
    if (!settings)
        return none;
    switch (rarity.value_or(Rarity::Common)) {
    case Rarity::Rare: return settings->RareItemFlipSFX;
    case Rarity::Epic: return settings->EpicItemFlipSFX;
    case Rarity::Legendary: return settings->LegendaryItemFlipSFX;
    default: return settings->BasicItemFlipSFX;
    }
}

// Counted in seconds from the start of a special reveal, not as a share of its length. A negative
// setting is raised to 0, since the value is used as a position on the timeline.
float RewardCardUIFx::GetSpecialItemFlipSfxDelay(const RewardCardFxSO* settings)
{
    return settings ? std::max(0.f, settings->SpecialItemFlipSfxDelay) : 0;
}

// Splits a plain reveal into phases. With the animation off just the total is set, to the base
// duration, and the other fields keep the defaults of RevealProfile.
RewardCardUIFx::RevealProfile RewardCardUIFx::GetRevealProfile(float baseDuration, std::optional<Rarity> rarity) const
{
    rarity = ResolveRarity(rarity);
    RevealProfile profile;
    if (!IsRevealAnimationEnabled(rarity)) {
        profile.TotalDuration = baseDuration;
        return profile;
    }
    const bool shakes = ShouldPlayPreRevealShake(rarity);
    // PreRevealDuration already contains the pause; PreRevealPauseDuration repeats it so that
    // InsertPreRevealShake can cut it out of the middle. Adding the two together would count the
    // pause twice.
    profile.PreRevealDuration = shakes ? GenericPreRevealShakeDuration + GenericPreRevealPauseDuration : 0;
    profile.PreRevealPauseDuration = shakes ? GenericPreRevealPauseDuration : 0;
    profile.HoldDuration = GenericRevealHoldDuration;
    profile.FrontOvershootRotation = GenericFrontsideRevealRotation;
    profile.BurstRotation = GenericFrontsideBurstRotation;
    profile.BurstScaleUpDuration = GenericRevealBurstScaleUpDuration;
    profile.BurstScaleDownDuration = GenericRevealBurstScaleDownDuration;
    profile.PunchDuration = 0.18f;
    if (rarity == Rarity::Rare) {
        // The base duration can lengthen the reveal but not push it below the rarity's own length.
        // The shake is added after that comparison, so it takes no time from the flip.
        profile.TotalDuration = std::max(baseDuration, RareRevealDuration) + profile.PreRevealDuration;
        profile.SettleDuration = RareRevealSettleDuration;
        profile.BurstScale = RareRevealBurstScale;
        profile.PunchScale = RareRevealPunchScale;
    } else {
        profile.TotalDuration = std::max(baseDuration, GenericRevealDuration) + profile.PreRevealDuration;
        profile.SettleDuration = GenericRevealSettleDuration;
        profile.BurstScale = 1.06f;
        profile.PunchScale = GenericRevealPunchScale;
    }
    return profile;
}

// The floor of 0.1 keeps a zero or negative setting from collapsing the phases, which are shares
// of this total. With default settings the results are 1 for Rare, 1.75 for Epic and 2.5 for
// Legendary. Other rarities ignore the settings.
float RewardCardUIFx::GetSpecialRevealTotalDuration(Rarity rarity, const RewardCardFxSO& settings) const
{
    switch (rarity) {
    case Rarity::Legendary: return std::max(0.1f, settings.LegendaryRevealTotalDuration);
    case Rarity::Epic: return std::max(0.1f, settings.EpicRevealTotalDuration);
    case Rarity::Rare: return std::max(0.1f, settings.RareRevealTotalDuration);
    default: return GenericRevealDuration;
    }
}

// Each phase is a fixed ratio of the total, so doubling the total doubles every phase and moves
// the impact to twice its time. The fields are filled by position: total, impact, anticipation,
// burst, settle, hold. At the default Rare total of 1 a ratio is also the phase's length in
// seconds.
RewardCardUIFx::SpecialRevealTimings RewardCardUIFx::GetEpicRevealTimings(Rarity rarity,
                                                                          const RewardCardFxSO& settings) const
{
    const float total = GetSpecialRevealTotalDuration(rarity, settings);
    SpecialRevealTimings timings{total,
                                 EpicRevealImpactTimeRatio * total,
                                 EpicRevealAnticipationEndRatio * total,
                                 EpicRevealBurstDurationRatio * total,
                                 EpicRevealSettleDurationRatio * total,
                                 0};
    // The hold is what remains after impact, burst and settle. Ratios that add up to more than the
    // whole would make it negative, so it stops at 0, and the end of the timeline is then taken
    // from TotalDuration.
    timings.HoldDuration =
        std::max(0.f, total - timings.RevealImpactTime - timings.BurstDuration - timings.SettleDuration);
    return timings;
}

// Like GetEpicRevealTimings, but with a burst of 0: the front jumps to its largest size at the
// impact and starts to settle at once, so the burst is also absent from the sum for the hold.
RewardCardUIFx::SpecialRevealTimings RewardCardUIFx::GetLegendaryRevealTimings(Rarity rarity,
                                                                               const RewardCardFxSO& settings) const
{
    const float total = GetSpecialRevealTotalDuration(rarity, settings);
    SpecialRevealTimings timings{
        total, LegendaryRevealImpactTimeRatio * total,     LegendaryRevealAnticipationEndRatio * total,
        0,     LegendaryRevealSettleDurationRatio * total, 0};
    timings.HoldDuration = std::max(0.f, total - timings.RevealImpactTime - timings.SettleDuration);
    return timings;
}

namespace {

// Time left for the turn itself once the other phases are taken off; callers halve it, one half
// for each face. A total of 1 with 0.3 before the reveal and 0.1 each for settle, burst up, burst
// down and hold leaves 0.3, or 0.15 a face. The floor of 0.01 keeps both halves above zero when
// the phases use up the total.
float FreeTime(const RewardCardUIFx::RevealProfile& p)
{
    return std::max(0.01f, p.TotalDuration - p.PreRevealDuration - p.SettleDuration - p.BurstScaleUpDuration -
                               p.BurstScaleDownDuration - p.HoldDuration);
}

// An empty optional equals none of the three values, so a true answer also means that the rarity
// may be dereferenced. GetRevealDuration and PlayRevealFrontside rely on this.
bool IsSpecial(std::optional<Rarity> rarity)
{
    return rarity == Rarity::Rare || rarity == Rarity::Epic || rarity == Rarity::Legendary;
}

} // namespace

// The impact of a plain flip is the moment when the back has turned away, one half of the free
// time after the shake. The base duration is passed as 0, so the length of the rarity's own
// profile decides.
float RewardCardUIFx::GetGenericRevealImpactDelay(std::optional<Rarity> rarity) const
{
    const RevealProfile profile = GetRevealProfile(0, rarity);
    return profile.PreRevealDuration + FreeTime(profile) / 2;
}

// An enabled special reveal takes its length from the settings and ignores the base duration: an
// Epic card at default settings gives 1.75 whatever is passed in. The condition has to match the
// one in PlayRevealFrontside, or callers would wait for a different time than is played.
float RewardCardUIFx::GetRevealDuration(float baseDuration, std::optional<Rarity> rarity,
                                        const RewardCardFxSO& settings) const
{
    rarity = ResolveRarity(rarity);
    if (IsSpecial(rarity) && IsRevealAnimationEnabled(rarity))
        return GetSpecialRevealTotalDuration(*rarity, settings);
    return GetRevealProfile(baseDuration, rarity).TotalDuration;
}

// The pairing follows PlayRevealFrontside: Rare reads the Epic timings, while Epic and Legendary
// read the Legendary ones. If a rarity moves to another builder there, it must move here too, or
// whatever is timed by this delay misses the impact.
float RewardCardUIFx::GetRevealImpactDelay(std::optional<Rarity> rarity, const RewardCardFxSO& settings) const
{
    rarity = ResolveRarity(rarity);
    if (!IsRevealAnimationEnabled(rarity))
        return 0;
    if (rarity == Rarity::Rare)
        return GetEpicRevealTimings(*rarity, settings).RevealImpactTime;
    if (rarity == Rarity::Epic || rarity == Rarity::Legendary)
        return GetLegendaryRevealTimings(*rarity, settings).RevealImpactTime;
    return GetGenericRevealImpactDelay(rarity);
}

// A pause on top of the reveal itself, fixed per rarity and independent of the settings. Rare adds
// none, and neither does a rarity whose animation is off.
float RewardCardUIFx::GetPostRevealFlowDelay(std::optional<Rarity> rarity, const RewardCardFxSO&) const
{
    rarity = ResolveRarity(rarity);
    if (!IsRevealAnimationEnabled(rarity))
        return 0;
    switch (*rarity) {
    case Rarity::Legendary: return LegendaryPostRevealFlowDelay;
    case Rarity::Epic: return 0.16f;
    case Rarity::Rare: return 0;
    default: return GenericPostRevealFlowDelay;
    }
}

// The root's resting transform is cached before any tween is made, since a later reading could
// catch it in mid-punch. Sequence acts as a handle: the builders take it by value, yet what they
// insert plays in the timeline returned here.
Tween RewardCardUIFx::PlayRevealFrontside(float baseDuration, std::optional<Rarity> rarity,
                                          const RewardCardFxSO& settings)
{
    CacheAnimationRootTransform();
    EnsureSideCanvasGroups();
    rarity = ResolveRarity(rarity);
    const Sequence timeline = Sequence::Create(this).Unscaled();
    const bool special = IsRevealAnimationEnabled(rarity) && IsSpecial(rarity);
    if (special && rarity == Rarity::Rare)
        PlayEpicReveal(timeline, *rarity, settings);
    else if (special)
        PlayLegendaryReveal(timeline, *rarity, settings);
    else
        PlayGenericFlip(timeline, GetRevealProfile(baseDuration, rarity), rarity, settings);
    // Cut short, a face must not stay half faded: killed, the card also lies face up and whole.
    return timeline.OnKill(this, [this, special] {
        // During destruction the faces may be going away as well, so nothing is touched. Otherwise
        // the special state is undone first, and SetFaces then fixes which side is seen.
        if (IsBeingDestroyed())
            return;
        if (special)
            RestoreAfterSpecialReveal();
        SetFaces(1, 0);
    });
}

// Shakes the back twice with a pause between, the first time at 60% of the shake strength and 70%
// of the punch, so that the tension grows. With total 1 and pause 0.2, 0.8 is spent shaking: the
// first part runs from 0 to 0.352, the second from 0.552 to 1.
void RewardCardUIFx::InsertPreRevealShake(Sequence timeline, int shakeVibrato, int punchVibrato, float start,
                                          float total, float pause, Vec3 positionStrength, Vec3 rotationStrength,
                                          Vec3 punchScale, float elasticity)
{
    if (total <= 0 || !m_BacksideTransform)
        return;
    // The pause may take at most 40% of the total; 0.5 asked for in a total of 1 becomes 0.4. At
    // least 60% is thus left for shaking, and the floor below matters just for totals under about
    // 0.017.
    pause = std::clamp(pause, 0.f, 0.4f * total);
    const float shaking = std::max(0.01f, total - pause);
    const float first = 0.44f * shaking;
    InsertPreRevealShakeSegment(timeline, shakeVibrato, punchVibrato, start, first, positionStrength * 0.6f,
                                rotationStrength * 0.6f, punchScale * 0.7f, elasticity);
    InsertPreRevealShakeSegment(timeline, shakeVibrato, punchVibrato, start + first + pause, shaking - first,
                                positionStrength, rotationStrength, punchScale, elasticity);
}

// Position, rotation and scale start together, and a zero strength leaves its tween out. Vibrato
// is raised to at least 1. The back is checked again because the segment works on the member
// itself.
void RewardCardUIFx::InsertPreRevealShakeSegment(Sequence timeline, int shakeVibrato, int punchVibrato, float start,
                                                 float duration, Vec3 positionStrength, Vec3 rotationStrength,
                                                 Vec3 punchScale, float elasticity)
{
    const Ref<Transform> back = m_BacksideTransform;
    if (!back)
        return;
    if (!IsZero(positionStrength))
        timeline.Insert(start,
                        Tween::ShakePosition(back, positionStrength, duration, std::max(1, shakeVibrato), 90, true));
    if (!IsZero(rotationStrength))
        timeline.Insert(start,
                        Tween::ShakeRotation(back, rotationStrength, duration, std::max(1, shakeVibrato), 90, true));
    if (!IsZero(punchScale))
        timeline.Insert(start, Tween::PunchScale(back, punchScale, duration, std::max(1, punchVibrato), elasticity));
}

// The values are fractions of the peak set for the rarity, not raw intensities:
// RarityFxSetup::SetImpactColorIntensity clamps them to 0 to 1 and multiplies by
// m_ImpactColorIntensity.
Tween RewardCardUIFx::ColorFilter(float from, float to, float seconds)
{
    return Tween::Value(this, from, to, seconds, [this](float value) { SetImpactColorFilterIntensity(value); });
}

// Two half turns with the change of faces between them: the back fades while it turns to its edge,
// then the front fades in while it turns from its edge past the flat position. A burst or a settle
// brings it back to flat.
void RewardCardUIFx::PlayGenericFlip(Sequence timeline, const RevealProfile& p, std::optional<Rarity> rarity,
                                     const RewardCardFxSO& settings)
{
    const Ref<Transform> front = m_FrontsideTransform, back = m_BacksideTransform;
    SetFaces(0, 1);
    // Has to follow SetFaces, which sets both faces to no rotation and would undo this.
    if (front)
        front->SetLocalEuler(EdgeOn);

    const float half = FreeTime(p) / 2;
    if (p.PreRevealDuration > 0) {
        InsertPreRevealShake(timeline, GenericPreRevealShakeVibrato, GenericPreRevealPunchVibrato, 0,
                             p.PreRevealDuration, p.PreRevealPauseDuration, GenericPreRevealShakePosition,
                             GenericPreRevealShakeRotation, GenericPreRevealPunchScale,
                             GenericPreRevealPunchElasticity);
        timeline.AppendInterval(p.PreRevealDuration);
    }
    const float turnAt = p.PreRevealDuration;
    timeline.AppendCallback(this, [sound = GetItemFlipSfx(&settings, rarity)] { PlaySound(sound); });

    // Without a canvas group an interval of the same length takes the fade's place, so the turn
    // joined to it and the steps after it keep their times. The front below is handled alike.
    if (m_BacksideCanvasGroup)
        timeline.Append(Tween::Fade(m_BacksideCanvasGroup, 0, half).SetEase(settings.CardRevealFadeEase));
    else
        timeline.AppendInterval(half);
    if (back)
        timeline.Join(Tween::LocalRotate(back, EdgeOn, half).SetEase(settings.CardRevealBacksideRotateEase));
    // Sets the end value outright, so that no trace of the back is left when the front begins to
    // show.
    timeline.AppendCallback(this, [this] {
        if (m_BacksideCanvasGroup)
            m_BacksideCanvasGroup->SetAlpha(0);
    });
    if (m_FrontsideCanvasGroup)
        timeline.Append(Tween::Fade(m_FrontsideCanvasGroup, 1, half).SetEase(settings.CardRevealFadeEase));
    else
        timeline.AppendInterval(half);
    if (front)
        timeline.Join(
            Tween::LocalRotate(front, p.FrontOvershootRotation, half).SetEase(settings.CardRevealFrontsideRotateEase));

    timeline.InsertCallback(turnAt + half, this, [this, rarity] {
        StartBackGlowFx();
        RestartRevealFx(rarity);
    });
    // The punch goes to the animation root, while the turn and burst work on the front, so with a
    // parent above the front the two movements add up instead of writing to the same transform.
    if (p.PunchDuration > 0) {
        const Ref<Transform> root = AnimationRoot();
        if (!IsZero(p.PunchScale))
            timeline.Insert(turnAt + half, Tween::PunchScale(root, p.PunchScale, p.PunchDuration, 6, 0.5f));
        if (!IsZero(p.PunchRotation))
            timeline.Insert(turnAt + half, Tween::PunchRotation(root, p.PunchRotation, p.PunchDuration, 6, 0.5f));
    }

    // Burst and settle exclude each other. A profile with BurstScale 1.06 and a burst time above 0
    // grows to 1.06 and then returns to 1 and to no rotation; one with a scale of 1 or less just
    // turns flat over SettleDuration.
    if (front && p.BurstScale > 1 && p.BurstScaleUpDuration > 0) {
        timeline.Append(Tween::Scale(front, p.BurstScale, p.BurstScaleUpDuration).SetEase(settings.CardRevealBurstEase))
            .Join(Tween::LocalRotate(front, p.BurstRotation, p.BurstScaleUpDuration)
                      .SetEase(settings.CardRevealBurstEase));
        if (p.BurstScaleDownDuration > 0)
            timeline.Append(Tween::Scale(front, 1, p.BurstScaleDownDuration).SetEase(settings.CardRevealSettleEase))
                .Join(Tween::LocalRotate(front, Vec3(0), p.BurstScaleDownDuration)
                          .SetEase(settings.CardRevealSettleEase));
    } else if (p.SettleDuration > 0 && front) {
        timeline.Append(Tween::LocalRotate(front, Vec3(0), p.SettleDuration).SetEase(settings.CardRevealSettleEase));
    }
    if (p.HoldDuration > 0)
        timeline.AppendInterval(p.HoldDuration);
}

// Runs both when a special reveal completes and when it is killed. It writes fixed values, so a
// second run changes nothing. PlayEpicReveal raises the impact colour and has no tween that lowers
// it, so the last line here is what clears it.
void RewardCardUIFx::RestoreAfterSpecialReveal()
{
    if (IsBeingDestroyed())
        return;
    RestoreAnimationRootTransform();
    for (const Ref<Transform>& face : {m_FrontsideTransform, m_BacksideTransform})
        if (face) {
            face->SetLocalScale(1);
            face->SetLocalRotation(Math::Identity);
        }
    SetImpactColorFilterIntensity(0);
}

// Plays the Rare reveal. The back shakes and changes size up to the end of the anticipation; at
// the impact the front replaces it at once, bursts, and settles to scale 1 and no rotation.
void RewardCardUIFx::PlayEpicReveal(Sequence timeline, Rarity rarity, const RewardCardFxSO& settings)
{
    const SpecialRevealTimings t = GetEpicRevealTimings(rarity, settings);
    const Ref<Transform> front = m_FrontsideTransform, back = m_BacksideTransform;
    SetFaces(0, 1);
    timeline.InsertCallback(GetSpecialItemFlipSfxDelay(&settings), this,
                            [sound = GetItemFlipSfx(&settings, rarity)] { PlaySound(sound); });
    if (back) {
        // The Rare reveal always shakes, whatever the setup says of the shake before a flip.
        InsertPreRevealShake(timeline, EpicBacksideShakePositionVibrato, EpicBacksidePunchVibrato, 0,
                             t.AnticipationDuration, EpicPreRevealPauseRatio * t.AnticipationDuration,
                             EpicBacksideShakePosition, EpicBacksideShakeRotation, EpicBacksidePunchScale,
                             EpicBacksidePunchElasticity);
        timeline.Insert(0,
                        Tween::Scale(back, EpicRevealBacksideScale, t.AnticipationDuration).SetEase(Ease::InOutSine));
    }
    // The colour rises over the whole time up to the impact, so it peaks just as the faces change.
    if (IsImpactFxEnabled(rarity))
        timeline.Insert(0, ColorFilter(0, 1, t.RevealImpactTime).SetEase(settings.LegendaryColorFilterInEase));
    // Everything that must change in one instant sits in this callback. The front gets its
    // starting scale and rotation here, from which the burst tweens then depart.
    timeline.InsertCallback(t.RevealImpactTime, this, [this, rarity] {
        StartBackGlowFx();
        RestartRevealFx(rarity);
        if (m_BacksideCanvasGroup)
            m_BacksideCanvasGroup->SetAlpha(0);
        if (m_FrontsideCanvasGroup)
            m_FrontsideCanvasGroup->SetAlpha(1);
        if (m_FrontsideTransform) {
            m_FrontsideTransform->SetLocalScale(EpicFrontsideRevealScale);
            m_FrontsideTransform->SetLocalEuler(EpicFrontsideRevealRotation);
        }
        if (m_BacksideTransform)
            m_BacksideTransform->SetLocalRotation(Math::Identity);
    });
    if (front) {
        // The burst starts 0.001 after the impact, so its tweens take their start from the pose
        // set by the callback. Starting at the same instant they could read the front as it was
        // before.
        const float burstAt = t.RevealImpactTime + AfterImpact, settleAt = t.RevealImpactTime + t.BurstDuration;
        timeline
            .Insert(burstAt,
                    Tween::Scale(front, EpicFrontsideBurstScale, t.BurstDuration).SetEase(settings.CardRevealBurstEase))
            .Insert(burstAt, Tween::LocalRotate(front, EpicFrontsideBurstRotation, t.BurstDuration)
                                 .SetEase(settings.CardRevealBurstEase))
            .Insert(settleAt, Tween::Scale(front, 1, t.SettleDuration).SetEase(settings.CardRevealSettleEase))
            .Insert(settleAt,
                    Tween::LocalRotate(front, Vec3(0), t.SettleDuration).SetEase(settings.CardRevealSettleEase));
    } else {
        timeline.InsertCallback(t.RevealImpactTime + t.BurstDuration + t.SettleDuration, this, [] {});
    }
    // Both cases come to the total: a hold above 0 is exactly what the other phases leave of it.
    // The empty callback puts a last event there, so a quiet hold still belongs to the reveal and
    // the restoring waits for it.
    const float endAt =
        t.HoldDuration > 0 ? t.RevealImpactTime + t.BurstDuration + t.SettleDuration + t.HoldDuration : t.TotalDuration;
    timeline.InsertCallback(endAt, this, [] {}).OnComplete(this, &RewardCardUIFx::RestoreAfterSpecialReveal);
}

// Plays the Epic and Legendary reveals. The front appears at its largest size and shrinks to 1
// over the settle time, while root and front shake and the impact colour fades.
void RewardCardUIFx::PlayLegendaryReveal(Sequence timeline, Rarity rarity, const RewardCardFxSO& settings)
{
    const SpecialRevealTimings t = GetLegendaryRevealTimings(rarity, settings);
    // Epic bursts to 2.0 in place of the Legendary constant; the course of the reveal is otherwise
    // shared, apart from what the settings and the rarity's setup change.
    const float burstScale = rarity == Rarity::Legendary ? LegendaryFrontsideBurstScale : 2.0f;
    const Ref<Transform> front = m_FrontsideTransform, back = m_BacksideTransform;
    SetFaces(0, 1);
    timeline.InsertCallback(GetSpecialItemFlipSfxDelay(&settings), this,
                            [sound = GetItemFlipSfx(&settings, rarity)] { PlaySound(sound); });
    if (back) {
        // The back shakes in both cases. In two parts, position and rotation share the position
        // vibrato, because InsertPreRevealShake takes one number for both; the unbroken shake
        // below gives the rotation its own.
        if (ShouldPlayPreRevealShake(rarity)) {
            InsertPreRevealShake(timeline, LegendaryBacksideShakePositionVibrato, LegendaryBacksidePunchVibrato, 0,
                                 t.AnticipationDuration, LegendaryPreRevealPauseRatio * t.AnticipationDuration,
                                 LegendaryBacksideShakePosition, LegendaryBacksideShakeRotation,
                                 LegendaryBacksidePunchScale, LegendaryBacksidePunchElasticity);
        } else {
            timeline
                .Insert(0, Tween::ShakePosition(back, LegendaryBacksideShakePosition, t.AnticipationDuration,
                                                LegendaryBacksideShakePositionVibrato, 90, true))
                .Insert(0, Tween::ShakeRotation(back, LegendaryBacksideShakeRotation, t.AnticipationDuration,
                                                LegendaryBacksideShakeRotationVibrato, 90, true))
                .Insert(0, Tween::PunchScale(back, LegendaryBacksidePunchScale, t.AnticipationDuration,
                                             LegendaryBacksidePunchVibrato, LegendaryBacksidePunchElasticity));
        }
        timeline.Insert(
            0, Tween::Scale(back, LegendaryRevealBacksideScale, t.AnticipationDuration).SetEase(Ease::InOutSine));
    }
    const bool flashes = IsImpactFxEnabled(rarity);
    if (flashes)
        timeline.Insert(0, ColorFilter(0, 1, t.RevealImpactTime).SetEase(settings.LegendaryColorFilterInEase));
    // Swaps the faces in one step and sets the front to the burst scale. There is no growing
    // tween, so the settle inserted just after the impact shrinks it straight from here.
    timeline.InsertCallback(t.RevealImpactTime, this, [this, rarity, burstScale] {
        StartBackGlowFx();
        RestartRevealFx(rarity);
        if (m_BacksideCanvasGroup)
            m_BacksideCanvasGroup->SetAlpha(0);
        if (m_FrontsideCanvasGroup)
            m_FrontsideCanvasGroup->SetAlpha(1);
        if (m_FrontsideTransform) {
            m_FrontsideTransform->SetLocalScale(burstScale);
            m_FrontsideTransform->SetLocalRotation(Math::Identity);
        }
        if (m_BacksideTransform)
            m_BacksideTransform->SetLocalRotation(Math::Identity);
        SetImpactColorFilterIntensity(1);
    });
    timeline.Insert(t.RevealImpactTime, Tween::ShakePosition(AnimationRoot(), LegendaryRootShakePosition,
                                                             LegendaryRootShakeDuration, LegendaryRootShakeVibrato));
    if (front) {
        timeline
            .Insert(t.RevealImpactTime,
                    Tween::ShakeRotation(front, LegendaryFrontsideShakeRotation, LegendaryFrontsideShakeDuration,
                                         LegendaryFrontsideShakeRotationVibrato))
            .Insert(t.RevealImpactTime,
                    Tween::ShakePosition(front, LegendaryFrontsideShakePosition, LegendaryFrontsideShakeDuration,
                                         LegendaryFrontsideShakePositionVibrato))
            .Insert(t.RevealImpactTime + AfterImpact,
                    Tween::Scale(front, 1, t.SettleDuration).SetEase(settings.CardRevealSettleEase));
    } else {
        timeline.InsertCallback(t.RevealImpactTime + t.SettleDuration, this, [] {});
    }
    // Begins just after the impact and lasts as long as the settle, so the flash is gone when the
    // card reaches its normal size.
    if (flashes)
        timeline.Insert(t.RevealImpactTime + AfterImpact,
                        ColorFilter(1, 0, t.SettleDuration).SetEase(settings.CardRevealFadeEase));
    // BurstDuration is 0 here, so the sum is impact, settle and hold, which again equals the
    // total.
    const float endAt =
        t.HoldDuration > 0 ? t.RevealImpactTime + t.BurstDuration + t.SettleDuration + t.HoldDuration : t.TotalDuration;
    timeline.InsertCallback(endAt, this, [] {}).OnComplete(this, &RewardCardUIFx::RestoreAfterSpecialReveal);
}

} // namespace Pelanor::ObjectiveSystem
