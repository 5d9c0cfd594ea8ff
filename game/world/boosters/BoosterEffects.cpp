/*
 * Turns active boosts into something visible: particles, trails or a wider cargo bar.
 * PlayerBoosterEffectController hears from StatBoostManager which booster starts or ends, finds
 * the effect on its own object with the same stat, and plays or stops it. It subscribes when
 * enabled and again once the gameplay scene is loaded, and after a respawn it replays the effects
 * of the boosters still active.
 */
#include "game/world/boosters/BoosterEffects.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/world/boosters/StatBoostManager.h"

namespace Pelanor::StatBoosters {

REGISTER(BoosterEffect, Stat);
REGISTER(AttackDamageBoosterEffect, m_Particles);
REGISTER(SpeedBoosterEffect, m_Particle, m_SpeedTrail);
REGISTER(StorageBoosterEffect, m_StorageSliderRect, m_IncreasedWidthMultiplier);
REGISTER(PlayerBoosterEffectController);

void AttackDamageBoosterEffect::PlayBoosterEffect()
{
    for (const Ref<ParticleSystem>& particles : m_Particles) {
        // The object has to be on before Play; stopping the effect later leaves it on.
        particles->SetObjectActive(true);
        particles->Play();
    }
}

void AttackDamageBoosterEffect::StopBoosterEffect()
{
    // Also removes the particles already out, where SpeedBoosterEffect merely stops its system.
    for (const Ref<ParticleSystem>& particles : m_Particles)
        particles->StopAndClear();
}

void SpeedBoosterEffect::PlayBoosterEffect()
{
    m_Particle->Play();
    for (const Ref<TrailRenderer>& trail : m_SpeedTrail)
        trail->SetEnabled(true);
}

void SpeedBoosterEffect::StopBoosterEffect()
{
    m_Particle->Stop();
    for (const Ref<TrailRenderer>& trail : m_SpeedTrail)
        trail->SetEnabled(false);
}

// Replaces the base class's Start, so this effect does not run its stop animation at the
// beginning. Both resizes start from the size measured here, so boosts do not add up: a width of
// 200 with a multiplier of 1.5 goes to 300, and a second boost again to 300.
void StorageBoosterEffect::Start() { _initialSize = m_StorageSliderRect->SizeDelta(); }

void StorageBoosterEffect::PlayBoosterEffect()
{
    // Ends a resize still under way, or two tweens would write the same size.
    _resize.Kill();
    _resize = Tween::Size(m_StorageSliderRect, _initialSize * Vec2(m_IncreasedWidthMultiplier, 1), 1)
                  .SetDelay(0.5f)
                  .SetEase(Ease::OutBounce);
}

void StorageBoosterEffect::StopBoosterEffect()
{
    _resize.Kill();
    _resize = Tween::Size(m_StorageSliderRect, _initialSize, 1).SetEase(Ease::OutSine);
}

void PlayerBoosterEffectController::Start()
{
    _playerEntity = GetComponentInParent<PlayerEntity>();
    _boosterEffects = GetComponents<BoosterEffect>();
    // The boosters come with the chapter's scene.
    LevelController::WhenGameplaySceneLoaded({this, &PlayerBoosterEffectController::ListenToBoosters});
    _playerEntity->ReviveHandler()->OnPlayerRespawn.Subscribe(
        this, &PlayerBoosterEffectController::ActivateAvailableBoostersEffect);
}

void PlayerBoosterEffectController::ListenToBoosters()
{
    const Ref<StatBoostManager> manager = StatBoostManager::Instance;
    // OnEnable can come before there is a manager; the call after the scene has loaded then does
    // the subscribing.
    if (!manager)
        return;
    // Drops earlier subscriptions first, since both OnEnable and the scene callback lead here and
    // an event would otherwise be handled twice.
    OnDisable();
    manager->OnBoosterActivated.Subscribe(this, &PlayerBoosterEffectController::PlayDesireBoosterEffect);
    manager->OnBoosterDeActivated.Subscribe(this, &PlayerBoosterEffectController::StopDesireBoosterEffect);
}

void PlayerBoosterEffectController::OnDisable()
{
    const Ref<StatBoostManager> manager = StatBoostManager::Instance;
    if (!manager)
        return;
    manager->OnBoosterActivated.UnsubscribeAll(this);
    manager->OnBoosterDeActivated.UnsubscribeAll(this);
}

Ref<BoosterEffect> PlayerBoosterEffectController::EffectOf(const StatBooster& booster) const
{
    // The first effect with the booster's stat wins. A stat without an effect gives null, which
    // both callers skip.
    for (const Ref<BoosterEffect>& effect : _boosterEffects)
        if (effect->Stat == booster.Data.Stat())
            return effect;
    return nullptr;
}

void PlayerBoosterEffectController::PlayDesireBoosterEffect(Ref<StatBooster> booster)
{
    if (const Ref<BoosterEffect> effect = EffectOf(*booster))
        effect->StartEffect();
}

void PlayerBoosterEffectController::StopDesireBoosterEffect(Ref<StatBooster> booster)
{
    if (const Ref<BoosterEffect> effect = EffectOf(*booster))
        effect->StopEffect();
}

void PlayerBoosterEffectController::ActivateAvailableBoostersEffect(bool)
{
    if (!StatBoostManager::Instance)
        return;
    // Boosters already running were announced earlier, so their effects are started directly here.
    for (const Ref<StatBooster>& booster : StatBoostManager::Instance->GetCurrentlyActiveBoosters())
        PlayDesireBoosterEffect(booster);
}

} // namespace Pelanor::StatBoosters
