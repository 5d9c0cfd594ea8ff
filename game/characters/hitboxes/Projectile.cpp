/*
 * Flies at the speed given at launch, and on contact with a chosen layer damages a living player
 * and then leaves play, through its pool or by being switched off. Since a pooled object keeps its
 * fields, Init has to run for each launch, and SetupDamageStatusEffect after it.
 */
#include "game/characters/hitboxes/Projectile.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/PoolReleaser.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

namespace {

void LeaveImpact(const Prefab<ParticleSystem>& impact, Vec3 position)
{
    if (impact)
        // A copy that stayed after playing would pile up with every shot.
        Instantiate(impact, position, impact->GetTransform()->LocalRotation())->WhenDone = ParticleEnding::Destroy;
}

} // namespace

REGISTER(Projectile, m_RigidBody, m_Speed, m_UseCustomGravity, m_CustomGravityMultiplier, m_LayerMask, m_BeachImpacts,
         m_WaterImpacts, m_UsePool, m_PoolReleaser);

void Projectile::Init(Ref<EnemyEntity> enemyEntity, int damageAmount, HealthComponent::DamageType damageType)
{
    _enemyEntity = enemyEntity;
    _damageAmount = damageAmount;
    _damageType = damageType;
    // Drops the lasting damage of an earlier flight, which is why it has to be set up after this
    // call.
    _addDamageStatusEffect = false;
    // The heading is taken once; turning the object later does not steer it.
    m_RigidBody->Velocity = GetTransform()->Forward() * m_Speed;
}

void Projectile::SetupDamageStatusEffect(HealthComponent::DamageType damageEffectType, int damageEffectAmount)
{
    _addDamageStatusEffect = true;
    _damageEffectType = damageEffectType;
    _damageEffectAmount = damageEffectAmount;
}

void Projectile::FixedUpdate()
{
    if (m_UseCustomGravity)
        m_RigidBody->AddAcceleration(Physics::Gravity * m_CustomGravityMultiplier);
}

void Projectile::OnTriggerEnter(Collider& other)
{
    // Read before the release, after which the object may be moved or used again.
    const Vec3 position = GetTransform()->Position();
    if (m_LayerMask.Contains(other.Layer())) {
        const Ref<PlayerEntity> player = other.GetComponent<PlayerEntity>();
        // A dead player still ends the flight, but takes no damage and gets the impact effects
        // like any other obstacle.
        const bool hitsPlayer = player && !player->IsDead;
        if (hitsPlayer)
            Hit(*player);
        ReleaseOrDisable();
        // A hit on a living player leaves no impact effects. Contact with a layer outside the mask
        // skips this block: the shot flies on, yet the effects below still appear.
        if (hitsPlayer)
            return;
    }
    LeaveImpact(m_WaterImpacts, position);
    LeaveImpact(m_BeachImpacts, position);
}

void Projectile::Hit(PlayerEntity& player)
{
    // A dodge escapes the blow, but not the poison.
    player.TakeDamageFromEntity(_enemyEntity, _damageAmount, _damageType);
    if (_addDamageStatusEffect)
        player.InflictedDamageStatusEffect->AddDamageStatusEffect(_damageEffectType, _damageEffectAmount);
}

void Projectile::ReleaseOrDisable()
{
    // Init sets just the linear velocity, so a spin left here would carry over into the next
    // flight.
    m_RigidBody->Velocity = m_RigidBody->AngularVelocity = Math::Zero;
    // Without both the setting and a releaser, the object is merely switched off and stays in the
    // scene.
    if (m_UsePool && m_PoolReleaser)
        m_PoolReleaser->Release();
    else
        SetObjectActive(false);
}

} // namespace Pelanor
