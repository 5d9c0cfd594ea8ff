#include "game/enemies/states/warned/SlamAttackStates.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/Entity.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/hitboxes/MovingHitboxCollider.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/reactions/ColliderExpansion.h"

namespace Pelanor {

REGISTER(SlamAttackState, m_AttackSfx);
REGISTER(TentacleAttackState, m_MovingHitboxCollider, m_ColliderExpansion);
REGISTER(TelegraphedSweepAttackState, m_MovingHitboxCollider, m_SweepDamageMultiplier, m_SlashParticleSystem,
         m_AttackSfx);

void SlamAttackState::RegisterForAnimEvents()
{
    OnClipEvent("AttackEnd", [this] { Finish(); });
    OnClipEvent("StartTracking", [this] {
        _alreadyHitPlayer = false;
        Hitbox()->StartTracking();
    });
    OnClipEvent("StopTracking", [this] { Hitbox()->StopTracking(); });
    OnClipEvent("FixAttackCone", [this] { _cone.FadeTo(1); });
    OnClipEvent("DisableAttackCone", [this] { _cone.FadeTo(0); });
}

void SlamAttackState::Enter()
{
    _alreadyHitPlayer = false;
    Base::Enter();
}

void SlamAttackState::Exit()
{
    Base::Exit();
    Hitbox()->StopTracking();
}

void SlamAttackState::OnEntityCollidedWithHitBox(Ref<Entity> entity)
{
    const auto player = entity.As<PlayerEntity>();
    if (_alreadyHitPlayer || !CanApplyDamageToPlayer(player))
        return;
    _alreadyHitPlayer = true;
    player->TakeDamageFromEntity(&Enemy(), Enemy().Damage(), HealthComponent::DamageType::Normal, false, {});
    AudioManager::Play(m_AttackSfx);
    DamageFeedbacks();
}

void TentacleAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    m_MovingHitboxCollider->OnEnemyCollided.Subscribe(
        this, [this](Ref<Entity> entity) { OnEntityCollidedWithHitBox(entity); });
}

void TentacleAttackState::RegisterForAnimEvents()
{
    Base::RegisterForAnimEvents();
    OnClipEvent("ExpandCollider", [this] { m_ColliderExpansion->CanExpand = true; });
    OnClipEvent("RetractCollider", [this] { m_ColliderExpansion->CanExpand = false; });
}

void TentacleAttackState::Exit()
{
    Base::Exit();
    // A slam cut short before its retract event would leave the hit volume stretched.
    m_ColliderExpansion->CanExpand = false;
}

Ref<MovingHitboxBase> TentacleAttackState::Hitbox() const { return m_MovingHitboxCollider; }

void TelegraphedSweepAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    m_MovingHitboxCollider->OnEntityCollided.Subscribe(this, &TelegraphedSweepAttackState::OnEntityCollidedWithHitBox);
}

void TelegraphedSweepAttackState::RegisterForAnimEvents()
{
    OnClipEvent("PlaySlashParticle", [this] { Replay(m_SlashParticleSystem); });
    OnClipEvent("AttackStart", [this] { _cone.FadeTo(1); });
    OnClipEvent("StartTracking", [this] {
        if (!Enemy().IsDead)
            m_MovingHitboxCollider->StartTracking();
    });
    OnClipEvent("StopTracking", [this] {
        _cone.FadeTo(0);
        m_MovingHitboxCollider->StopTracking();
    });
    OnClipEvent("AttackEnd", [this] {
        _readyToAttack = false;
        _alreadyHitPlayer = false;
        _cone.Hide();
        Tween::Delay(WhileCurrent(), 0.2f, [this] { Finish(); });
    });
}

void TelegraphedSweepAttackState::Enter()
{
    _alreadyHitPlayer = false;
    Base::Enter();
}

void TelegraphedSweepAttackState::Exit()
{
    Base::Exit();
    m_MovingHitboxCollider->StopTracking();
}

void TelegraphedSweepAttackState::OnEntityCollidedWithHitBox(Ref<Entity> entity)
{
    const auto player = entity.As<PlayerEntity>();
    if (_alreadyHitPlayer || !CanApplyDamageToPlayer(player))
        return;
    _alreadyHitPlayer = true;
    player->TakeDamageFromEntity(&Enemy(), Enemy().Damage() * m_SweepDamageMultiplier,
                                 HealthComponent::DamageType::Normal, false, {});
    AudioManager::Play(m_AttackSfx);
    player->m_ZodeFeedbacks->PlayerBigHitDamageParticle();
    DamageFeedbacks();
}

} // namespace Pelanor
