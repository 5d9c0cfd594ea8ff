#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/characters/health/HealthComponent.h"

namespace Engine {
class NavAgent;
class ParticleImage;
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Pelanor {

class Currency;
class InflictedDamageStatusEffect;

using CurrencyToParticleMap = PersistedDictionary<Ref<Currency>, Ref<ParticleSystem>>;

namespace Characters::Player {

/// The crab's particles and status texts, and the push that enemies give it.
class ZodeFeedbacks : public Component {
    ENGINE_TYPE(ZodeFeedbacks, Component)

public:
    void PlayCurrencyParticle(Ref<Currency> currency);
    void ToggleHealthParticle(bool on);
    void PlayUpgradeParticle();
    /// The icon flies across the screen to something in the world.
    void PlayQuestItemParticle(Ref<Sprite> icon, Ref<Transform> target);

    /// Stops at the edge of the navigation mesh, and replaces a push that is running.
    void KnockBack(Vec3 direction, float duration, float strength);
    void PlayerBigHitDamageParticle();
    void PlaySlimeHitParticle();
    void PlayOctopusInkHitParticle();
    void PlayEvilMageProjectileHitParticle();
    void ClearDamageTexts();

private:
    void OnCreate() override;
    void Start() override;
    void OnDamage(int damage, HealthComponent::DamageType type);
    void ShowStatus(HealthComponent::DamageType type, bool shown);

    Ref<ParticleSystem> m_PlayerBigHitDamageParticle;
    Ref<ParticleSystem> m_SlimeHitParticle;
    Ref<ParticleSystem> m_OctopusInkitParticle;
    OptionalRef<ParticleSystem> m_EvilMageProjectileHitParticle;
    Ref<ParticleSystem> m_UpgradeParticle;
    Ref<ParticleSystem> m_HealingParticle;
    Ref<ParticleSystem> m_ParticleElectricDamage;
    Ref<ParticleSystem> m_ParticlePoisonDamage;
    Ref<ParticleSystem> m_ParticleFireDamage;
    CurrencyToParticleMap m_CurrencyToParticleMap;
    Ref<ParticleImage> m_ParticleImage;
    Ref<Transform> m_ParticleAttractor;
    SoundName m_ElectricSFX;
    Ref<Transform> m_DamageEffectTextParent;
    Ref<Transform> m_PoisonedText;
    Ref<Transform> m_BurnedText;

    Ref<NavAgent> _agent;
    Ref<HealthComponent> _healthComponent;
    // The main camera is looked up when used: the crab is created before the scene's cameras.
    Vec3 _particleImagePosition;
    Tween _knockBackTween;
    Ref<InflictedDamageStatusEffect> _inflictedDamageStatusEffect;
};

} // namespace Characters::Player

using Characters::Player::ZodeFeedbacks;

} // namespace Pelanor
