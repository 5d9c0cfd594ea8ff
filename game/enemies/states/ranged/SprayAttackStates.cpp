#include "game/enemies/states/ranged/SprayAttackStates.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/pools/ObjectPoolLibrary.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/projectiles/EnemyProjectile.h"

namespace Pelanor {

REGISTER(OctopusInkThrowAttackState, m_ProjectileDamageMultiplier, m_ProjectileSpawnPoint, m_ProjectileSpawnOrigin,
         m_ProjectilePoolKey, m_ProjectileSpeed, m_UseEvilMageProjectileHitParticle, m_TotalAngle, m_ProjectileCount,
         m_AttackCones, m_ConeScaleInDuration, m_DelayAfterConeScaleIn, m_AttackConeBlinkFadeDuration,
         m_UseRangeConditions, m_MinRange, m_MaxRange, m_TriggerChance);
REGISTER(SnailBossSlimeSprayAttackState, m_SprayDamageMultiplier, m_ProjectileSpawnPoint, m_ProjectilePoolKey,
         m_ProjectileSpeed, m_ProjectileCanvas, m_ProjectileInitialScale);
REGISTER(RadialSpikeBurstAttackState, m_TelegraphDuration, m_ExitDelay, m_SpikeCount, m_AttackCones, m_RingAngleOffset,
         m_SpikeSpawnYOffset, m_SpikeAutoDeactivateDelay, m_DamageMultiplier, m_ProjectileSpeed, m_SpikePoolKey,
         m_AttackCooldown);

namespace {

Action CrabFeedback(void (ZodeFeedbacks::*play)())
{
    const Ref<ZodeFeedbacks> feedbacks = LevelController::Instance->PlayerEntity->m_ZodeFeedbacks;
    return {feedbacks, [feedbacks, play] { ((*feedbacks).*play)(); }};
}

Ref<EnemyProjectile> TakeProjectile(Ref<ObjectPoolKey> key, Vec3 position, Quat rotation)
{
    const auto projectile = ObjectPoolLibrary::Instance->GetPooledItem<EnemyProjectile>(key);
    if (projectile)
        projectile->GetTransform()->SetPose(position, rotation);
    return projectile;
}

} // namespace

void OctopusInkThrowAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (!m_ProjectileSpawnOrigin)
        Log::Error("{} requires a Projectile Spawn Origin transform. ({})", TypeName(), Enemy().Path());
    if (m_AttackConeCanvas)
        _cone.Bind(m_AttackConeCanvas->GetTransform(), m_AttackConeCanvas);
    // The fan uses the cones that the template shows.
    for (const Ref<Transform>& cone : m_AttackCones) {
        if (!cone || !cone->GetSceneObject()->IsActiveInHierarchy())
            continue;
        _attackConeTransforms.push_back(cone);
        const auto group = cone->GetComponentInChildren<CanvasGroup>();
        _attackConeCanvasGroups.push_back(group);
        if (group)
            group->SetAlpha(0);
    }
}

void OctopusInkThrowAttackState::RegisterForAnimEvents()
{
    OnClipEvent("AttackStart", [this] { _cone.SetAlpha(1); });
    OnClipEvent("ThrowProjectile", [this] { ThrowFan(); });
    OnClipEvent("AttackEnd", [this] { Finish(); });
}

float OctopusInkThrowAttackState::DistanceToTargetEdge() const
{
    return Math::Distance(Position(), TargetPosition()) - GetCurrentTarget()->EntityRadius;
}

bool OctopusInkThrowAttackState::IsWithinAttackRange() const
{
    return m_UseRangeConditions ? HasTarget() && DistanceToTargetEdge() <= m_MaxRange : Base::IsWithinAttackRange();
}

bool OctopusInkThrowAttackState::ShouldSkipAttack() const
{
    return m_UseRangeConditions && HasTarget() &&
           (DistanceToTargetEdge() < m_MinRange || Random::Value() > m_TriggerChance);
}

void OctopusInkThrowAttackState::PlayTelegraph()
{
    _isCompleted = ShouldSkipAttack();
    if (_isCompleted)
        return;
    for (const Ref<CanvasGroup>& group : _attackConeCanvasGroups)
        if (group)
            group->SetAlpha(1);
    for (const Ref<Transform>& cone : _attackConeTransforms) {
        cone->SetLocalScale(0);
        Tween::Scale(cone, 1, m_ConeScaleInDuration)
            .SetEase(Ease::OutQuad)
            .SetDelay(m_DelayToShowAttackCone)
            .BoundTo(WhileCurrent());
    }
    EndTelegraph(BeginTelegraph().AppendInterval(m_DelayAfterConeScaleIn),
                 {this, [this] { _cone.Blink(0, m_AttackConeBlinkFadeDuration); }});
}

void OctopusInkThrowAttackState::Exit()
{
    Base::Exit();
    // The fan's cones go at once rather than fading over the next state.
    _cone.Hide();
}

void OctopusInkThrowAttackState::ThrowFan()
{
    // Without the origin that the set-up complained of, the fan has no way to face.
    if (!m_ProjectileSpawnOrigin)
        return;
    const Action onHit =
        CrabFeedback(m_UseEvilMageProjectileHitParticle ? &ZodeFeedbacks::PlayEvilMageProjectileHitParticle
                                                        : &ZodeFeedbacks::PlayOctopusInkHitParticle);
    for (int i = 0; i < m_ProjectileCount; ++i) {
        const float share =
            m_ProjectileCount == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(m_ProjectileCount - 1);
        const Quat rotation =
            m_ProjectileSpawnOrigin->Rotation() * Math::AngleAxis(m_TotalAngle * (share - 0.5f), Math::Up);
        if (const auto shot = TakeProjectile(m_ProjectilePoolKey, m_ProjectileSpawnPoint->Position(), rotation))
            shot->ThrowProjectile(&Enemy(), Enemy().Damage() * m_ProjectileDamageMultiplier, m_ProjectileSpeed, onHit);
    }
}

