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

namespace {
constexpr float TurnCompletionTravelPercent = 0.15f;
constexpr float ForwardFlightAnimationStartPercent = 0.15f;
} // namespace

void EnemyFlyIdleMovement::OnCreate()
{
    Base::OnCreate();
    _airborneShadow = EnemyAirborneShadow(m_Shadow);
    _airborneShadow.Initialize(GetTransform());
    _meshInitialLocalY = m_MeshToMove ? m_MeshToMove->LocalPosition().y : 0;
    _initialFlyingEntityState = _enemyEntity->m_IsFlyingEntity;
    _enemyEntity->DeathEvent.Subscribe(this, [this] { Settle(); });
}

void EnemyFlyIdleMovement::OnEnable()
{
    Base::OnEnable();
    _isShadowVisibilitySuppressed = false;
    SetSpeed(_enemyEntity->m_EnemyData->m_NormalSpeed);
}

void EnemyFlyIdleMovement::Update()
{
    ProcessShadow();
    const float height = GetTransform()->Position().y - _enemyEntity->InitialPosition.y;
    const bool isHigh = m_FlyingEntityHeightThreshold <= 0 || height >= m_FlyingEntityHeightThreshold;
    _enemyEntity->m_IsFlyingEntity = IsAloft() ? isHigh : _initialFlyingEntityState;
    _restTimer = std::max(0.0f, _restTimer - Time::Delta());
}

void EnemyFlyIdleMovement::ProcessShadow()
{
    if (_enemyEntity->IsDead || _isShadowVisibilitySuppressed || (IsAloft() && !m_ProjectShadowDuringFlight))
        _airborneShadow.SetVisible(false);
    else if (IsAloft())
        _airborneShadow.Project(GetTransform()->Position());
    else
        _airborneShadow.Reset(GetTransform());
}

void EnemyFlyIdleMovement::SetSpeed(float speed)
{
    Base::SetSpeed(speed);
    _moveSequence.SetTimeScale(SpeedScale * Planar::Safe(speed) / _activeTweenMoveSpeed);
}

void EnemyFlyIdleMovement::Show(Pose pose) const
{
    if (m_HasMove)
        _enemyEntity->m_Animator->SetFloat(m_MoveAnimatorFloat, static_cast<float>(pose));
}

void EnemyFlyIdleMovement::SetFlying(bool flying)
{
    IsFlying = flying;
    if (_enemyEntity && _enemyEntity->m_Animator)
        _enemyEntity->m_Animator->SetBool(m_FlyingAnimatorBool, flying);
}

Vec3 EnemyFlyIdleMovement::GetNavMeshDestination(Vec3 destination) const
{
    if (!_navMeshAgent)
        return destination;
    const Vec3 reached = _enemyEntity->FarthestReachablePoint(destination, LandingNavMeshSampleDistance);
    for (const Vec3 point : {reached, GetTransform()->Position(), _enemyEntity->InitialPosition})
        if (const auto sampled = Navigation::Sample(point, LandingNavMeshSampleDistance, _enemyEntity->Areas()))
            return *sampled;
    return reached;
}

float EnemyFlyIdleMovement::SecondsFor(float distance) const
{
    return Planar::Safe(std::abs(distance) / Planar::Safe(GetProperSpeed()));
}

void EnemyFlyIdleMovement::BeginMove(float height, Action onComplete, bool lands)
{
    Tween::KillOf(GetTransform());
    if (!IsFlying)
        _airborneShadow.Prepare(GetTransform()->Position().y, height);
    ConsideredMoving = true;
    _isMovingUp = false;
    SetFlying(true);
    _enemyEntity->SuspendAgent();
    _activeTweenMoveSpeed = Planar::Safe(_speed);
    _moveSequence = Sequence::Create(this).SetTimeScale(SpeedScale).OnComplete(this, [this, onComplete, lands] {
        CompleteMove(lands);
        onComplete();
    });
}

void EnemyFlyIdleMovement::AddLevelFlight(Vec3 goal, float seconds, bool turns)
{
    const Ref<Transform> body = GetTransform();
    _moveSequence.Insert(0, Tween::MoveX(body, goal.x, seconds).SetEase(Ease::Linear));
    _moveSequence.Insert(0, Tween::MoveZ(body, goal.z, seconds).SetEase(Ease::Linear));
    if (!turns)
        return;
    const float turn =
        std::min(_turnDuration, TurnCompletionTravelPercent * SecondsFor(Planar::Distance(body->Position(), goal)));
    _moveSequence.Insert(
        0, Tween::Rotate(body, Math::LookRotation(Planar::Direction(body->Position(), goal, body->Forward())),
                         Planar::Safe(turn)));
}

