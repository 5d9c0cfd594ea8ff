/*
 * Lets a hurt fish dive, travel under the sand out of the crab's reach and come up elsewhere. A
 * hit merely leaves a request; CanTransitionTo later looks for a destination, and the state is
 * entered with a path already prepared. From there the phases run from burrowing through
 * travelling and surfacing to complete, and a trip that fails goes straight to surfacing. The
 * presentation moves the model and reports back through two flags that Update polls. Protection
 * goes on at entry and must come off again, either after surfacing or in Exit.
 */
#include "game/enemies/states/burrow/Sandfish.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/Planar.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

REGISTER(SandfishBurrowPresentation, m_ModelRoot, m_MovingSandParticles, m_BurrowParticles, m_EmergeParticles,
         m_SinkDepth, m_BurrowDuration, m_EmergeDuration, m_BurrowEase, m_EmergeEase);
REGISTER(SandfishUndergroundFleeState, m_PreBurrowDelay, m_PostEmergeCooldown, m_FailedBurrowRetryDelay,
         m_MinRelocationDistance, m_DestinationSearchAttempts, m_DestinationSampleRadius, m_StuckTimeout,
         m_TravelTimeoutBuffer, m_MinProgressDistance);

namespace {

// Stands in for a setting left at zero or below: a retry delay of 0 with a fallback of 0.5 gives
// 0.5.
template<class T>
T PositiveOr(T value, T fallback)
{
    return value > 0 ? value : fallback;
}

void Burst(Ref<ParticleSystem> effect)
{
    if (!effect)
        return;
    // In world space the grains stay where they burst out while the fish moves on.
    effect->WorldSpace = true;
    effect->Restart();
}

} // namespace

void SandfishBurrowPresentation::OnCreate() { CacheSurfacePosition(); }

void SandfishBurrowPresentation::CacheSurfacePosition()
{
    // The position is taken once. Later calls can come while the model is sunk, and reading it
    // then would make the sunk place the new surface. Without a model the flag is not set.
    if (!m_ModelRoot || std::exchange(_hasCachedSurfacePosition, true))
        return;
    _surfaceLocalPosition = m_ModelRoot->LocalPosition();
}

void SandfishBurrowPresentation::MoveModel(float depth, float seconds, Ease ease, bool& done)
{
    // Without a model the move counts as done at once, or the state would wait for a tween that
    // never runs. The tween keeps a reference to the flag, so it has to be a member and not a
    // local of the caller.
    done = !m_ModelRoot;
    if (m_ModelRoot)
        _modelTween = Tween::LocalMove(m_ModelRoot, _surfaceLocalPosition + Math::Down * depth, std::max(seconds, 0.0f))
                          .SetEase(ease)
                          .OnComplete(this, [&done] { done = true; });
}

void SandfishBurrowPresentation::BeginBurrow()
{
    CacheSurfacePosition();
    // Stopped first, so that an earlier move cannot report completion into flags that now belong
    // to this dive.
    _modelTween.Kill();
    IsBurrowComplete = false;
    IsSurfaceComplete = false;
    Burst(m_BurrowParticles);
    if (m_MovingSandParticles)
        m_MovingSandParticles->Restart();
    MoveModel(std::abs(m_SinkDepth), m_BurrowDuration, m_BurrowEase, IsBurrowComplete);
}

void SandfishBurrowPresentation::BeginSurface()
{
    CacheSurfacePosition();
    _modelTween.Kill();
    // Surfacing may begin before the model is fully down; the dive then counts as over.
    IsBurrowComplete = true;
    IsSurfaceComplete = false;
    if (m_MovingSandParticles)
        m_MovingSandParticles->StopAndClear();
    Burst(m_EmergeParticles);
    MoveModel(0, m_EmergeDuration, m_EmergeEase, IsSurfaceComplete);
}

void SandfishBurrowPresentation::ResetImmediately()
{
    // A running tween would carry the model off again after it was put back.
    _modelTween.Kill();
    CacheSurfacePosition();
    if (m_ModelRoot)
        m_ModelRoot->SetLocalPosition(_surfaceLocalPosition);
    for (const auto& effect : {m_MovingSandParticles, m_BurrowParticles, m_EmergeParticles})
        if (effect)
            effect->StopAndClear();
    IsBurrowComplete = false;
    IsSurfaceComplete = true;
}

void SandfishUndergroundFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _presentation = Enemy().GetComponent<SandfishBurrowPresentation>();
    _bodyColliders = Enemy().GetComponents<Collider>();
    // Kept at the same length as the colliders, since the two lists are matched by index.
    _bodyColliderEnabledStates.assign(_bodyColliders.size(), false);
    // Subscribed for the enemy and not per visit, because the hit that asks for a dive comes while
    // another state is active.
    Enemy().m_Health->DamageEvent.Subscribe(this, &SandfishUndergroundFleeState::OnDamageReceived);
    Enemy().OnSpawned.Subscribe(this, &SandfishUndergroundFleeState::OnSpawned);
}

void SandfishUndergroundFleeState::OnSpawned()
{
    _hasPendingBurrow = false;
    _nextBurrowAllowedTime = 0;
    // If the fish respawns in the middle of a flight, the Exit that follows belongs to the old
    // life and must not start a cooldown in the new one.
    _skipCooldownOnNextExit = IsActive;
    DropPreparedDestination();
}

void SandfishUndergroundFleeState::SetProtection(bool on)
{
    Enemy().SetCanBeAttacked(!on);
    Enemy().SetHealthBarVisibilitySuppressed(on);
    Enemy().SetStunAsDisabledTemporarily(on);
    if (on) {
        RemoveFromPlayerTargeting();
        // Saved once, so a second dive before the colliders come back keeps the flags of the first.
        if (std::exchange(_hasDisabledBodyColliders, true))
            return;
        for (size_t i = 0; i < _bodyColliders.size(); ++i) {
            // A collider that was already off is remembered as off, so restoring the flags does
            // not switch it on.
            _bodyColliderEnabledStates[i] = _bodyColliders[i] && _bodyColliders[i]->IsEnabled();
            if (_bodyColliders[i])
                _bodyColliders[i]->SetEnabled(false);
        }
        return;
    }
    // Exit calls this even when surfacing has already lifted the protection. The second call stops
    // here and leaves alone any collider changed since.
    if (!std::exchange(_hasDisabledBodyColliders, false))
        return;
    for (size_t i = 0; i < _bodyColliders.size(); ++i)
        if (_bodyColliders[i])
            _bodyColliders[i]->SetEnabled(_bodyColliderEnabledStates[i]);
}

void SandfishUndergroundFleeState::RemoveFromPlayerTargeting()
{
    // A level being unloaded may have taken its controller, and the crab's targeting, with it.
    const Ref<LevelController> level = LevelController::Instance;
    const Ref<PlayerAttackController> attack = level ? level->PlayerAttackController : nullptr;
    if (!attack)
        return;
    const Ref<EnemyEntity> enemy = &Enemy();
    // The crab may hold the fish as its current target and in two lists; it is taken out of each
    // so that no attack goes on against a fish under the sand.
    if (attack->CurrentTarget == enemy)
        attack->SetCurrentTarget(nullptr);
    enemy->IsGettingAttacked = false;
    std::erase(attack->EnemyTargets, enemy);
    std::erase(attack->EnemyTargetsInAttackCone, enemy);
}

void SandfishUndergroundFleeState::OnDamageReceived(int amount, HealthComponent::DamageType)
{
    // Hits during the cooldown are dropped, not saved up. The same test keeps further hits from
    // putting off a dive: with a delay of 0.5, a hit at 10 allows it at 10.5, and another at 10.3
    // changes nothing.
    if (amount < 1 || IsActive || Time::Now() < _nextBurrowAllowedTime)
        return;
    _hasPendingBurrow = true;
    _nextBurrowAllowedTime = Time::Now() + std::max(m_PreBurrowDelay, 0.0f);
    // A path worked out for an earlier request may start from where the fish no longer is.
    DropPreparedDestination();
}

bool SandfishUndergroundFleeState::CanTransitionTo()
{
    if (!m_CanFlee || !_hasPendingBurrow || Time::Now() < _nextBurrowAllowedTime)
        return false;
    // Asking has a side effect: it searches for a destination, and a found one is kept for Enter.
    if (_hasPreparedDestination || PrepareDestination())
        return true;
    // The search tries many paths, so after a failure it rests a while. The request itself stays
    // pending.
    _nextBurrowAllowedTime = Time::Now() + PositiveOr(m_FailedBurrowRetryDelay, 0.5f);
    return false;
}

