/*
 * Warns of and fires three attacks: a fan of ink, a single slime shot and a ring of spikes. For
 * the first two, Enter starts a sequence that shows the cones, blinks them and at last sets
 * _readyToAttack, while clip events throw and finish. The spike ring fades its cones in when the
 * attack starts and fires on one clip event, with a cooldown between visits. Projectiles come from
 * the pool and carry a callback that plays a hit effect on the player. Cone alphas are shared by
 * fades, blinks and direct writes, so the running tween is killed before another takes over.
 */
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
#include "game/enemies/states/warned/WarningSequences.h"

namespace Pelanor {

REGISTER(OctopusInkThrowAttackState, m_ProjectileDamageMultiplier, m_ProjectileSpawnPoint, m_ProjectileSpawnOrigin,
         m_ProjectilePoolKey, m_ProjectileSpeed, m_AttackConeCanvas, m_UseEvilMageProjectileHitParticle, m_TotalAngle,
         m_ProjectileCount, m_AttackCones, m_DelayToShowAttackCone, m_ConeScaleInDuration, m_DelayAfterConeScaleIn,
         m_DelayBeforeAttack, m_AttackConeBlinkFadeDuration, m_UseRangeConditions, m_MinRange, m_MaxRange,
         m_TriggerChance);
REGISTER(SnailBossSlimeSprayAttackState, m_SprayDamageMultiplier, m_AttackConeTransform, m_DelayToShowAttackCone,
         m_DelayBeforeAttack, m_ProjectileSpawnPoint, m_ProjectilePoolKey, m_ProjectileSpeed, m_ProjectileCanvas,
         m_ProjectileInitialScale);
REGISTER(RadialSpikeBurstAttackState, m_TelegraphDuration, m_ExitDelay, m_SpikeCount, m_AttackCones, m_RingAngleOffset,
         m_SpikeSpawnYOffset, m_SpikeAutoDeactivateDelay, m_DamageMultiplier, m_ProjectileSpeed, m_SpikePoolKey,
         m_AttackCooldown);

namespace {

// Packs a member function of the player's feedbacks into a callback. The feedbacks are looked up
// when the shot is made and not when it hits, so the level and its player must exist by then.
Action CrabFeedback(void (ZodeFeedbacks::*play)())
{
    const Ref<ZodeFeedbacks> feedbacks = LevelController::Instance->PlayerEntity->m_ZodeFeedbacks;
    return {feedbacks, [feedbacks, play] { ((*feedbacks).*play)(); }};
}

// Takes a projectile from the pool and places it before the caller launches it. The result may be
// null, so callers test it before use.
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
    _parentCanvasGroup = m_AttackConeCanvas ? m_AttackConeCanvas->GetComponent<CanvasGroup>() : nullptr;
    // The fan uses the cones that the template shows.
    for (const Ref<Transform>& cone : m_AttackCones) {
        if (!cone || !cone->GetSceneObject()->IsActiveInHierarchy())
            continue;
        _attackConeTransforms.push_back(cone);
        const auto group = cone->GetComponentInChildren<CanvasGroup>();
        // Pushed even when null, so that both lists keep the same length and order. Loops over the
        // groups therefore test each entry.
        _attackConeCanvasGroups.push_back(group);
        if (group)
            group->SetAlpha(0);
    }
}

void OctopusInkThrowAttackState::RegisterForAnimEvents()
{
    OnClipEvent("AttackStart", [this] {
        // The blink may have left the alpha anywhere between its ends. Stopping it and writing 1
        // keeps the cones solid while the throw plays.
        _attackConeBlinkSequence.Kill();
        if (_parentCanvasGroup)
            _parentCanvasGroup->SetAlpha(1);
    });
    OnClipEvent("ThrowProjectile", [this] { ThrowFan(); });
    OnClipEvent("AttackEnd", [this] {
        SetAttackAsCompleted();
        _isSprayAttackCompleted = true;
        HideAttackCones();
    });
}

void OctopusInkThrowAttackState::Enter()
{
    _readyToAttack = false;
    _isSprayAttackCompleted = false;
    SetAllowAttackEvenWithoutTarget(false);
    // A skipped attack is marked complete at once and starts no sequence, so no cone appears and
    // _readyToAttack stays false for this visit.
    if (ShouldSkipAttack())
        _isSprayAttackCompleted = true;
    else
        PlayAttackSequence();
    Base::Enter();
}

// Takes the target's radius off the distance between centres: 6 apart with a radius of 0.5 gives
// 5.5. It reads the target directly, so callers check HasTarget first.
float OctopusInkThrowAttackState::DistanceToTargetEdge() const
{
    return Math::Distance(Position(), TargetPosition()) - GetCurrentTarget()->EntityRadius;
}

bool OctopusInkThrowAttackState::IsWithinAttackRange() const
{
    return m_UseRangeConditions ? HasTarget() && DistanceToTargetEdge() <= m_MaxRange : Base::IsWithinAttackRange();
}

// Decides once, on entering, whether the visit is wasted. With a minimum range of 3 a target at
// 2.5 is always skipped; farther out, a chance of 0.25 skips on a draw of 0.6 and attacks on 0.1.
// Without range conditions or a target nothing is skipped.
bool OctopusInkThrowAttackState::ShouldSkipAttack() const
{
    return m_UseRangeConditions && HasTarget() &&
           (DistanceToTargetEdge() < m_MinRange || Random::Value() > m_TriggerChance);
}

void OctopusInkThrowAttackState::PlayAttackSequence()
{
    _attackConeBlinkSequence.Kill();
    _attackSequence.Kill();
    if (_parentCanvasGroup)
        _parentCanvasGroup->SetAlpha(1);
    if (m_AttackConeCanvas)
        m_AttackConeCanvas->SetEnabled(true);
    // Scale zero keeps the cones out of sight during the first delay, although their groups are
    // set to full alpha just below.
    for (const Ref<Transform>& cone : _attackConeTransforms)
        cone->SetLocalScale(0);
    for (const Ref<CanvasGroup>& group : _attackConeCanvasGroups)
        if (group)
            group->SetAlpha(1);
    _attackSequence = Sequence::Create(this)
                          .AppendInterval(m_DelayToShowAttackCone)
                          .AppendCallback(this,
                                          [this] {
                                              SetAllowAttackEvenWithoutTarget(true);
                                              // The cones grow on their own; the warning does not wait for them.
                                              for (const Ref<Transform>& cone : _attackConeTransforms)
                                                  Tween::Scale(cone, 1, m_ConeScaleInDuration).SetEase(Ease::OutQuad);
                                          })
                          .AppendInterval(m_DelayAfterConeScaleIn)
                          .AppendCallback(this, [this] { StartAttackConeBlinking(); })
                          .AppendInterval(m_DelayBeforeAttack)
                          .AppendCallback(this, [this] { _readyToAttack = true; });
}

void OctopusInkThrowAttackState::StartAttackConeBlinking()
{
    _attackConeBlinkSequence.Kill();
    if (!_parentCanvasGroup)
        return;
    // Blinks the parent group and not the single cones, so the whole fan flashes in step.
    _attackConeBlinkSequence = Warning::Blink(this, _parentCanvasGroup, 0, m_AttackConeBlinkFadeDuration);
}

void OctopusInkThrowAttackState::HideAttackCones()
{
    // A blink left running would write the alpha again and bring the cones back.
    _attackConeBlinkSequence.Kill();
    if (_parentCanvasGroup)
        _parentCanvasGroup->SetAlpha(0);
    if (m_AttackConeCanvas)
        m_AttackConeCanvas->SetEnabled(false);
}

void OctopusInkThrowAttackState::Exit()
{
    Base::Exit();
    // The sequence is bound to the state object, not to the visit, so it has to be killed by hand.
    // Its last callback could otherwise set _readyToAttack after the state is left.
    _attackSequence.Kill();
    HideAttackCones();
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
        // Spreads the shots evenly with one on each edge: 5 shots over 60 degrees go at -30, -15,
        // 0, 15 and 30. A single shot goes straight ahead, which also avoids dividing by zero.
        const float angle =
            m_ProjectileCount == 1
                ? 0
                : m_TotalAngle / static_cast<float>(m_ProjectileCount - 1) * static_cast<float>(i) - m_TotalAngle / 2;
        // The facing comes from the origin and the position from the spawn point, so the two
        // transforms can be placed independently.
        const Quat rotation = m_ProjectileSpawnOrigin->Rotation() * Math::AngleAxis(angle, Math::Up);
        if (const auto shot = TakeProjectile(m_ProjectilePoolKey, m_ProjectileSpawnPoint->Position(), rotation))
            shot->ThrowProjectile(&Enemy(), Enemy().Damage() * m_ProjectileDamageMultiplier, m_ProjectileSpeed, onHit);
    }
}

void SnailBossSlimeSprayAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _attackConeCanvasGroup =
        m_AttackConeTransform ? m_AttackConeTransform->GetComponentInChildren<CanvasGroup>() : nullptr;
}

void SnailBossSlimeSprayAttackState::RegisterForAnimEvents()
{
    // Only while current: the queen's other attacks may raise the same names, and must not throw slime or hide this
    // cone.
    OnClipEvent("AttackStart", [this] { FadeAttackCone(1); });
    OnClipEvent("ThrowProjectile", [this] { Spray(); });
    OnClipEvent("AttackEnd", [this] {
        FadeAttackCone(0);
        SetAttackAsCompleted();
        _isSprayAttackCompleted = true;
        if (m_ProjectileCanvas)
            m_ProjectileCanvas->SetEnabled(false);
    });
}

// Resets the flags before the sequence starts, so that the results of the last visit cannot count
// for this one.
void SnailBossSlimeSprayAttackState::Enter()
{
    _readyToAttack = false;
    _isSprayAttackCompleted = false;
    SetAllowAttackEvenWithoutTarget(false);
    PlayAttackSequence();
    Base::Enter();
}

void SnailBossSlimeSprayAttackState::PlayAttackSequence()
{
    Warning::ShowConeFromNothing(m_ProjectileCanvas, _attackConeCanvasGroup, m_AttackConeTransform);
    // Bound to the visit: a warning still running after the state is left would blink the cone back up.
    Sequence sequence =
        Sequence::Create(WhileCurrent()).AppendInterval(m_DelayToShowAttackCone).AppendCallback(this, [this] {
            SetAllowAttackEvenWithoutTarget(true);
        });
    // Without a cone the sequence simply runs on to the later steps, so the attack still becomes
    // ready.
    if (m_AttackConeTransform)
        sequence.Append(Warning::GrowCone(m_AttackConeTransform));
    // The growth is appended to the sequence, so the blink waits for it to end, unlike in the
    // octopus attack, where the cones grow alongside.
    sequence.AppendCallback(this, [this] { StartAttackConeBlinking(); })
        .AppendInterval(m_DelayBeforeAttack)
        .AppendCallback(this, [this] { _readyToAttack = true; });
}

