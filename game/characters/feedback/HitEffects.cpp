/*
 * A set of independent components that each answer a hit in one way, such as a glow, a hop, a
 * change of scale, particles or vibration. Some implement OnDamage, while others are started
 * through a parameterless method listed in their REGISTER line. The flash and scale effects share
 * a pattern: the trigger jumps to the extreme value and notes the time, and Update eases back
 * until the duration has passed. Triggering them again midway restarts them from the extreme.
 */
#include "game/characters/feedback/HitEffects.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Timeline.h"
#include "framework/utilities/VibrationController.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/feedback/ParticleEffects.h"
#include "game/characters/player/PlayerEntity.h"

namespace Pelanor {

REGISTER(FlashHitEffect, m_Renderer, m_FromColor, m_ToColor, m_Duration, StartFlashEffect);

// Puts back the resting colour, which a flash cut short by disabling may not have reached.
void FlashHitEffect::OnEnable() { SetEmission(m_FromColor); }

void FlashHitEffect::StartFlashEffect()
{
    SetEmission(m_ToColor);
    _effectStartTime = Time::Now();
    _isEffectActive = true;
}

void FlashHitEffect::Update()
{
    if (!_isEffectActive)
        return;
    const float elapsed = Time::Now() - _effectStartTime;
    // With a duration of 0.2, the colour is a quarter of the way back after 0.05 seconds.
    SetEmission(Math::Lerp(m_ToColor, m_FromColor, Math::Clamp01(elapsed / m_Duration)));
    if (elapsed > m_Duration) {
        SetEmission(m_FromColor);
        _isEffectActive = false;
    }
}

void FlashHitEffect::SetEmission(Color color) { m_Renderer->Overrides.SetColor("_EmissionColor", color); }

REGISTER(FeedbackPlayerHitEffect, m_Feedbacks);

void FeedbackPlayerHitEffect::OnDamage(int, int, HealthComponent::DamageType, bool, std::optional<DamageType>)
{
    m_Feedbacks->Play();
}

REGISTER(PunchUpHitEffect, m_PunchUpAmount, m_PunchUpDuration, m_Ease, PunchUp);

void PunchUpHitEffect::PunchUp()
{
    // A hop that started in mid-air would land there.
    _hop.Rewind();
    _hop.Kill();
    // Measured after the rewind, so hops do not stack: from a rest at 0 with a punch of 0.5 the
    // top is 0.5, but read at 0.3 in mid-hop it would be 0.8.
    const float top = GetTransform()->LocalPosition().y + m_PunchUpAmount;
    _hop = Tween::LocalMoveY(GetTransform(), top, m_PunchUpDuration).SetEase(m_Ease);
}

REGISTER(ScaleUpHitEffect, m_ScaleDownAmount, m_Duration, m_Mesh, HitEffect);

void ScaleUpHitEffect::Start()
{
    // The resting scale is taken once, so a hit during the effect cannot mistake a reduced scale
    // for it and shrink the mesh further each time.
    _initScale = m_Mesh->LocalScale();
    _targetScale = _initScale * m_ScaleDownAmount;
}

void ScaleUpHitEffect::HitEffect()
{
    if (!IsEnabled())
        return;
    m_Mesh->SetLocalScale(_targetScale);
    _scaleStartTime = Time::Now();
    _isScaling = true;
}

void ScaleUpHitEffect::Update()
{
    if (!_isScaling)
        return;
    const float t = (Time::Now() - _scaleStartTime) / m_Duration;
    if (t < 1) {
        // With a resting scale of 1 and an amount of 0.8, the mesh starts at 0.8 and stands at 0.9
        // halfway through.
        m_Mesh->SetLocalScale(_targetScale + (_initScale - _targetScale) * t);
        return;
    }
    // Sets the exact resting scale, since the last eased step may fall just short of it.
    m_Mesh->SetLocalScale(_initScale);
    _isScaling = false;
}

REGISTER(BloodSplashEffect, m_HasBloodSplashParticle, m_IgnoreBloodOnDeath, m_BloodParticle, m_HasHitParticle,
         m_HitParticle, PlayHitParticle, PlayBloodSplashParticle);

void BloodSplashEffect::OnEnable()
{
    ParticleEffects::Hide(m_BloodParticle);
    ParticleEffects::Hide(m_HitParticle);
}

void BloodSplashEffect::OnDamage(int, int currentHealth, HealthComponent::DamageType, bool, std::optional<DamageType>)
{
    PlayHitParticle();
    // A killing blow goes without blood only if m_IgnoreBloodOnDeath is set; the hit particle does
    // not depend on this.
    if (currentHealth > 0 || !m_IgnoreBloodOnDeath)
        PlayBloodSplashParticle();
}

void BloodSplashEffect::PlayHitParticle()
{
    if (m_HasHitParticle)
        ParticleEffects::Show(m_HitParticle);
}

void BloodSplashEffect::PlayBloodSplashParticle()
{
    if (!m_HasBloodSplashParticle || !m_BloodParticle)
        return;
    // With no level controller the particle keeps its present direction and is still shown.
    if (LevelController::Instance) {
        const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
        // The direction runs from the player to this object, so the particle faces away from the
        // player: this object at x 5 and the player at x 2 give 3 along x.
        m_BloodParticle->GetTransform()->SetForward(Math::Flat(GetTransform()->Position() - crab));
    }
    ParticleEffects::Show(m_BloodParticle);
}

REGISTER(VibrationHitEffect, m_VibrationLevel);

void VibrationHitEffect::OnDamage(int, int, HealthComponent::DamageType damageType, bool, std::optional<DamageType>)
{
    // Damage of a type other than Normal gets the light trigger whatever level is set, so only
    // Normal hits can reach the medium and heavy ones.
    if (damageType != HealthComponent::DamageType::Normal || m_VibrationLevel == VibrationLevel::Low)
        VibrationController::PlayLightTrigger();
    else if (m_VibrationLevel == VibrationLevel::Medium)
        VibrationController::PlayMediumTrigger();
    else
        VibrationController::PlayHeavyTrigger();
}

} // namespace Pelanor
