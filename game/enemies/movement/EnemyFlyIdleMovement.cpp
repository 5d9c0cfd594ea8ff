/*
 * Carries an enemy through the air with tweens while its navigation agent is suspended, and gives
 * it back to the agent on landing. A move picks a goal on the navigation mesh, sets
 * ConsideredMoving and IsFlying, and builds a sequence in _moveSequence; CompleteMove then clears
 * ConsideredMoving and runs the callback. FlyToPosition and HoverToPosition yield to a running
 * move, while ChaseHoverToPosition and Land can replace one. Update does not move the body: it
 * keeps the shadow, the entity's flying flag and the rest timer up to date. Speed changes reach a
 * running move through the time scale of its tweens.
 */
#include "game/enemies/movement/EnemyFlyIdleMovement.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/tween/Ease.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/Planar.h"

namespace Pelanor {

REGISTER(EnemyFlyIdleMovement, m_Shadow, m_MeshToMove, m_ProjectShadowDuringFlight, m_HasMove, m_MoveAnimatorFloat,
         m_FlyingAnimatorBool, m_FlyingEntityHeightThreshold);

void EnemyFlyIdleMovement::OnCreate()
{
    Base::OnCreate();
    _animator = _enemyEntity ? _enemyEntity->m_Animator : nullptr;
    _airborneShadow = EnemyAirborneShadow(m_Shadow);
    // Read the shadow's scale and the model's height before a state's first stop can restore them.
    _airborneShadow.Initialize(m_MeshToMove);
    _meshInitialLocalY = m_MeshToMove ? m_MeshToMove->LocalPosition().y : 0;
}

void EnemyFlyIdleMovement::Start()
{
    if (m_ProjectShadowDuringFlight && m_MeshToMove)
        _airborneShadow.Reset(m_MeshToMove);
}

void EnemyFlyIdleMovement::OnEnable()
{
    Base::OnEnable();
    if (_enemyEntity) {
        // Dropping the handler first means a repeated enable cannot leave it subscribed twice.
        _enemyEntity->DeathEvent.Unsubscribe(this, &EnemyFlyIdleMovement::OnDeath);
        _enemyEntity->DeathEvent.Subscribe(this, &EnemyFlyIdleMovement::OnDeath);
    }
    // Comes after the base hook, which sets SpeedScale back to 1, so the agent's speed is worked
    // out without an old slowdown.
    ResetMoveSpeedToNormal();
    ConsideredMoving = false;
    _isShadowVisibilitySuppressed = false;
    IsFlying = false;
    SetFlyingBool(false);
    // The entity's own setting, which counts whenever the enemy is neither flying nor moving.
    // OnDisable, OnDeath and StopFlyIdleMove write it back, so a later enable does not pick up a
    // value left by a flight.
    _initialFlyingEntityState = _enemyEntity && _enemyEntity->m_IsFlyingEntity;
    if (_enemyEntity)
        _enemyEntity->m_IsFlyingEntity = _initialFlyingEntityState;
}

void EnemyFlyIdleMovement::OnDisable()
{
    if (_enemyEntity)
        _enemyEntity->DeathEvent.Unsubscribe(this, &EnemyFlyIdleMovement::OnDeath);
    KillActiveTweens();
    if (_enemyEntity)
        _enemyEntity->m_IsFlyingEntity = _initialFlyingEntityState;
    SetFlyingBool(false);
    ResetMoveSpeedToNormal();
}

void EnemyFlyIdleMovement::OnDeath()
{
    KillActiveTweens();
    HideShadow();
    IsFlying = false;
    ConsideredMoving = false;
    _isMovingUp = false;
    SetFlyingBool(false);
    _enemyEntity->m_IsFlyingEntity = _initialFlyingEntityState;
}

void EnemyFlyIdleMovement::Update()
{
    if (!_enemyEntity || _enemyEntity->IsDead)
        return HideShadow();
    ProcessShadow();
    UpdateFlyingEntityState();
    // CompleteMove starts this timer and CanMoveNow waits for it. It does not run down once the
    // entity is dead.
    if (_restTimer > 0)
        _restTimer -= Time::Delta();
}

void EnemyFlyIdleMovement::ProcessShadow()
{
    if (!_airborneShadow.HasShadow())
        return;
    if (_isShadowVisibilitySuppressed)
        return HideShadow();
    // At rest the shadow is shown in either mode. Aloft it is projected if
    // m_ProjectShadowDuringFlight is set, and hidden if not.
    const bool resting = !IsFlying && !ConsideredMoving;
    if (!m_ProjectShadowDuringFlight || resting)
        _airborneShadow.SetVisible(resting || m_ProjectShadowDuringFlight);
    else
        _airborneShadow.Project(GetTransform()->Position());
}

void EnemyFlyIdleMovement::PrepareShadow(float height, bool wasAloft)
{
    if (!m_ProjectShadowDuringFlight)
        return HideShadow();
    _airborneShadow.SetVisible(true);
    // Measured from the air, the ground would lie at the body's height and the shadow would fly along with it.
    if (!wasAloft)
        _airborneShadow.Prepare(GetTransform()->Position().y, height);
}

void EnemyFlyIdleMovement::SetShadowVisibility(bool isVisible)
{
    // The flag outlasts this call: ProcessShadow hides the shadow on each update until the flag is
    // cleared here or by OnEnable.
    _isShadowVisibilitySuppressed = !isVisible;
    if (isVisible)
        ResetShadow();
    else
        HideShadow();
}

void EnemyFlyIdleMovement::ResetShadow()
{
    if (m_ProjectShadowDuringFlight)
        _airborneShadow.Reset(m_MeshToMove);
    else
        _airborneShadow.SetVisible(true);
}

void EnemyFlyIdleMovement::UpdateFlyingEntityState()
{
    if (!_enemyEntity)
        return;
    bool flying = _initialFlyingEntityState;
    // Aloft, height alone decides, even for an entity that counts as flying at rest. With a
    // threshold of 1.5 and a starting height of 10, a body at 11 is still grounded and one at 11.5
    // is flying. A threshold of 0 or less makes it flying at once.
    if (IsFlying || ConsideredMoving)
        flying = m_FlyingEntityHeightThreshold <= 0 || GetHeightAboveInitialPosition() >= m_FlyingEntityHeightThreshold;
    _enemyEntity->m_IsFlyingEntity = flying;
}

float EnemyFlyIdleMovement::GetHeightAboveInitialPosition() const
{
    if (!_enemyEntity)
        return 0;
    // Measured from where the entity began, not from the ground below it; anything lower counts as
    // 0.
    return std::max(GetTransform()->Position().y - _enemyEntity->InitialPosition.y, 0.0f);
}

void EnemyFlyIdleMovement::SetSpeed(float speed)
{
    // Kept without SpeedScale. The base gives the agent the scaled speed, and a running move is
    // sped up or slowed down through its time scale.
    _moveSpeed = speed;
    Base::SetSpeed(speed);
    ApplyActiveTweenSpeed();
}

void EnemyFlyIdleMovement::ApplyActiveTweenSpeed()
{
    // Durations are fixed when a move is built, so a later change of speed is applied as a ratio.
    // A move built at speed 2 plays at 1.5 times its pace once the speed is 3 and SpeedScale is 1.
    const float factor = SpeedScale * std::max(_moveSpeed, 0.01f) / std::max(_activeTweenMoveSpeed, 0.01f);
    _moveSequence.SetTimeScale(factor);
    _rotationTween.SetTimeScale(factor);
}

void EnemyFlyIdleMovement::SlowdownInternal()
{
    // Setting the same speed again makes the base work out the agent's speed with the new
    // SpeedScale.
    SetSpeed(_moveSpeed);
    _moveSequence.SetTimeScale(SpeedScale);
    _rotationTween.SetTimeScale(SpeedScale);
}

void EnemyFlyIdleMovement::ResetMoveSpeedToNormal()
{
    // Without an entity or its data the last speed stays in force.
    if (_enemyEntity && _enemyEntity->m_EnemyData)
        SetSpeed(_enemyEntity->m_EnemyData->m_NormalSpeed);
}

void EnemyFlyIdleMovement::SetMoveFloat(float value) const
{
    if (m_HasMove && _animator && !m_MoveAnimatorFloat.empty())
        _animator->SetFloat(m_MoveAnimatorFloat, value);
}

void EnemyFlyIdleMovement::SetFlyingBool(bool value) const
{
    if (_animator && !m_FlyingAnimatorBool.empty())
        _animator->SetBool(m_FlyingAnimatorBool, value);
}

bool EnemyFlyIdleMovement::TrySampleNavMeshPosition(Vec3 position, Vec3& sampledPosition) const
{
    // Written before any check, so the caller has a usable point even when the result is false.
    sampledPosition = position;
    if (!_navMeshAgent)
        return false;
    const auto sampled = Navigation::Sample(position, LandingNavMeshSampleDistance, _enemyEntity->Areas());
    if (!sampled)
        return false;
    sampledPosition = *sampled;
    return true;
}

Vec3 EnemyFlyIdleMovement::GetNavMeshDestination(Vec3 destination) const
{
    if (!_navMeshAgent)
        return destination;
    // Tries the farthest reachable point, then the body's own position, then the entity's starting
    // position, and takes the first with mesh near it. If none has, the reachable point is
    // returned unsampled, so the result is not certain to lie on the mesh.
    const Vec3 reached = _enemyEntity->FarthestReachablePoint(destination, LandingNavMeshSampleDistance);
    Vec3 sampled;
    for (const Vec3 point : {reached, GetTransform()->Position(), _enemyEntity->InitialPosition})
        if (TrySampleNavMeshPosition(point, sampled))
            return sampled;
    return reached;
}

float EnemyFlyIdleMovement::GetHorizontalDuration(Vec3 startPosition, Vec3 destination) const
{
    // Six units at speed 3 take 2 seconds. The floor of 0.01 keeps a tween from getting no length
    // when the body is already there.
    return std::max(Planar::Distance(startPosition, destination) / GetSafeSpeed(_moveSpeed), 0.01f);
}

float EnemyFlyIdleMovement::GetVerticalDuration(float startY, float destinationY) const
{
    return std::max(std::abs(destinationY - startY) / GetSafeSpeed(_moveSpeed), 0.01f);
}

Vec3 EnemyFlyIdleMovement::GetHoverDestination(Vec3 destination, float hoverHeight) const
{
    // The floor keeps the hover point just above the goal even for a height of zero or less.
    return destination + Math::Up * std::max(hoverHeight, 0.01f);
}

float EnemyFlyIdleMovement::GetEarlyTurnDuration(float movementDuration) const
{
    // The turn should be over early in the move. With a turn duration of 0.5, a move of 2 seconds
    // turns in 0.3, and one of 4 seconds in 0.5, since 15 percent of it would be 0.6.
    return std::max(std::min(_turnDuration, TurnCompletionTravelPercent * movementDuration), 0.01f);
}

float EnemyFlyIdleMovement::GetForwardFlightAnimationStart(float verticalDuration) const
{
    return std::max(ForwardFlightAnimationStartPercent * verticalDuration, 0.01f);
}

void EnemyFlyIdleMovement::WarpToNavMesh(Vec3 fallbackPosition)
{
    if (_navMeshAgent)
        _navMeshAgent->Warp(GetNavMeshDestination(fallbackPosition));
}

void EnemyFlyIdleMovement::ResetMeshHeight()
{
    // Changes the model's local height only, back to the value read in OnCreate.
    if (m_MeshToMove)
        m_MeshToMove->SetLocalPosition(Planar::AtHeight(m_MeshToMove->LocalPosition(), _meshInitialLocalY));
}

void EnemyFlyIdleMovement::KillActiveTweens()
{
    // Reaches further than the two handles: tweens on the body and on the model are ended too,
    // whoever started them.
    _rotationTween.Kill();
    _moveSequence.Kill();
    Tween::KillOf(GetTransform());
    if (m_MeshToMove)
        Tween::KillOf(m_MeshToMove);
}

void EnemyFlyIdleMovement::TurnTowards(Vec3 destination)
{
    const Ref<Transform> body = GetTransform();
    _rotationTween.Kill();
    const Vec3 offset = Math::Flat(destination - body->Position());
    // Closer than about 0.03 units there is no dependable direction to look in, so the facing is
    // kept.
    if (Math::SqrLength(offset) <= 0.001f)
        return;
    const float seconds = GetEarlyTurnDuration(GetHorizontalDuration(body->Position(), destination));
    // Held apart from the move sequence, so AbandonMove, which kills only the sequence, lets this
    // turn finish.
    _rotationTween = Tween::Rotate(body, Math::LookRotation(Math::Normalize(offset)), seconds);
}

void EnemyFlyIdleMovement::TakeToAir()
{
    IsFlying = true;
    UpdateFlyingEntityState();
    SetFlyingBool(true);
    _enemyEntity->SuspendAgent();
}

void EnemyFlyIdleMovement::FlyToPosition(Vec3 destination, float height, Action onComplete, bool landOnComplete)
{
    // A refused call does not keep its callback, so onComplete will not run for it.
    if (ConsideredMoving)
        return;
    // Must be read before IsFlying is set below; PrepareShadow needs to know whether the body is
    // still on the ground.
    const bool wasAloft = IsFlying;
    ConsideredMoving = true;
    _onMoveComplete = onComplete;
    const Vec3 goal = GetNavMeshDestination(destination);
    TurnTowards(goal);
    ApplyActiveTweenSpeed();

    IsFlying = true;
    _isMovingUp = true;
    UpdateFlyingEntityState();
    SetFlyingBool(true);
    _enemyEntity->SuspendAgent();
    SetMoveFloat(MoveUpAnimatorValue);
    PrepareShadow(height, wasAloft);

    const Ref<Transform> body = GetTransform();
    const Vec3 cruise = GetHoverDestination(goal, height);
    const float rise = GetVerticalDuration(body->Position().y, cruise.y);
    const float descent = GetVerticalDuration(cruise.y, goal.y);
    // Level travel is stretched if the climb, and the descent when landing, need longer. At speed
    // 2, a height of 3 and a distance of 4, travel takes 2 seconds but climb and descent 1.5 each,
    // so the move lasts 3.
    const float seconds =
        std::max(GetHorizontalDuration(body->Position(), cruise), rise + (landOnComplete ? descent : 0));
    // Each axis has its own tween, so the body can travel evenly while its height eases over a
    // different time.
    _moveSequence = Sequence::Create(this)
                        .Insert(0, Tween::MoveX(body, cruise.x, seconds).SetEase(Ease::Linear))
                        .Insert(0, Tween::MoveZ(body, cruise.z, seconds).SetEase(Ease::Linear))
                        .Insert(0, Tween::MoveY(body, cruise.y, rise).SetEase(Ease::OutSine))
                        .InsertCallback(GetForwardFlightAnimationStart(rise), this,
                                        [this] { SetMoveFloat(FlyForwardAnimatorValue); })
                        .InsertCallback(rise, this, [this] { _isMovingUp = false; });
    if (landOnComplete) {
        // The descent ends together with the level travel, but does not begin before the climb is
        // over. A move of 5 seconds with 1.5 each way starts down at 3.5.
        const float descentStart = std::max(rise, seconds - descent);
        _moveSequence.InsertCallback(descentStart, this, [this] { SetMoveFloat(MoveDownAnimatorValue); })
            .Insert(descentStart, Tween::MoveY(body, goal.y, descent).SetEase(Ease::InOutSine));
    }
    _moveSequence.OnComplete(this, [this, goal, landOnComplete] {
        if (landOnComplete)
            SetMoveFloat(IdleMoveAnimatorValue);
        CompleteMove(goal, landOnComplete);
    });
    // Has to follow the durations above and precede the next call, so that the ratio starts at 1
    // for this move.
    CaptureActiveTweenMoveSpeed();
    ApplyActiveTweenSpeed();
}

void EnemyFlyIdleMovement::HoverToPosition(Vec3 destination, float hoverHeight, Action onComplete)
{
    if (ConsideredMoving)
        return;
    ConsideredMoving = true;
    _onMoveComplete = onComplete;
    const Vec3 goal = GetNavMeshDestination(destination);
    TurnTowards(goal);
    ApplyActiveTweenSpeed();
    HoverMove(goal, hoverHeight);
}

// The caller must already have set ConsideredMoving and _onMoveComplete, and destination must be
// the ground point, since the hover height is added here.
void EnemyFlyIdleMovement::HoverMove(Vec3 destination, float hoverHeight)
{
    const bool wasFlying = IsFlying;
    TakeToAir();
    PrepareShadow(hoverHeight, wasFlying);

    const Ref<Transform> body = GetTransform();
    const Vec3 hover = GetHoverDestination(destination, hoverHeight);
    float seconds = GetHorizontalDuration(body->Position(), hover);
    _moveSequence = Sequence::Create(this);
    // A body on the ground or off its hover height by more than 0.05 changes height with a tween
    // of its own. Otherwise one straight tween will do.
    if (!wasFlying || std::abs(body->Position().y - hover.y) > 0.05f) {
        // Stays false on the way down, so a chase may replace a descent but not a climb.
        _isMovingUp = body->Position().y < hover.y;
        SetMoveFloat(_isMovingUp ? MoveUpAnimatorValue : MoveDownAnimatorValue);
        const float climb = GetVerticalDuration(body->Position().y, hover.y);
        seconds = std::max(seconds, climb);
        _moveSequence.Insert(0, Tween::MoveX(body, hover.x, seconds).SetEase(Ease::Linear))
            .Insert(0, Tween::MoveZ(body, hover.z, seconds).SetEase(Ease::Linear))
            .Insert(0, Tween::MoveY(body, hover.y, climb).SetEase(_isMovingUp ? Ease::OutSine : Ease::InOutSine))
            .InsertCallback(climb, this, [this] { _isMovingUp = false; })
            .InsertCallback(GetForwardFlightAnimationStart(climb), this,
                            [this] { SetMoveFloat(FlyForwardAnimatorValue); });
    } else {
        _isMovingUp = false;
        SetMoveFloat(FlyForwardAnimatorValue);
        _moveSequence.Insert(0, Tween::Move(body, hover, seconds).SetEase(Ease::Linear));
    }
    _moveSequence.OnComplete(this, [this, hover] { CompleteMove(hover, false); });
    CaptureActiveTweenMoveSpeed();
    ApplyActiveTweenSpeed();
}

void EnemyFlyIdleMovement::ChaseHoverToPosition(Vec3 destination, float hoverHeight, Action onComplete,
                                                bool rotateToDestination)
{
    // From the ground a chase starts like a hover; without rotateToDestination it only leaves out
    // the turn.
    if (!IsFlying) {
        if (rotateToDestination)
            return HoverToPosition(destination, hoverHeight, onComplete);
        if (ConsideredMoving)
            return;
        ConsideredMoving = true;
        _onMoveComplete = onComplete;
        return HoverMove(GetNavMeshDestination(destination), hoverHeight);
    }
    // The climb is left to finish. The new destination and callback are dropped, so the caller has
    // to ask again.
    if (_isMovingUp)
        return;

    // Unlike the other hover call, this one restarts from the present position, so it can follow a
    // moving target.
    KillActiveTweens();
    ConsideredMoving = true;
    _onMoveComplete = onComplete;
    _isMovingUp = false;
    const Vec3 goal = GetNavMeshDestination(destination);
    TakeToAir();
    SetMoveFloat(FlyForwardAnimatorValue);
    PrepareShadow(hoverHeight, true);

    const Ref<Transform> body = GetTransform();
    const Vec3 hover = GetHoverDestination(goal, hoverHeight);
    const float seconds = GetHorizontalDuration(body->Position(), hover);
    _moveSequence = Sequence::Create(this);
    const Vec3 offset = Math::Flat(hover - body->Position());
    // This turn is part of the sequence and ends with it when the next chase takes over.
    if (rotateToDestination && Math::SqrLength(offset) > 0.001f)
        _moveSequence.Insert(
            0, Tween::Rotate(body, Math::LookRotation(Math::Normalize(offset)), GetEarlyTurnDuration(seconds))
                   .SetEase(Ease::InOutSine));
    _moveSequence.Insert(0, Tween::Move(body, hover, seconds).SetEase(Ease::Linear)).OnComplete(this, [this, hover] {
        CompleteMove(hover, false);
    });
    CaptureActiveTweenMoveSpeed();
    ApplyActiveTweenSpeed();
}

void EnemyFlyIdleMovement::Land(Action onComplete)
{
    KillActiveTweens();
    // Already on the ground: the callback runs at once, inside this call.
    if (!IsFlying && !ConsideredMoving) {
        ResetMoveSpeedToNormal();
        if (onComplete)
            onComplete();
        return;
    }
    _isMovingUp = false;
    ConsideredMoving = true;
    _onMoveComplete = onComplete;
    TakeToAir();
    SetMoveFloat(MoveDownAnimatorValue);
    const Ref<Transform> body = GetTransform();
    const Vec3 ground = GetCurrentNavMeshPosition();
    // With true as the second argument the height goes unused; the call only shows or hides the
    // shadow.
    PrepareShadow(body->Position().y - ground.y, true);
    // Only the height changes on the way down. CompleteMove then warps the agent to the mesh
    // point.
    _moveSequence = Sequence::Create(this)
                        .Insert(0, Tween::MoveY(body, ground.y, GetVerticalDuration(body->Position().y, ground.y))
                                       .SetEase(Ease::InOutSine))
                        .OnComplete(this, [this, ground] {
                            SetMoveFloat(IdleMoveAnimatorValue);
                            CompleteMove(ground, true);
                        });
    CaptureActiveTweenMoveSpeed();
    ApplyActiveTweenSpeed();
}

void EnemyFlyIdleMovement::CompleteMove(Vec3 point, bool lands)
{
    if (lands) {
        // The agent has to be back before it can be warped onto the mesh.
        _enemyEntity->RestoreAgent();
        WarpToNavMesh(point);
        ResetMeshHeight();
        ResetShadow();
        ResetMoveSpeedToNormal();
    }
    // The flags are cleared before the callback runs, so the callback can start another move
    // without being refused. The point matters only when landing.
    ConsideredMoving = false;
    _isMovingUp = false;
    IsFlying = !lands;
    _restTimer = _restDuration;
    UpdateFlyingEntityState();
    SetFlyingBool(IsFlying);
    if (_onMoveComplete)
        _onMoveComplete();
}

void EnemyFlyIdleMovement::AbandonMove()
{
    // IsFlying, the rest timer and the callback are left alone: the body hangs where it is and
    // nobody is told of an arrival.
    _moveSequence.Kill();
    ConsideredMoving = false;
    _isMovingUp = false;
}

void EnemyFlyIdleMovement::StopFlyIdleMove(bool resetMeshHeight)
{
    // Puts everything back to the grounded state without a descent. Unlike CompleteMove it does
    // not warp, start a rest or run the callback.
    KillActiveTweens();
    SetMoveFloat(IdleMoveAnimatorValue);
    _enemyEntity->RestoreAgent();
    if (resetMeshHeight)
        ResetMeshHeight();
    ResetShadow();
    IsFlying = false;
    ConsideredMoving = false;
    _isMovingUp = false;
    _enemyEntity->m_IsFlyingEntity = _initialFlyingEntityState;
    SetFlyingBool(false);
    ResetMoveSpeedToNormal();
}

void EnemyFlyIdleMovement::StopMovement()
{
    Base::StopMovement();
    // Passing false leaves the model at its present local height.
    StopFlyIdleMove(false);
}

} // namespace Pelanor