void SnailBossSlimeSprayAttackState::StartAttackConeBlinking()
{
    _attackConeBlinkSequence.Kill();
    if (!_attackConeCanvasGroup)
        return;
    _attackConeBlinkSequence = Warning::Blink(this, _attackConeCanvasGroup, 0, 0.25f);
}

// Stops both tweens that may be writing this alpha before starting a new one; the blink and a fade
// would otherwise pull it in different directions.
void SnailBossSlimeSprayAttackState::FadeAttackCone(float alpha)
{
    _attackConeBlinkSequence.Kill();
    _attackConeFade.Kill();
    if (_attackConeCanvasGroup)
        _attackConeFade = Tween::Fade(_attackConeCanvasGroup, alpha, 0.2f);
}

void SnailBossSlimeSprayAttackState::Exit()
{
    Base::Exit();
    // Covers an exit before AttackEnd, when the cone may still be showing or blinking.
    FadeAttackCone(0);
}

void SnailBossSlimeSprayAttackState::Spray()
{
    const auto slime =
        TakeProjectile(m_ProjectilePoolKey, m_ProjectileSpawnPoint->Position(), m_ProjectileSpawnPoint->Rotation());
    if (!slime)
        return;
    // The scale runs from 1 to m_ProjectileInitialScale within a quarter of a second. Starting
    // from a fixed value clears whatever scale the pooled object kept from its last use.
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

// Serves both Exit and the enemy's death. The fade is killed first, as it would otherwise raise
// the alpha again after it is set to 0.
void RadialSpikeBurstAttackState::HideCones()
{
    for (const Ref<CanvasGroup>& cone : _cones) {
        Tween::KillOf(cone);
        cone->SetAlpha(0);
    }
}

// Turns the cones into an even ring, hidden until the attack starts. At most m_SpikeCount of them
// are used: 8 spikes with 10 cones show 8, each 45 degrees from the next, and the other two stay
// off. The step comes from the cones shown, while StartSpikeBurst divides the circle by
// m_SpikeCount.
void RadialSpikeBurstAttackState::LayOutConeRing()
{
    if (m_AttackCones.empty())
        return;
    _cones.clear();
    for (const Ref<Transform>& cone : m_AttackCones)
        cone->SetObjectActive(false);
    const int shown = std::min(m_SpikeCount, Count(m_AttackCones));
    if (shown < 1)
        return;
    const float step = shown >= 2 ? 360.0f / static_cast<float>(shown) : 0;
    for (int i = 0; i < shown; ++i) {
        m_AttackCones[i]->SetObjectActive(true);
        m_AttackCones[i]->SetLocalEuler({0, 0, step * static_cast<float>(i) + m_RingAngleOffset});
        // A cone without a canvas group is still placed and switched on, but it is not in _cones,
        // so the fades pass it by.
        if (const auto group = m_AttackCones[i]->GetComponentInChildren<CanvasGroup>()) {
            group->SetAlpha(0);
            _cones.push_back(group);
        }
    }
}

void RadialSpikeBurstAttackState::RegisterForAnimEvents()
{
    OnClipEvent("StartSpikeBurst", [this] { StartSpikeBurst(); });
}

bool RadialSpikeBurstAttackState::CanTransitionTo()
{
    // The first attack need not wait, as there is no completion time to count from. After that,
    // with a cooldown of 5 s and an attack completed at 20, the state may be entered again from
    // 25.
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

// Fades the ring in over the telegraph time. Each cone starts again from 0, so a fade cut short
// does not give the next warning a head start.
void RadialSpikeBurstAttackState::OnAttackStarted()
{
    for (const Ref<CanvasGroup>& cone : _cones) {
        Tween::KillOf(cone);
        cone->SetAlpha(0);
        Tween::Fade(cone, 1, m_TelegraphDuration);
    }
}

void RadialSpikeBurstAttackState::StartSpikeBurst()
{
    // IsAttacking is tested first, so an event that comes too early does not use up the one burst
    // of this visit.
    if (!IsAttacking || std::exchange(_burstFired, true))
        return;
    // Directions start at the world's forward axis plus the offset, not at the enemy's facing: 6
    // spikes and an offset of 10 go at 10, 70, 130 and so on. With no spikes the loop does not
    // run, so the division by the count is never reached.
    for (int i = 0; i < m_SpikeCount; ++i)
        ShootSpike(Planar::Turned(Math::Forward, 360.0f / static_cast<float>(m_SpikeCount) * static_cast<float>(i) +
                                                     m_RingAngleOffset));
    Tween::Delay(&Enemy(), m_ExitDelay, [this] {
        SetAttackAsCompleted();
        _attackSequenceComplete = true;
    });
}

void RadialSpikeBurstAttackState::ShootSpike(Vec3 direction)
{
    const Ref<SceneObject> object = ObjectPoolLibrary::Instance->GetPooledItem(m_SpikePoolKey);
    if (!object)
        return Log::Warning("[RadialSpikeBurstAttackState] Pool returned null.");
    // Starts half a unit out along its own path, so the spikes begin on a small circle and not all
    // in one point.
    const Vec3 start = Position() + Math::Up * m_SpikeSpawnYOffset + direction * 0.5f;
    object->GetTransform()->SetPose(start, Math::LookRotation(direction));
    if (const auto spike = object->GetComponent<EnemyProjectile>()) {
        spike->ThrowProjectile(&Enemy(), RoundedDamage(m_DamageMultiplier), m_ProjectileSpeed,
                               CrabFeedback(&ZodeFeedbacks::PlayOctopusInkHitParticle));
        // Timed by the spike itself and handed back to its pool, so that one outliving the enemy still goes.
        spike->ReleaseAfter(m_SpikeAutoDeactivateDelay);
        return;
    }
    // Some other object from the pool: it is shown where the spike would be, then switched off.
    Tween::Delay(&Enemy(), m_SpikeAutoDeactivateDelay, [object] {
        // By the time the delay ends the object may be gone or already switched off, so both are
        // tested before it is touched.
        if (object && object->IsActiveSelf())
            object->SetActive(false);
    });
}

} // namespace Pelanor
