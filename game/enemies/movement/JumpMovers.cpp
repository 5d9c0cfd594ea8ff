/*
 * Moves creatures by hops instead of walking: a turn toward the landing point, a short wait, then
 * a tweened arc with the navigation agent switched off. A request passes from LookAndJump through
 * the delayed Jump to the landing handler, which turns the agent back on, clears the flags and
 * runs the stored callback. ConsideredJumping covers that whole span and blocks further requests,
 * while IsJumping covers the arc alone. EnemyJumpMovement adds an airborne shadow, a rest after
 * landing and a way to stop midway; JumpMovement is the simpler variant. Both share the facing,
 * arc and sampling distance defined here.
 */
#include "game/enemies/movement/JumpMovers.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/Planar.h"

namespace Pelanor {

REGISTER(EnemyJumpMovement, m_MeshToMove, m_Shadow);
REGISTER(JumpMovement, m_Shadow, m_MeshToMove, JumpHeight, JumpSpeed, JumpTo);

namespace {

constexpr float LandingSampleRadius = 0.5f;
constexpr float PauseBeforeTakeOff = 0.2f;

/// Along the straight line to the point, so that the body also tilts up or down a slope; unchanged where they coincide.
Quat FacingToward(const Transform& body, Vec3 destination)
{
    // The threshold applies to the squared length, so points closer than about 0.03 units count as
    // coinciding and never reach Normalize.
    const Vec3 offset = destination - body.Position();
    return Math::SqrLength(offset) > 0.001f ? Math::LookRotation(Math::Normalize(offset)) : body.Rotation();
}

/// The shape both hops share: level motion at an even pace, a quick rise and a softer fall.
Sequence HopArc(Owner owner, Ref<Transform> mesh, Vec3 destination, float peakY, float endY, float seconds,
                Action onApex, Action onLanded)
{
    // The apex falls at half time whatever the heights are: a 2 second hop rises for 1 second,
    // runs onApex, then falls for 1 second. The level tweens span the full time, so onLanded,
    // being appended, runs after both they and the fall have ended.
    const float half = seconds / 2;
    return Sequence::Create(owner)
        .Insert(0, Tween::MoveX(mesh, destination.x, seconds).SetEase(Ease::Linear))
        .Insert(0, Tween::MoveZ(mesh, destination.z, seconds).SetEase(Ease::Linear))
        .Insert(0, Tween::MoveY(mesh, peakY, half).SetEase(Ease::OutCirc))
        .InsertCallback(half, std::move(onApex))
        .Insert(half, Tween::MoveY(mesh, endY, half).SetEase(Ease::InSine))
        .AppendCallback(std::move(onLanded));
}

/// Puts the agent back under the body, on the mesh near `near` or `fallback`.
void LandAgent(Ref<NavAgent> agent, Vec3 near, Vec3 fallback)
{
    // An agent is optional. When both samples miss, it is left enabled but is not warped.
    if (!agent)
        return;
    agent->SetEnabled(true);
    std::optional<Vec3> ground = Navigation::Sample(near, LandingSampleRadius, agent->Areas);
    if (!ground)
        ground = Navigation::Sample(fallback, LandingSampleRadius, agent->Areas);
    if (ground)
        agent->Warp(*ground);
}

} // namespace

void EnemyJumpMovement::OnCreate()
{
    Base::OnCreate();
    _animator = _enemyEntity->m_Animator;
    _agent = _enemyEntity->m_Agent;
    _airborneShadow = EnemyAirborneShadow(m_Shadow);
    // A creature without a separate model hops with its whole body, rather than failing at its first jump.
    if (!m_MeshToMove)
        m_MeshToMove = GetSceneObject();
}

// Records a resting height before any hop, so that a StopJump asking for the regular height has
// one to restore even if nothing has jumped yet.
void EnemyJumpMovement::Start()
{
    _regularMeshYPos = Mesh()->Position().y;
    _airborneShadow.Initialize(Mesh());
    _airborneShadow.Reset(Mesh());
}

void EnemyJumpMovement::Update()
{
    // Clears a jump trigger the animator has not consumed, so it cannot start a second jump
    // animation later. The strict comparison leaves it set for the rest of its own frame: set in
    // frame 100, it is cleared by the first Update from frame 101 on.
    if (_jumpTriggerSetFrame >= 0 && Time::FrameCount() > _jumpTriggerSetFrame) {
        _animator->ResetTrigger(IsJump);
        _jumpTriggerSetFrame = -1;
    }
    if (IsJumping)
        _airborneShadow.Project(GetTransform()->Position());
    else
        _airborneShadow.Reset(Mesh());
    if (_restTimer > 0)
        _restTimer -= Time::Delta();
}

void EnemyJumpMovement::LookAndJump(Vec3 destination, float jumpHeight, Action onComplete)
{
    Request(destination, jumpHeight, std::nullopt, std::move(onComplete));
}

void EnemyJumpMovement::LookAndJump(Vec3 destination, float jumpHeight, float jumpDuration, Action onComplete)
{
    Request(destination, jumpHeight, std::max(jumpDuration, 0.01f), std::move(onComplete));
}

void EnemyJumpMovement::Request(Vec3 destination, float jumpHeight, std::optional<float> duration, Action onComplete)
{
    if (ConsideredJumping)
        return;
    _onComplete = std::move(onComplete);
    ConsideredJumping = true;
    _animator->SetBool(IsTurn, true);
    const Ref<Transform> body = GetTransform();
    const Quat facing = FacingToward(*body, destination);
    _rotationTween.Kill();
    _rotationTween = Tween::Rotate(body, facing, _turnDuration).SetTimeScale(SpeedScale).OnComplete(this, [=, this] {
        _animator->SetBool(IsTurn, false);
        _jumpDelayHandle =
            Tween::Delay(this, PauseBeforeTakeOff, [=, this] { Jump(destination, jumpHeight, duration); });
    });
}

void EnemyJumpMovement::Jump(Vec3 destination, float jumpHeight, std::optional<float> duration)
{
    IsJumping = _isJumpingUp = true;
    if (_agent)
        _agent->SetEnabled(false);
    _airborneShadow.SetVisible(true);
    _airborneShadow.Prepare(Mesh()->Position().y, jumpHeight);
    // Taken anew at each take-off, because the peak is relative to it: leaving from 2 with a
    // jumpHeight of 3 peaks at 5. StopJump restores this same height.
    _regularMeshYPos = Mesh()->Position().y;
    // A speed of 0 would never arrive.
    const float seconds =
        duration.value_or(Math::Distance(GetTransform()->Position(), destination) / std::max(_speed, 0.01f));
    _animator->ResetTrigger(IsJump);
    _animator->SetTrigger(IsJump);
    _jumpTriggerSetFrame = Time::FrameCount();
    _jumpTween = HopArc(this, Mesh(), destination, _regularMeshYPos + jumpHeight, destination.y, seconds,
                        {this, [this] { _isJumpingUp = false; }}, {this, [this] { OnJumpComplete(); }});
}

// The state is cleared and the rest started before the callback runs, so the callback sees a
// finished jump and may request another. Emptying _onComplete first keeps that new request's
// callback from being overwritten.
void EnemyJumpMovement::OnJumpComplete()
{
    LandAgent(_agent, Mesh()->Position(), GetTransform()->Position());
    _airborneShadow.Reset(Mesh());
    IsJumping = ConsideredJumping = _isJumpingUp = false;
    _restTimer = _restDuration;
    _animator->ResetTrigger(IsJump);
    _jumpTriggerSetFrame = -1;
    if (const Action done = std::exchange(_onComplete, {}))
        done();
}

// Works in any phase: killing the delay and the turn prevents a pending take-off, and killing the
// arc prevents the landing handler. No rest is started here, since that belongs to a landing.
void EnemyJumpMovement::StopJump(bool resetToRegularHeight)
{
    _jumpDelayHandle.Kill();
    _rotationTween.Kill();
    Tween::KillOf(GetTransform());
    Tween::KillOf(Mesh());
    _jumpTween.Kill();
    _animator->SetBool(IsTurn, false);
    _animator->ResetTrigger(IsJump);
    _jumpTriggerSetFrame = -1;
    if (_agent)
        _agent->SetEnabled(true);
    // Only the height is restored; the mesh keeps the level position it had reached.
    if (resetToRegularHeight) {
        const Vec3 at = Mesh()->Position();
        Mesh()->SetPosition({at.x, _regularMeshYPos, at.z});
    }
    _airborneShadow.Reset(Mesh());
    IsJumping = ConsideredJumping = _isJumpingUp = false;
    _onComplete = {};
}

void EnemyJumpMovement::StopMovement()
{
    ConsideredJumping = false;
    StopJump(false);
}

void EnemyJumpMovement::OnDisable()
{
    StopJump(false);
    _onComplete = {};
}

// Toggles the agent alone; a turn or arc already under way keeps running.
void EnemyJumpMovement::StopObjectDuringMove(bool stop)
{
    if (_agent)
        _agent->SetEnabled(!stop);
}

// The position is ignored and nothing moves, since a hop also needs a height.
void EnemyJumpMovement::MoveToPosition(Vec3)
{
    Log::Warning("Use LookAndJump instead of MoveToPosition for jump movement");
}

void JumpMovement::OnCreate()
{
    const auto entity = GetComponent<EnemyEntity>();
    _animator = entity ? entity->m_Animator : nullptr;
    _agent = entity ? entity->m_Agent : nullptr;
    // A creature without a separate model hops with its whole body, rather than failing at its first jump.
    if (!m_MeshToMove)
        m_MeshToMove = GetSceneObject();
}

void JumpMovement::Start()
{
    if (m_Shadow)
        m_Shadow->SetActive(true);
}

void JumpMovement::LookAndJump(Vec3 destination, float jumpHeight, float speed, Action onComplete)
{
    constexpr float TurnSeconds = 0.5f;
    constexpr float TakeOffAfter = 0.7f;
    if (ConsideredJumping)
        return;
    _onComplete = std::move(onComplete);
    ConsideredJumping = true;
    if (_animator)
        _animator->SetBool(IsTurn, true);
    const Ref<Transform> body = GetTransform();
    Tween::Rotate(body, FacingToward(*body, destination), TurnSeconds).OnComplete(this, [this] {
        if (_animator)
            _animator->SetBool(IsTurn, false);
    });
    Tween::Delay(this, TakeOffAfter, [=, this] { Jump(destination, jumpHeight, speed); });
}

// Here jumpHeight is the peak itself, not an addition: leaving from 2 with a jumpHeight of 5 peaks
// at 5 and returns to 2. The destination's height affects only the facing and the travel time.
void JumpMovement::Jump(Vec3 destination, float jumpHeight, float speed)
{
    IsJumping = true;
    if (_agent)
        _agent->SetEnabled(false);
    const float startY = Mesh()->Position().y;
    const float seconds = Math::Distance(Mesh()->Position(), destination) / std::max(speed, 0.01f);
    if (_animator)
        _animator->SetTrigger(IsJump);
    if (m_Shadow)
        m_Shadow->SetActive(false);
    _jumpTween = HopArc(this, Mesh(), destination, jumpHeight, startY, seconds, {}, {this, [this] { Land(); }});
}

void JumpMovement::Land()
{
    if (_agent) {
        _agent->SetEnabled(true);
        const Vec3 at = Mesh()->Position();
        // When nothing is found within reach, the agent is warped to the mesh's own position and
        // _navMeshHit stays empty.
        _navMeshHit = Navigation::Sample(at, LandingSampleRadius, _agent->Areas);
        _agent->Warp(_navMeshHit.value_or(at));
    }
    if (m_Shadow)
        m_Shadow->SetActive(true);
    IsJumping = ConsideredJumping = false;
    if (const Action done = std::exchange(_onComplete, {}))
        done();
}

void JumpMovement::StopObjectDuringMove(bool stop)
{
    if (_agent)
        _agent->SetEnabled(!stop);
}

} // namespace Pelanor