bool SandfishUndergroundFleeState::PrepareDestination()
{
    if (!CanNavigate())
        return false;
    // Straight away from the crab; from nearly on top of it, or without one, back the way it faces.
    const Vec3 away = Planar::Direction(HasTarget() ? TargetPosition() : Position(), Position(), -Body().Forward());
    const float least = PositiveOr(m_MinRelocationDistance, 3.0f);
    // The two ends of m_Distance may come in either order, and neither bound falls below the
    // minimum relocation distance.
    const float longest = std::max({least, m_Distance.x, m_Distance.y});
    const float shortest = std::max(least, std::min(m_Distance.x, m_Distance.y));
    const float last = std::max(least, 0.5f);
    const int attempts = PositiveOr(m_DestinationSearchAttempts, 12);
    const auto gaps = static_cast<float>(std::max(attempts - 1, 1));
    // The tries fan out to either side in turn, and ask for less and less.
    for (int i = 0; i < attempts; ++i) {
        // A single attempt uses the easiest demand at once, as there is no later try to relax it.
        const float t = attempts == 1 ? 1 : static_cast<float>(i) / gaps;
        // Gives 0, 1, -1, 2, -2 and so on. Five attempts over a range of 180 turn by 0, 45, -45,
        // 90 and -90 degrees.
        const int steps = (i + 1) / 2 * (i % 2 == 1 ? 1 : -1);
        const Vec3 direction =
            Planar::Turned(away, static_cast<float>(steps) * Math::Clamp(m_AngleRange, 0, 360) / gaps);
        // With a minimum of 3 and distances of 4 to 8, the first try aims 8 away and accepts 4.
        // The middle one of five aims 5.5 away and accepts 3.5, and the last one aims for 3 and
        // needs 3.
        if (TryDestination(Position() + direction * Math::Lerp(longest, last, t), Math::Lerp(shortest, last, t)))
            return true;
    }
    return false;
}

bool SandfishUndergroundFleeState::TryDestination(Vec3 goal, float requiredDistance)
{
    // The reachable point can lie well short of the goal, so its distance is measured anew.
    const Vec3 end = Enemy().FarthestReachablePoint(goal, PositiveOr(m_DestinationSampleRadius, 1.0f));
    // The margin keeps a point found at exactly the required distance from failing on rounding.
    if (Planar::Distance(Position(), end) < requiredDistance - Planar::Least || !IsInsideZone(end))
        return false;
    _preparedPath = Enemy().m_Agent->FindPath(end);
    const auto& corners = _preparedPath.corners;
    // The first corner is the start of the path and is not tested; the others must lie in the
    // zone, so that the trip does not cut across the outside. The test for an empty list also
    // keeps the step past the first corner valid.
    if (_preparedPath.status != NavPathStatus::Complete || corners.empty() ||
        !std::all_of(corners.begin() + 1, corners.end(), [this](Vec3 corner) { return IsInsideZone(corner); }))
        return false;
    // A failed try also leaves its path behind, so the path counts just when this flag is set.
    _hasPreparedDestination = true;
    _preparedDestination = end;
    return true;
}

bool SandfishUndergroundFleeState::IsInsideZone(Vec3 point) const
{
    const Ref<EnemySpawnZone> zone = Context->PreyZone;
    // Without a zone no point is inside, so no destination is found and the fish does not dive.
    if (!zone)
        return false;
    // Measured in the zone's own space, so a turned zone works too. The size's y runs along local
    // z: a size of 10 by 6 takes in x between -5 and 5 and z between -3 and 3, edges excluded.
    const Vec3 local = zone->GetTransform()->InverseTransformPoint(point);
    const Vec2 size = zone->Size();
    return std::abs(local.x) < size.x / 2 && std::abs(local.z) < size.y / 2;
}

void SandfishUndergroundFleeState::DropPreparedDestination()
{
    _hasPreparedDestination = false;
    _preparedDestination = Vec3(0);
    _preparedPath.corners.clear();
}

void SandfishUndergroundFleeState::Enter()
{
    // The request is used up here; another dive needs a new hit.
    _hasPendingBurrow = false;
    ResetAttackAnimation();
    BeginFlight();
    Mover().StopMovement();
    SetProtection(true);
    _phase = BurrowPhase::Burrowing;
    if (_presentation)
        _presentation->BeginBurrow();
    else
        StartTravelling();
}

