/*
 * Turns an enemy's shot event into a burst of pooled projectiles, aimed afresh at the target for
 * each shot. Enter and Exit blend the left-hand rig and set the animator's aiming flag; the shot
 * event holds rotation for a while and schedules the shots. ObjectThrowState wraps the same steps,
 * showing a hand object before the throw and hiding it when the event comes. Its overrides depend
 * on calling the base, which does the actual shooting.
 */
#include "game/enemies/states/ranged/EnemyRangeAttackState.h"

#include "engine/animation/AimRig.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/projectiles/EnemyProjectile.h"

namespace Pelanor {

REGISTER(EnemyRangeAttackState, m_DamageMultiplier, m_DelayToStartRotating, m_LeftHandRig, m_ProjectilePoolKey,
         m_BulletSpawnPosition, m_MuzzleParticle, m_GunShotSfx, m_ProjectileVelocity, m_BulletCount, m_BrustDelay);
REGISTER(ObjectThrowState, m_HandObject);

void EnemyRangeAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (m_LeftHandRig)
        m_LeftHandRig->Weight = 0;
}

void EnemyRangeAttackState::RegisterForAnimEvents()
{
    Base::RegisterForAnimEvents();
    // Not gated by the state here: a thrower puts its missile away even when the state has gone.
    RegisterAnimEvent("ShootProjectile_AnimEvent", {this, [this] { ShootProjectile_AnimEvent(); }});
}

void EnemyRangeAttackState::Enter()
{
    Base::Enter();
    BlendRig(1);
    Enemy().m_Animator->SetBool(IsAiming, true);
}

void EnemyRangeAttackState::Exit()
{
    Base::Exit();
    Enemy().m_Animator->SetBool(IsAiming, false);
    // The pending timer would allow rotation again, which must not happen once the state is left.
    _rotationTween.Kill();
    BlendRig(0);
}

void EnemyRangeAttackState::BlendRig(float weight)
{
    if (!m_LeftHandRig)
        return;
    // Two blends at once would both write Weight, so the older one has to go first.
    _rigToggleTween.Kill();
    _rigToggleTween =
        Tween::Value(&Enemy(), 1 - weight, weight, 0.25f, [this](float now) { m_LeftHandRig->Weight = now; });
}

void EnemyRangeAttackState::ShootProjectile_AnimEvent()
{
    // The event is registered without a state gate, so this test is what keeps another state's
    // clip from firing shots here.
    if (!IsActive)
        return;
    SetRotationAsAllowed(false);
    // Each shot event starts the hold anew; an older timer would otherwise release the rotation
    // too soon. The timer is unscaled, so slow motion does not lengthen the hold.
    _rotationTween.Kill();
    _rotationTween =
        Tween::Delay(WhileCurrent(), m_DelayToStartRotating, [this] { SetRotationAsAllowed(true); }).Unscaled();
    // Three bullets at 0.2 s leave after 0, 0.2 and 0.4 s. A count of zero fires nothing, though
    // rotation is still held.
    for (int shot = 0; shot < m_BulletCount; ++shot)
        Tween::Delay(this, m_BrustDelay * static_cast<float>(shot), [this] { Shoot(); });
}

void EnemyRangeAttackState::Shoot()
{
    // Checked for each shot and not once per burst, since the target or the enemy may die between
    // two shots.
    if (!Enemy().GetSceneObject()->IsActiveInHierarchy() || !m_BulletSpawnPosition || !HasTarget() ||
        GetCurrentTarget()->IsDead || Enemy().IsDead)
        return;
    const Ref<SceneObject> object = ObjectPoolLibrary::Instance->GetPooledItem(m_ProjectilePoolKey);
    if (!object)
        return;
    const auto projectile = object->GetComponent<IEnemyProjectile>();
    // Nothing here can launch such an object, so it is switched off again and not left standing in
    // the scene.
    if (!projectile)
        return object->SetActive(false);

    const Vec3 muzzle = m_BulletSpawnPosition->Position();
    // Aims one unit above the target's position. The same point goes to a targeted projectile
    // before the throw, so facing and target agree.
    const Vec3 aim = TargetPosition() + Math::Up;
    object->GetTransform()->SetPose(muzzle, Math::LookRotation(aim - muzzle));
    if (const auto targeted = object->GetComponent<IEnemyTargetedProjectile>())
        targeted->SetTargetPosition(aim);
    projectile->ThrowProjectile(&Enemy(), RoundedDamage(m_DamageMultiplier), m_ProjectileVelocity);
    if (m_MuzzleParticle && m_MuzzleParticle->GetSceneObject()->IsActiveInHierarchy())
        m_MuzzleParticle->Play();
    if (m_GunShotSfx)
        AudioManager::Play(m_GunShotSfx, 1);
}

void ObjectThrowState::RegisterForAnimEvents()
{
    Base::RegisterForAnimEvents();
    OnClipEvent("PrepareToShoot", [this] { m_HandObject->SetActive(true); });
}

void ObjectThrowState::Enter()
{
    m_HandObject->SetActive(false);
    Base::Enter();
}

void ObjectThrowState::Exit()
{
    m_HandObject->SetActive(false);
    Base::Exit();
}

void ObjectThrowState::ShootProjectile_AnimEvent()
{
    // Hidden before the base call, which may return early when the state is not active; the hand
    // must be empty in that case too.
    m_HandObject->SetActive(false);
    Base::ShootProjectile_AnimEvent();
}

} // namespace Pelanor
