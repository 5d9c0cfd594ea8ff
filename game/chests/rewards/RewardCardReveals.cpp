#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardCardFxSO.h"
#include "game/chests/rewards/RewardCardUIFx.h"

namespace Pelanor {

namespace {

constexpr float GenericRevealDuration = 0.62f, GenericRevealSettleDuration = 0.12f, GenericRevealHoldDuration = 0.04f;
constexpr float GenericRevealBurstScaleUpDuration = 0.08f, GenericRevealBurstScaleDownDuration = 0.1f;
constexpr float GenericPreRevealShakeDuration = 0.18f, GenericPreRevealPauseDuration = 0.04f;
/// What an animated flip keeps back from the turn itself.
constexpr float GenericFlourish = GenericRevealSettleDuration + GenericRevealBurstScaleUpDuration +
                                  GenericRevealBurstScaleDownDuration + GenericRevealHoldDuration;

// Shares of a special reveal's length.
constexpr float EpicRevealImpactTimeRatio = 0.58f, EpicRevealAnticipationEndRatio = 0.68f,
                EpicRevealBurstDurationRatio = 0.12f;
constexpr float LegendaryRevealImpactTimeRatio = 0.68f, LegendaryRevealAnticipationEndRatio = 0.78f;
constexpr float SettleDurationRatio = 0.22f;
/// Keeps a tween from reading its start before the impact has set it.
constexpr float Instant = 0.001f;

constexpr Vec3 EdgeOn{0, 90, 0};

struct Shake {
    Vec3 position, rotation, punch;
    int vibrato, punchVibrato;
    float elasticity;
};
constexpr Shake GenericShake{{2.5f, 2, 0}, {0, 0, 2.2f}, {0.035f, 0.03f, 0}, 14, 6, 0.75f};
constexpr Shake EpicShake{{4, 5, 0}, {0, 0, 7}, {0.14f, 0.1f, 0}, 14, 6, 0.8f};
constexpr Shake LegendaryShake{{12, 16, 0}, {0, 0, 8}, {0.12f, 0.08f, 0}, 26, 8, 0.75f};

void InsertPreRevealShakeSegment(Sequence timeline, Ref<Transform> back, const Shake& shake, float at, float seconds,
                                 float strength = 1, float punch = 1)
{
    timeline.Insert(at, Tween::ShakePosition(back, shake.position * strength, seconds, shake.vibrato))
        .Insert(at, Tween::ShakeRotation(back, shake.rotation * strength, seconds, shake.vibrato))
        .Insert(at, Tween::PunchScale(back, shake.punch * punch, seconds, shake.punchVibrato, shake.elasticity));
}

/// A small shake, a breath, and a full one.
void InsertPreRevealShake(Sequence timeline, Ref<Transform> back, const Shake& shake, float total, float pause)
{
    if (total <= 0 || !back)
        return;
    pause = std::clamp(pause, 0.f, 0.4f * total);
    const float shaking = std::max(0.01f, total - pause);
    const float first = 0.44f * shaking;
    InsertPreRevealShakeSegment(timeline, back, shake, 0, first, 0.6f, 0.7f);
    InsertPreRevealShakeSegment(timeline, back, shake, first + pause, shaking - first);
}

} // namespace

const RewardCardFxSO& RewardCardUIFx::SettingsOr(Ref<RewardCardFxSO> settings)
{
    static const RewardCardFxSO DefaultFxSO;
    return settings ? *settings : DefaultFxSO;
}

void RewardCardUIFx::PlayIfExists(std::string_view sound)
{
    if (Audio::Exists(sound))
        AudioManager::Play(sound);
}

bool RewardCardUIFx::HasSpecialReveal() const
{
    return CurrentSetup().m_EnableRevealAnimation && _currentRarity >= Rarity::Rare;
}

float RewardCardUIFx::PreRevealDuration() const
{
    const bool shakes = CurrentSetup().m_EnableRevealAnimation && CurrentSetup().m_EnablePreRevealShake;
    return shakes ? GenericPreRevealShakeDuration + GenericPreRevealPauseDuration : 0;
}

float RewardCardUIFx::GetRevealDuration(float baseDuration, const RewardCardFxSO& settings) const
{
    if (!CurrentSetup().m_EnableRevealAnimation)
        return baseDuration;
    switch (*_currentRarity) {
    case Rarity::Rare: return std::max(0.1f, settings.RareRevealTotalDuration);
    case Rarity::Epic: return std::max(0.1f, settings.EpicRevealTotalDuration);
    case Rarity::Legendary: return std::max(0.1f, settings.LegendaryRevealTotalDuration);
    default: return std::max(baseDuration, GenericRevealDuration) + PreRevealDuration();
    }
}

float RewardCardUIFx::GetRevealImpactDelay(const RewardCardFxSO& settings) const
{
    if (HasSpecialReveal())
        return GetRevealDuration(0, settings) *
               (_currentRarity == Rarity::Rare ? EpicRevealImpactTimeRatio : LegendaryRevealImpactTimeRatio);
    return CurrentSetup().m_EnableRevealAnimation ? PreRevealDuration() + (GenericRevealDuration - GenericFlourish) / 2
                                                  : 0;
}

float RewardCardUIFx::GetPostRevealFlowDelay() const
{
    if (!CurrentSetup().m_EnableRevealAnimation)
        return 0;
    switch (*_currentRarity) {
    case Rarity::Rare: return 0;
    case Rarity::Epic: return 0.16f;
    case Rarity::Legendary: return 0.28f;
    default: return 0.04f;
    }
}

const std::string& RewardCardUIFx::GetItemFlipSfx(const RewardCardFxSO& settings) const
{
    switch (_currentRarity.value_or(Rarity::Common)) {
    case Rarity::Rare: return settings.RareItemFlipSFX;
    case Rarity::Epic: return settings.EpicItemFlipSFX;
    case Rarity::Legendary: return settings.LegendaryItemFlipSFX;
    default: return settings.BasicItemFlipSFX;
    }
}

Tween RewardCardUIFx::PlayRevealFrontside(float baseDuration, const RewardCardFxSO& settings)
{
    ShowFace(false);
    // A tap that cuts the turn short must not leave a face half faded: killed, the card lies face up and whole.
    const Sequence timeline = Sequence::Create(this).Unscaled().OnKill(this, [this] {
        if (!IsBeingDestroyed())
            ShowFace(true);
    });
    const float total = GetRevealDuration(baseDuration, settings);
    const Action sound(this, [name = GetItemFlipSfx(settings)] { PlayIfExists(name); });
    if (!HasSpecialReveal()) {
        PlayGenericFlip(timeline, total, settings);
        return timeline.InsertCallback(PreRevealDuration(), sound);
    }

    if (_currentRarity == Rarity::Rare)
        PlayEpicReveal(timeline, total, settings);
    else
        PlayLegendaryReveal(timeline, total, settings);
    const float impact = GetRevealImpactDelay(settings);
    if (CurrentSetup().m_EnableImpactFx)
        timeline.Insert(0, Flash(0, 1, impact).SetEase(settings.LegendaryColorFilterInEase));
    return timeline.InsertCallback(std::max(0.0f, settings.SpecialItemFlipSfxDelay), sound)
        .InsertCallback(total, this, [] {});
}

Tween RewardCardUIFx::Flash(float from, float to, float seconds)
{
    return Tween::Value(this, from, to, seconds, [this](float value) { SetImpactColorFilterIntensity(value); });
}

void RewardCardUIFx::PlayGenericFlip(Sequence timeline, float total, const RewardCardFxSO& settings)
{
    const Ref<Transform> front = m_FrontsideTransform;
    const bool isAnimated = CurrentSetup().m_EnableRevealAnimation;
    const float start = PreRevealDuration();
    const float half = std::max(0.01f, total - start - (isAnimated ? GenericFlourish : 0)) / 2;
    front->SetLocalEuler(EdgeOn);
    if (start > 0)
        InsertPreRevealShake(timeline, m_BacksideTransform, GenericShake, start, GenericPreRevealPauseDuration);

    timeline.Append(Tween::Fade(m_BacksideCanvasGroup, 0, half).SetEase(settings.CardRevealFadeEase))
        .Join(Tween::LocalRotate(m_BacksideTransform, EdgeOn, half).SetEase(settings.CardRevealBacksideRotateEase))
        .AppendCallback(this, &RewardCardUIFx::RestartRevealFx)
        .Append(Tween::Fade(m_FrontsideCanvasGroup, 1, half).SetEase(settings.CardRevealFadeEase))
        .Join(Tween::LocalRotate(front, Vec3(0, isAnimated ? -4 : 0, 0), half)
                  .SetEase(settings.CardRevealFrontsideRotateEase));
    if (!isAnimated)
        return;
    const float turned = timeline.Duration();
    InsertPose(timeline, turned, 1.06f, 2, GenericRevealBurstScaleUpDuration, settings.CardRevealBurstEase);
    InsertPose(timeline, timeline.Duration(), 1, 0, GenericRevealBurstScaleDownDuration, settings.CardRevealSettleEase);
    timeline.AppendInterval(GenericRevealHoldDuration)
        .Insert(start + half, Tween::PunchScale(AnimationRoot(), Vec3(0.06f, 0.04f, 0), 0.18f, 6, 0.5f));
}

void RewardCardUIFx::InsertPose(Sequence timeline, float at, float scale, float yaw, float seconds, Ease ease)
{
    timeline.Insert(at, Tween::Scale(m_FrontsideTransform, scale, seconds).SetEase(ease))
        .Insert(at, Tween::LocalRotate(m_FrontsideTransform, Vec3(0, yaw, 0), seconds).SetEase(ease));
}

void RewardCardUIFx::InsertImpact(Sequence timeline, float at, float scale, float yaw)
{
    timeline.InsertCallback(at, this, [this, scale, yaw] {
        ShowFace(true);
        RestartRevealFx();
        m_FrontsideTransform->SetLocalScale(scale);
        m_FrontsideTransform->SetLocalEuler({0, yaw, 0});
    });
}

void RewardCardUIFx::PlayEpicReveal(Sequence timeline, float total, const RewardCardFxSO& settings)
{
    const float anticipation = EpicRevealAnticipationEndRatio * total;
    const float impact = EpicRevealImpactTimeRatio * total;
    const float burst = EpicRevealBurstDurationRatio * total;
    InsertPreRevealShake(timeline, m_BacksideTransform, EpicShake, anticipation, 0.12f * anticipation);
    timeline.Insert(0, Tween::Scale(m_BacksideTransform, 1.12f, anticipation).SetEase(Ease::InOutSine));
    InsertImpact(timeline, impact, 1.56f, -6);
    InsertPose(timeline, impact + Instant, 1.18f, 4, burst, settings.CardRevealBurstEase);
    InsertPose(timeline, impact + burst, 1, 0, SettleDurationRatio * total, settings.CardRevealSettleEase);
}

void RewardCardUIFx::PlayLegendaryReveal(Sequence timeline, float total, const RewardCardFxSO& settings)
{
    const float anticipation = LegendaryRevealAnticipationEndRatio * total;
    const float impact = LegendaryRevealImpactTimeRatio * total;
    const float settle = SettleDurationRatio * total;
    const float burstScale = _currentRarity == Rarity::Legendary ? 2.18f : 2;
    if (CurrentSetup().m_EnablePreRevealShake)
        InsertPreRevealShake(timeline, m_BacksideTransform, LegendaryShake, anticipation, 0.14f * anticipation);
    else
        // One long shake, whose turning is a little calmer than its drift.
        timeline
            .Insert(0, Tween::ShakePosition(m_BacksideTransform, LegendaryShake.position, anticipation,
                                            LegendaryShake.vibrato))
            .Insert(0, Tween::ShakeRotation(m_BacksideTransform, LegendaryShake.rotation, anticipation, 24))
            .Insert(0, Tween::PunchScale(m_BacksideTransform, LegendaryShake.punch, anticipation,
                                         LegendaryShake.punchVibrato, LegendaryShake.elasticity));
    timeline.Insert(0, Tween::Scale(m_BacksideTransform, 1.16f, anticipation).SetEase(Ease::InOutSine));

    InsertImpact(timeline, impact, burstScale, 0);
    timeline.Insert(impact, Tween::ShakePosition(AnimationRoot(), Vec3(16, 10, 0), 0.24f, 18))
        .Insert(impact, Tween::ShakeRotation(m_FrontsideTransform, Vec3(0, 0, 9), 0.22f, 16))
        .Insert(impact, Tween::ShakePosition(m_FrontsideTransform, Vec3(8, 6, 0), 0.22f, 16))
        .Insert(impact + Instant, Tween::Scale(m_FrontsideTransform, 1, settle).SetEase(settings.CardRevealSettleEase));
    if (CurrentSetup().m_EnableImpactFx)
        timeline.Insert(impact + Instant, Flash(1, 0, settle).SetEase(settings.CardRevealFadeEase));
}

} // namespace Pelanor