void SnailBossSlimeSprayAttackState::Initialize(EnemyContext& context)
{
    if (m_ProjectileCanvas)
        m_AttackConeCanvas = m_ProjectileCanvas;
    Base::Initialize(context);
}

void SnailBossSlimeSprayAttackState::RegisterForAnimEvents()
{
    OnClipEvent("AttackStart", [this] { _cone.FadeTo(1); });
    OnClipEvent("ThrowProjectile", [this] { Spray(); });
    OnClipEvent("AttackEnd", [this] { EndSpray(); });
}

void SnailBossSlimeSprayAttackState::EndSpray()
{
    _cone.FadeTo(0);
    SetAttackAsCompleted();
    _readyToAttack = false;
    _isCompleted = true;
    if (m_ProjectileCanvas)
        m_ProjectileCanvas->SetEnabled(false);
}

void SnailBossSlimeSprayAttackState::Spray()
{
    const auto slime =
        TakeProjectile(m_ProjectilePoolKey, m_ProjectileSpawnPoint->Position(), m_ProjectileSpawnPoint->Rotation());
    if (!slime)
        return;
    Tween::Scale(slime->GetTransform(), m_ProjectileInitialScale, 0.25f).From(1).SetEase(Ease::OutSine);
    slime->ThrowProjectile(&Enemy(), Enemy().Damage() * m_SprayDamageMultiplier, m_ProjectileSpeed,
                           CrabFeedback(&ZodeFeedbacks::PlaySlimeHitParticle));
}

void RadialSpikeBurstAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    LayOutConeRing();
    Enemy().DeathEvent.Subscribe(this, [this] { HideCones(); });
}

void RadialSpikeBurstAttackState::HideCones()
{
    for (AttackCone& cone : _cones)
        cone.SetAlpha(0);
}

void RadialSpikeBurstAttackState::LayOutConeRing()
{
    if (m_AttackCones.empty())
        return;
    _cones.clear();
    const int shown = std::min(m_SpikeCount, Count(m_AttackCones));
    for (int i = 0; i < Count(m_AttackCones); ++i) {
        m_AttackCones[i]->SetObjectActive(i < shown);
        if (i >= shown)
            continue;
        m_AttackCones[i]->SetLocalEuler(
            {0, 0, 360.0f / static_cast<float>(shown) * static_cast<float>(i) + m_RingAngleOffset});
        _cones.emplace_back().Bind(m_AttackCones[i], nullptr);
    }
}

void RadialSpikeBurstAttackState::RegisterForAnimEvents()
{
    OnClipEvent("StartSpikeBurst", [this] { StartSpikeBurst(); });
}

bool RadialSpikeBurstAttackState::CanTransitionTo()
{
    return Base::CanTransitionTo() && (AttackCount == 0 || Time::Now() - _lastAttackCompletedTime >= m_AttackCooldown);
}

void RadialSpikeBurstAttackState::Enter()
{
    Base::Enter();
    _burstFired = false;
    _attackSequenceComplete = false;
}

void RadialSpikeBurstAttackState::Exit()
{
    HideCones();
    Base::Exit();
    _burstFired = false;
}

void RadialSpikeBurstAttackState::OnAttackStarted()
{
    for (AttackCone& cone : _cones) {
        cone.SetAlpha(0);
        cone.FadeTo(1, m_TelegraphDuration);
    }
}

void RadialSpikeBurstAttackState::StartSpikeBurst()
{
    if (!IsAttacking || std::exchange(_burstFired, true))
        return;
    for (int i = 0; i < m_SpikeCount; ++i)
        ShootSpike(Planar::Turned(Math::Forward, 360.0f / static_cast<float>(m_SpikeCount) * static_cast<float>(i) +
                                                     m_RingAngleOffset));
    Tween::Delay(WhileCurrent(), m_ExitDelay, [this] {
        SetAttackAsCompleted();
        _attackSequenceComplete = true;
    });
}

void RadialSpikeBurstAttackState::ShootSpike(Vec3 direction)
{
    const Ref<SceneObject> object = ObjectPoolLibrary::Instance->GetPooledItem(m_SpikePoolKey);
    if (!object)
        return Log::Warning("[RadialSpikeBurstAttackState] Pool returned null.");
    const Vec3 start = Position() + Math::Up * m_SpikeSpawnYOffset + direction * 0.5f;
    object->GetTransform()->SetPose(start, Math::LookRotation(direction));
    if (const auto spike = object->GetComponent<EnemyProjectile>()) {
        spike->ThrowProjectile(&Enemy(), RoundedDamage(m_DamageMultiplier), m_ProjectileSpeed,
                               CrabFeedback(&ZodeFeedbacks::PlayOctopusInkHitParticle));
        spike->ReleaseAfter(m_SpikeAutoDeactivateDelay);
        return;
    }
    // Some other object from the pool: it is shown where the spike would be, then switched off.
    Tween::Delay(this, m_SpikeAutoDeactivateDelay, [object] {
        if (object && object->IsActiveSelf())
            object->SetActive(false);
    });
}

} // namespace Pelanor