void EnemyFlyIdleMovement::AddClimb(float y, float seconds)
{
    _isMovingUp = GetTransform()->Position().y <= y;
    Show(_isMovingUp ? Pose::Rise : Pose::Descend);
    _moveSequence
        .Insert(0, Tween::MoveY(GetTransform(), y, seconds).SetEase(_isMovingUp ? Ease::OutSine : Ease::InOutSine))
        .InsertCallback(ForwardFlightAnimationStartPercent * seconds, this, [this] { Show(Pose::Cruise); })
        .InsertCallback(seconds, this, [this] { _isMovingUp = false; });
}

void EnemyFlyIdleMovement::FlyToPosition(Vec3 destination, float height, Action onComplete, bool landOnComplete)
{
    if (ConsideredMoving)
        return;
    const Vec3 position = GetTransform()->Position();
    const Vec3 goal = GetNavMeshDestination(destination);
    const float cruiseY = goal.y + Planar::Safe(height);
    const float rise = SecondsFor(cruiseY - position.y);
    const float descent = landOnComplete ? SecondsFor(cruiseY - goal.y) : 0;
    const float seconds = std::max(SecondsFor(Planar::Distance(position, goal)), rise + descent);
    BeginMove(height, onComplete, landOnComplete);
    AddLevelFlight(goal, seconds, true);
    AddClimb(cruiseY, rise);
    if (landOnComplete)
        _moveSequence.InsertCallback(seconds - descent, this, [this] { Show(Pose::Descend); })
            .Insert(seconds - descent, Tween::MoveY(GetTransform(), goal.y, descent).SetEase(Ease::InOutSine));
}

void EnemyFlyIdleMovement::HoverMove(Vec3 destination, float hoverHeight, Action onComplete, bool turns)
{
    const Vec3 position = GetTransform()->Position();
    const Vec3 goal = GetNavMeshDestination(destination) + Math::Up * Planar::Safe(hoverHeight);
    const bool climbs = !IsFlying || std::abs(goal.y - position.y) > 0.05f;
    const float climb = climbs ? SecondsFor(goal.y - position.y) : 0;
    BeginMove(hoverHeight, onComplete, false);
    AddLevelFlight(goal, std::max(SecondsFor(Planar::Distance(position, goal)), climb), turns);
    if (climbs)
        AddClimb(goal.y, climb);
    else
        Show(Pose::Cruise);
}

void EnemyFlyIdleMovement::HoverToPosition(Vec3 destination, float hoverHeight, Action onComplete)
{
    if (!ConsideredMoving)
        HoverMove(destination, hoverHeight, onComplete, true);
}

void EnemyFlyIdleMovement::ChaseHoverToPosition(Vec3 destination, float hoverHeight, Action onComplete,
                                                bool rotateToDestination)
{
    if (!_isMovingUp)
        HoverMove(destination, hoverHeight, onComplete, rotateToDestination);
}

void EnemyFlyIdleMovement::Land(Action onComplete)
{
    if (!IsAloft()) {
        SetSpeed(_enemyEntity->m_EnemyData->m_NormalSpeed);
        return onComplete();
    }
    const Vec3 position = GetTransform()->Position();
    const float ground = GetNavMeshDestination(position).y;
    BeginMove(position.y - ground, onComplete, true);
    Show(Pose::Descend);
    _moveSequence.Append(
        Tween::MoveY(GetTransform(), ground, SecondsFor(position.y - ground)).SetEase(Ease::InOutSine));
}

void EnemyFlyIdleMovement::CompleteMove(bool lands)
{
    _moveSequence = {};
    if (lands)
        StopFlyIdleMove(true);
    ConsideredMoving = false;
    _isMovingUp = false;
    _restTimer = _restDuration;
}

void EnemyFlyIdleMovement::AbandonMove()
{
    _moveSequence.Kill();
    ConsideredMoving = false;
    _isMovingUp = false;
}

void EnemyFlyIdleMovement::Settle()
{
    AbandonMove();
    SetFlying(false);
}

void EnemyFlyIdleMovement::StopFlyIdleMove(bool resetMeshHeight)
{
    Settle();
    Show(Pose::Rest);
    _enemyEntity->RestoreAgent();
    if (resetMeshHeight && m_MeshToMove)
        m_MeshToMove->SetLocalPosition(Planar::AtHeight(m_MeshToMove->LocalPosition(), _meshInitialLocalY));
    SetSpeed(_enemyEntity->m_EnemyData->m_NormalSpeed);
}

void EnemyFlyIdleMovement::StopMovement()
{
    Base::StopMovement();
    StopFlyIdleMove(false);
}

} // namespace Pelanor