void SandfishUndergroundFleeState::Update()
{
    if (_phase == BurrowPhase::Burrowing && (!_presentation || _presentation->IsBurrowComplete)) {
        StartTravelling();
    } else if (_phase == BurrowPhase::Travelling && IsTravelOver()) {
        Surface();
    } else if (_phase == BurrowPhase::Surfacing && (!_presentation || _presentation->IsSurfaceComplete)) {
        // Protection lasts until the model is fully up, so the fish cannot be hit while it rises.
        SetProtection(false);
        _phase = BurrowPhase::Complete;
    }
}

void SandfishUndergroundFleeState::StartTravelling()
{
    // The dive heals fully even if the trip then fails and the fish comes up where it went down.
    Enemy().m_Health->SetHealthToMaximum();
    _phase = BurrowPhase::Travelling;
    // Time has passed since the path was prepared, so navigation is checked again.
    if (!_hasPreparedDestination || !CanNavigate())
        return Surface();
    Enemy().m_Agent->IsStopped = false;
    if (!Enemy().m_Agent->SetPath(_preparedPath))
        return Surface();
    _destination = _preparedDestination;
    _travelStartedTime = _lastProgressTime = Time::Now();
    _lastProgressPosition = Position();
    const float seconds = _preparedPath.Length() / Planar::Safe(Enemy().m_Agent->Speed);
    // A path of 12 at a speed of 4 takes 3 seconds; a buffer of 1 makes the limit 4. Very short
    // trips still get at least half a second.
    _travelTimeout = std::max(0.5f, seconds + PositiveOr(m_TravelTimeoutBuffer, 1.0f));
}

bool SandfishUndergroundFleeState::IsTravelOver()
{
    if (!CanNavigate())
        return true;
    const NavAgent& agent = *Enemy().m_Agent;
    const bool holdsPath = agent.HasPath() && agent.PathStatus() == NavPathStatus::Complete;
    // A path still being computed is no reason to stop; a lost or incomplete one is.
    if ((!agent.IsPathPending() && !holdsPath) || Mover().AlmostReachedDestination())
        return true;
    // Progress is measured from the last noted place, not from frame to frame, so slow movement
    // adds up. With the fallbacks, the fish counts as stuck if it gets less than 0.1 away from
    // there in 0.75 seconds.
    if (Math::Distance(Position(), _lastProgressPosition) >= PositiveOr(m_MinProgressDistance, 0.1f)) {
        _lastProgressPosition = Position();
        _lastProgressTime = Time::Now();
    }
    return Time::Now() - _travelStartedTime >= _travelTimeout ||
           Time::Now() - _lastProgressTime >= PositiveOr(m_StuckTimeout, 0.75f);
}

void SandfishUndergroundFleeState::Surface()
{
    // A repeated call must not restart the rise or reopen a finished flight.
    if (_phase == BurrowPhase::Surfacing || _phase == BurrowPhase::Complete)
        return;
    _phase = BurrowPhase::Surfacing;
    ResetAttackAnimation();
    Mover().StopMovement();
    if (_presentation)
        return _presentation->BeginSurface();
    SetProtection(false);
    _phase = BurrowPhase::Complete;
}

void SandfishUndergroundFleeState::Exit()
{
    Base::Exit();
    // The state can be left in any phase, so Exit undoes the whole dive itself: protection off,
    // model back at the surface, effects cleared.
    SetProtection(false);
    if (_presentation)
        _presentation->ResetImmediately();
    ResetAttackAnimation();
    _nextBurrowAllowedTime =
        std::exchange(_skipCooldownOnNextExit, false) ? 0 : Time::Now() + std::max(m_PostEmergeCooldown, 0.0f);
    DropPreparedDestination();
    _phase = BurrowPhase::None;
}

void SandfishUndergroundFleeState::ResetAttackAnimation() const
{
    const Ref<Animator> animator = Enemy().m_Animator;
    // An inactive animator is left alone.
    if (!animator || !animator->IsActiveAndEnabled())
        return;
    // Clears it whether the controller has it as a trigger or as a bool.
    animator->ResetTrigger(AttackHash);
    if (!animator->HasState(IdleStateHash))
        return;
    animator->Play(IdleStateHash);
    // Advancing by zero applies the idle pose at once without moving the clip on, so no frame of
    // the old attack pose remains.
    animator->Advance(0);
}

} // namespace Pelanor
