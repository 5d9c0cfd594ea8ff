#pragma once

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "game/characters/health/HealthComponent.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class Timeline;
} // namespace Engine

namespace Pelanor {

/// Lights the model up and lets it fade back.
class FlashHitEffect : public Component, public IHitEffect {
    ENGINE_TYPE(FlashHitEffect, Component)

public:
    void OnDamage(int, int, HealthComponent::DamageType, bool, std::optional<DamageType>) override
    {
        StartFlashEffect();
    }
    void StartFlashEffect();

private:
    void OnEnable() override;
    void Update() override;
    void SetEmission(Color color);

    Ref<Renderer> m_Renderer;
    Color m_FromColor = Color::Black;
    Color m_ToColor = Color::White;
    float m_Duration = 0.35f;
    float _effectStartTime = 0;
    bool _isEffectActive = false;
};

/// Plays an authored timeline.
class FeedbackPlayerHitEffect : public Component, public IHitEffect {
    ENGINE_TYPE(FeedbackPlayerHitEffect, Component)

public:
    void OnDamage(int, int, HealthComponent::DamageType, bool, std::optional<DamageType>) override;

private:
    Ref<Timeline> m_Feedbacks;
};

/// Makes its object hop.
class PunchUpHitEffect : public Component, public IHitEffect {
    ENGINE_TYPE(PunchUpHitEffect, Component)

public:
    void OnDamage(int, int, HealthComponent::DamageType, bool, std::optional<DamageType>) override { PunchUp(); }
    void PunchUp();

private:
    float m_PunchUpAmount = 0.25f;
    float m_PunchUpDuration = 0.25f;
    /// Ends at 0 to come down again.
    Curve m_Ease = Curve::Smooth({{0, 0}, {0.4f, 1}, {1, 0}});
    Tween _hop;
};

/// Squashes the model and lets it grow back.
class ScaleUpHitEffect : public Component, public IHitEffect {
    ENGINE_TYPE(ScaleUpHitEffect, Component)

public:
    void OnDamage(int, int, HealthComponent::DamageType, bool, std::optional<DamageType>) override { HitEffect(); }
    void HitEffect();

private:
    void Start() override;
    void Update() override;

    /// The share of its size that it shrinks to.
    float m_ScaleDownAmount = 0;
    float m_Duration = 0.6f;
    Ref<Transform> m_Mesh;
    Vec3 _initScale{1};
    Vec3 _targetScale{0};
    float _scaleStartTime = 0;
    bool _isScaling = false;
};

/// A spark where the hit lands, and a splash away from the crab.
class BloodSplashEffect : public Component, public IHitEffect {
    ENGINE_TYPE(BloodSplashEffect, Component)

public:
    void OnDamage(int damageAmount, int currentHealth, HealthComponent::DamageType damageType, bool isCritical,
                  std::optional<DamageType> weaponDamageType) override;
    void PlayHitParticle();
    void PlayBloodSplashParticle();

private:
    void OnEnable() override;

    bool m_HasBloodSplashParticle = false;
    bool m_IgnoreBloodOnDeath = false;
    OptionalRef<ParticleSystem> m_BloodParticle;
    bool m_HasHitParticle = false;
    OptionalRef<ParticleSystem> m_HitParticle;
};

/// Shakes the phone; lasting damage and hazards only ever tap it.
class VibrationHitEffect : public Component, public IHitEffect {
    ENGINE_TYPE(VibrationHitEffect, Component)

public:
    ENGINE_NESTED_ENUM(VibrationLevel, Low = 1, Medium = 2, Heavy = 3);

    void OnDamage(int damageAmount, int currentHealth, HealthComponent::DamageType damageType, bool isCritical,
                  std::optional<DamageType> weaponDamageType) override;

private:
    VibrationLevel m_VibrationLevel = VibrationLevel::Low;
};

} // namespace Pelanor
