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

/// A hit effect that does the same whatever the hit was.
class SimpleHitEffect : public Component, public IHitEffect {
    ENGINE_TYPE(SimpleHitEffect, Component)

public:
    void OnDamage(int, int, HealthComponent::DamageType, bool, std::optional<DamageType>) final { Play(); }

private:
    virtual void Play() = 0;
};

/// Lights the model up and lets it fade back.
class FlashHitEffect : public SimpleHitEffect {
    ENGINE_TYPE(FlashHitEffect, SimpleHitEffect)

public:
    void StartFlashEffect();

private:
    void Play() override { StartFlashEffect(); }
    void OnEnable() override;
    void Update() override;
    void SetEmission(Color color);

    Ref<Renderer> m_Renderer;
    Color m_FromColor = Color::Black;
    Color m_ToColor = Color::White;
    float m_Duration = 0.35f;
    std::optional<float> _effectStartTime;
};

/// Plays an authored timeline.
class FeedbackPlayerHitEffect : public SimpleHitEffect {
    ENGINE_TYPE(FeedbackPlayerHitEffect, SimpleHitEffect)

    void Play() override;

    Ref<Timeline> m_Feedbacks;
};

/// Makes its object hop.
class PunchUpHitEffect : public SimpleHitEffect {
    ENGINE_TYPE(PunchUpHitEffect, SimpleHitEffect)

public:
    void PunchUp();

private:
    void Play() override { PunchUp(); }

    float m_PunchUpAmount = 0.25f;
    float m_PunchUpDuration = 0.25f;
    /// Ends at 0 to come down again.
    Curve m_Ease = Curve::Smooth({{0, 0}, {0.4f, 1}, {1, 0}});
    Tween _hop;
};

/// Squashes the model and lets it grow back.
class ScaleUpHitEffect : public SimpleHitEffect {
    ENGINE_TYPE(ScaleUpHitEffect, SimpleHitEffect)

public:
    void HitEffect();

private:
    void Play() override { HitEffect(); }
    void Start() override;
    void Update() override;

    /// The share of its size that it shrinks to.
    float m_ScaleDownAmount = 0;
    float m_Duration = 0.6f;
    Ref<Transform> m_Mesh;
    Vec3 _initScale{1};
    std::optional<float> _scaleStartTime;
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
