#include "game/enemies/states/aerial/ContinuousFlight.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/FlightMovers.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

REGISTER(ContinuousFlyState, m_Shadow, m_FlyDistance, m_FlyHeight, m_AngleForNextFlight);
REGISTER(ContinuousFlyFleeState, m_MaxAllowedDistanceFromOrigin, m_FlyBackToOriginAfter,
         m_GoOppositeDirectionFromPlayerAfter);
REGISTER(VultureContinuousFlyFleeState, m_FlightBoundaryPadding, m_GroundSampleDistance, m_GroundPathSampleSpacing);

void ContinuousFlyState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (const Ref<Transform> child = Body().Find("Shadow"); child && !m_Shadow)
        m_Shadow = child->GetSceneObject();
    Mover().SetSpeed(Data().m_NormalSpeed);
    Enemy().GetComponent<EnemyFlyMovement>()->SetRotationSpeed(Data().m_TurnSpeed);
    Enemy().DeathEvent.Subscribe(this, [this] {
        if (m_Shadow)
            m_Shadow->SetActive(false);
        Mover().StopMovement();
    });
}

void ContinuousFlyState::Enter()
{
    Enemy().SuspendAgent();
    FlyToNextPosition();
    if (!m_Shadow)
        return;
    m_Shadow->GetTransform()->SetPosition(Position() + Math::Down * m_FlyHeight);
    m_Shadow->SetActive(true);
}

void ContinuousFlyState::Update()
{
    // Set on every frame, since the animator forgets while the model is hidden.
    Enemy().m_Animator->SetBool("Flying", true);
    if (Mover().AlmostReachedDestination())
        OnArrived();
}

void ContinuousFlyState::FlyToNextPosition()
{
    SetMoveAnimation(2);
    Body().SetPosition(AtFlightHeight(Position()));
    GlideTo(GetNextPosition(GetNextDirection()));
}

void ContinuousFlyState::GlideTo(Vec3 point) { Mover().MoveToPosition(point); }

Vec3 ContinuousFlyState::GetNextDirection()
{
    return Planar::Turned(-Body().Forward(), Random::Range(-m_AngleForNextFlight, m_AngleForNextFlight));
}

Vec3 ContinuousFlyState::GetNextPosition(Vec3 direction)
{
    return Enemy().InitialPosition + Math::Up * m_FlyHeight + direction * m_FlyDistance;
}

void ContinuousFlyFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    Detector().OnTargetChanged.Subscribe(this, &ContinuousFlyFleeState::OnTargetChanged);
}

void ContinuousFlyFleeState::OnTargetChanged()
{
    if (!HasTarget())
        return;
    _lastDetectedTargetAt = Time::Now();
    if (IsActive && !_wasAlertedWhenChoseLastPosition)
        FlyToNextPosition();
}

Vec3 ContinuousFlyFleeState::GetNextDirection()
{
    // Right over its spawn point the way home means nothing, so it keeps on ahead.
    const Vec3 homewards = Planar::Distance(Position(), Enemy().InitialPosition) < 0.1f
                               ? Body().Forward()
                               : Planar::Direction(Position(), Enemy().InitialPosition, Body().Forward());
    _wasAlertedWhenChoseLastPosition = HasTarget();
    if (HasTarget())
        return Planar::Direction(TargetPosition(), Position(), homewards);
    const bool hasStrayed = Time::Now() - _lastDetectedTargetAt > m_FlyBackToOriginAfter &&
                            Planar::Distance(Position(), Enemy().InitialPosition) > m_MaxAllowedDistanceFromOrigin;
    return Planar::Turned(homewards,
                          hasStrayed ? StrayedTurn() : Random::Range(-m_AngleForNextFlight, m_AngleForNextFlight));
}

float ContinuousFlyFleeState::StrayedTurn() const { return static_cast<float>(Random::Range(-20, 20)); }

float VultureContinuousFlyFleeState::StrayedTurn() const { return Random::Range(-20.0f, 20.0f); }

Vec3 ContinuousFlyFleeState::GetNextPosition(Vec3 direction)
{
    _timeHeadingForPlayer = 0;
    Mover().SetSpeed(_wasAlertedWhenChoseLastPosition ? Data().m_AlertedSpeed : Data().m_NormalSpeed);
    return _nextPosition = Position() + direction * m_FlyDistance;
}

void ContinuousFlyFleeState::Update()
{
    const bool crosses = HasTarget() && Math::Angle(Math::Flat(_nextPosition - Position()), DirectionToTarget()) < 90;
    _timeHeadingForPlayer = std::max(0.0f, _timeHeadingForPlayer + (crosses ? Time::Delta() : -Time::Delta()));
    if (_timeHeadingForPlayer > m_GoOppositeDirectionFromPlayerAfter)
        FlyToNextPosition();
    Base::Update();
}

std::optional<Vec3> VultureContinuousFlyFleeState::GroundAt(Vec3 point) const
{
    return Navigation::Sample(point, std::max(m_GroundSampleDistance, 0.5f));
}

Vec3 VultureContinuousFlyFleeState::AtFlightHeight(Vec3 point) const
{
    return Planar::AtHeight(point, GroundAt(point).value_or(Enemy().InitialPosition).y + m_FlyHeight);
}

Vec3 VultureContinuousFlyFleeState::ConstrainFlightDestination(Vec3 goal) const
{
    const std::optional<Vec3> start = GroundAt(Position());
    if (!start)
        return AtFlightHeight(goal);
    const Vec3 end = GroundAt(goal).value_or(Planar::AtHeight(goal, start->y));
    const auto edge = Navigation::Raycast(*start, end);
    if (!edge)
        return AtFlightHeight(end);
    const Vec3 inside = edge->position - Planar::Direction(*start, end) * std::max(m_FlightBoundaryPadding, 0.0f);
    return AtFlightHeight(GroundAt(inside).value_or(edge->position));
}

Vec3 VultureContinuousFlyFleeState::GetNextPosition(Vec3 direction)
{
    _nextPosition = ConstrainFlightDestination(Base::GetNextPosition(direction));
    if (Context->PreyZone && Planar::Distance(Position(), _nextPosition) < 0.5f) {
        const Vec3 homewards = Planar::Direction(Position(), Context->PreyZone->GetTransform()->Position());
        _nextPosition = ConstrainFlightDestination(Position() + homewards * m_FlyDistance);
    }
    return _nextPosition;
}

void VultureContinuousFlyFleeState::GlideTo(Vec3 point)
{
    const int count = std::max(
        1, Numbers::CeilToInt(Planar::Distance(Position(), point) / std::max(m_GroundPathSampleSpacing, 0.5f)));
    _flightPath.clear();
    for (int i = count; i > 0; --i)
        _flightPath.push_back(
            AtFlightHeight(Math::Lerp(Position(), point, static_cast<float>(i) / static_cast<float>(count))));
    OnArrived();
}

void VultureContinuousFlyFleeState::OnArrived()
{
    if (_flightPath.empty())
        return FlyToNextPosition();
    Mover().MoveToPosition(_flightPath.back());
    _flightPath.pop_back();
}

} // namespace Pelanor
