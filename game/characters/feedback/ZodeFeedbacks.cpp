/*
 * Turns what happens to the crab into particles, sound and texts. OnCreate subscribes to the
 * health and status effect events of a parent, and these lead to ShowStatus, which pairs fire and
 * poison each with a particle and a text. Start hides the one-off effects until an event or a
 * public method asks for them. The quest icon and the push stand apart from this, each with a
 * tween that goes on after the call has returned.
 */
#include "game/characters/feedback/ZodeFeedbacks.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ParticleImage.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/feedback/ParticleEffects.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/helpers/NavmeshHelper.h"
#include "game/data/currencies/Currency.h"

namespace Pelanor::Characters::Player {

REGISTER(ZodeFeedbacks, m_PlayerBigHitDamageParticle, m_SlimeHitParticle, m_OctopusInkitParticle,
         m_EvilMageProjectileHitParticle, m_UpgradeParticle, m_HealingParticle, m_ParticleElectricDamage,
         m_ParticlePoisonDamage, m_ParticleFireDamage, m_CurrencyToParticleMap, m_ParticleImage, m_ParticleAttractor,
         m_ElectricSFX, m_DamageEffectTextParent, m_PoisonedText, m_BurnedText);

void ZodeFeedbacks::OnCreate()
{
    _agent = GetComponentInParent<NavAgent>();
    // Kept so that PlayQuestItemParticle can put the image back in its authored place before each
    // flight.
    _particleImagePosition = m_ParticleImage->GetTransform()->LocalPosition();
    _healthComponent = GetComponentInParent<HealthComponent>();
    _healthComponent->DamageEvent.Subscribe(this, &ZodeFeedbacks::OnDamage);

    _inflictedDamageStatusEffect = GetComponentInParent<InflictedDamageStatusEffect>();
    const Ref<InflictedDamageStatusEffect> effects = _inflictedDamageStatusEffect;
    // The events carry only the kind, so a lambda adds whether the status is to be shown.
    effects->OnStatusEffectAdded.Subscribe(this, [this](HealthComponent::DamageType type) { ShowStatus(type, true); });
    effects->OnStatusEffectRemoved.Subscribe(this,
                                             [this](HealthComponent::DamageType type) { ShowStatus(type, false); });
}

void ZodeFeedbacks::Start()
{
    // One pulse takes 0.5 + 0.425 = 0.925. It loops on the parent from the start, so ShowStatus
    // only has to switch a text on.
    Sequence::Create(this)
        .Append(Tween::Scale(m_DamageEffectTextParent, 1.1f, 0.5f).SetEase(Ease::OutSine))
        .Append(Tween::Scale(m_DamageEffectTextParent, 1, 0.425f).SetEase(Ease::InSine))
        .SetLoops(Forever);

    for (const Ref<ParticleSystem>& effect :
         {m_PlayerBigHitDamageParticle, m_SlimeHitParticle, m_OctopusInkitParticle, m_UpgradeParticle,
          m_HealingParticle, m_ParticleElectricDamage, m_ParticlePoisonDamage, m_ParticleFireDamage})
        ParticleEffects::Hide(effect);
    // Hidden on its own because it is an OptionalRef, and the braced list above needs elements of
    // one type.
    ParticleEffects::Hide(m_EvilMageProjectileHitParticle);
}

void ZodeFeedbacks::OnDamage(int, HealthComponent::DamageType type)
{
    // Does nothing for an electric hit, which has no text and gets its particle and sound below.
    ShowStatus(type, true);
    if (type != HealthComponent::DamageType::Electric)
        return;
    ParticleEffects::Show(m_ParticleElectricDamage);
    AudioManager::Play(m_ElectricSFX);
}

void ZodeFeedbacks::ShowStatus(HealthComponent::DamageType type, bool shown)
{
    const bool isFire = type == HealthComponent::DamageType::Fire;
    if (!isFire && type != HealthComponent::DamageType::Poison)
        return;

    const Ref<ParticleSystem> effect = isFire ? m_ParticleFireDamage : m_ParticlePoisonDamage;
    // Ends with Stop rather than ParticleEffects::Hide, so the particle's object stays active
    // while the text's object is switched off.
    if (shown)
        ParticleEffects::Show(effect);
    else
        effect->Stop();
    (isFire ? m_BurnedText : m_PoisonedText)->SetObjectActive(shown);
}

// Clearing all status effects at once raises no removal event for the single kinds, so ShowStatus
// does not hear of it and the texts are hidden here.
void ZodeFeedbacks::ClearDamageTexts()
{
    m_PoisonedText->SetObjectActive(false);
    m_BurnedText->SetObjectActive(false);
}

void ZodeFeedbacks::PlayCurrencyParticle(Ref<Currency> currency)
{
    ParticleEffects::Show(m_CurrencyToParticleMap.ValueOr(currency));
}

void ZodeFeedbacks::ToggleHealthParticle(bool on)
{
    if (on)
        ParticleEffects::Show(m_HealingParticle);
    else
        m_HealingParticle->Stop();
}

void ZodeFeedbacks::PlayUpgradeParticle() { ParticleEffects::Show(m_UpgradeParticle); }

void ZodeFeedbacks::PlayerBigHitDamageParticle() { ParticleEffects::Show(m_PlayerBigHitDamageParticle); }

void ZodeFeedbacks::PlaySlimeHitParticle() { ParticleEffects::Show(m_SlimeHitParticle); }

void ZodeFeedbacks::PlayOctopusInkHitParticle() { ParticleEffects::Show(m_OctopusInkitParticle); }

void ZodeFeedbacks::PlayEvilMageProjectileHitParticle() { ParticleEffects::Show(m_EvilMageProjectileHitParticle); }

void ZodeFeedbacks::PlayQuestItemParticle(Ref<Sprite> icon, Ref<Transform> target)
{
    m_ParticleImage->GetTransform()->SetLocalPosition(_particleImagePosition);
    // The tween's value is ignored; it serves as a callback for as long as a particle lives. The
    // screen point is worked out anew each time, so the icon still heads for the target when the
    // camera or the target moves.
    Tween::Value(this, 0, 1, m_ParticleImage->ParticleLifetime(), [this, target](float) {
        if (target)
            m_ParticleAttractor->SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(target->Position())), 0});
    });
    m_ParticleImage->SetSprite(icon);
    m_ParticleImage->Play();
}

void ZodeFeedbacks::KnockBack(Vec3 direction, float duration, float strength)
{
    const Ref<Transform> crab = _agent->GetTransform();
    const Vec3 start = crab->Position();
    Vec3 end;
    // The returned flag is not needed, because the crab is moved to the point found in either
    // case.
    NavmeshHelper::CanReachFarthestReachablePoint(start, start + Math::Flat(direction) * strength, _agent->Areas, end);
    // Two live tweens would both set the crab's position, so the old one has to go first.
    _knockBackTween.Kill();
    _knockBackTween = Tween::Move(crab, end, duration);
}

} // namespace Pelanor::Characters::Player
