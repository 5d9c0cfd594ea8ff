#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/movement/EnemyAirborneShadow.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Engine {
class Animator;
class NavAgent;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy::Movement {

/// Moves only by hops: a turn towards the landing point, a short pause, an arc, and a rest after it.
class EnemyJumpMovement : public EnemyMovement {
    ENGINE_TYPE(EnemyJumpMovement, EnemyMovement)

public:
    /// Takes as long as the distance at its speed. A request during a jump is ignored.
    void LookAndJump(Vec3 destination, float jumpHeight, Action onComplete);
    void LookAndJump(Vec3 destination, float jumpHeight, float jumpDuration, Action onComplete);
    bool CanJumpNow() const { return !ConsideredJumping && _restTimer <= 0; }
    void SetTurnDuration(float duration) { _turnDuration = duration; }
    void SetRestDuration(float duration) { _restDuration = duration; }
    /// A stopped jump never lands and never calls back.
    void StopJump(bool resetToRegularHeight);
    void StopJumpForStun() { StopJump(!_isJumpingUp); }
    void StopObjectDuringMove(bool stop);

    void MoveToPosition(Vec3 position) override;
    void StopMovement() override;
    bool AlmostReachedDestination() override { return !ConsideredJumping && !IsJumping; }
    void SetSpeed(float speed) override { _speed = speed; }

private:
    void OnCreate() override;

protected:
    /// A slowdown slows only the turn.
    void SlowdownInternal() override {}

private:
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void Jump(Vec3 destination, float jumpHeight, std::optional<float> duration);
    void OnJumpComplete();
    void Request(Vec3 destination, float jumpHeight, std::optional<float> duration, Action onComplete);
    Ref<Transform> Mesh() const { return m_MeshToMove->GetTransform(); }

    OptionalRef<SceneObject> m_MeshToMove;
    OptionalRef<SceneObject> m_Shadow;

    Ref<NavAgent> _agent;
    Ref<Animator> _animator;
    EnemyAirborneShadow _airborneShadow;
    float _regularMeshYPos = 0;

public:
    bool IsJumping = false;
    bool ConsideredJumping = false;

private:
    float _speed = 0;
    float _turnDuration = 0.5f;
    float _restDuration = 2;
    float _restTimer = 0;
    Sequence _jumpTween;
    Tween _rotationTween;
    Tween _jumpDelayHandle;
    bool _isJumpingUp = false;
    int _jumpTriggerSetFrame = -1;
    Action _onComplete;

public:
    static constexpr std::string_view IsJump = "IsJump";
    static constexpr std::string_view IsTurn = "IsTurn";
};

} // namespace Characters::Enemy::Movement

using Characters::Enemy::Movement::EnemyJumpMovement;

namespace Characters::Enemy {

/// An older and plainer hop, for prefabs and clips to call; no state uses it.
class JumpMovement : public Component {
    ENGINE_TYPE(JumpMovement, Component)

public:
    /// Peaks at the world height `jumpHeight`, and comes down to the height it left from.
    void LookAndJump(Vec3 destination, float jumpHeight, float speed, Action onComplete);
    void StopObjectDuringMove(bool stop);
    /// For timelines, whose calls carry one value: a hop with the height and speed below.
    void JumpTo(Vec3 destination) { LookAndJump(destination, JumpHeight, JumpSpeed, {}); }

private:
    void OnCreate() override;
    void Start() override;
    void Jump(Vec3 destination, float jumpHeight, float speed);
    void Land();
    Ref<Transform> Mesh() const { return m_MeshToMove->GetTransform(); }

    Ref<Animator> _animator;
    Ref<NavAgent> _agent;
    OptionalRef<SceneObject> m_Shadow;
    OptionalRef<SceneObject> m_MeshToMove;

public:
    bool IsJumping = false;
    bool ConsideredJumping = false;

private:
    Sequence _jumpTween;
    /// Where the last landing met the mesh, if it did.
    std::optional<Vec3> _navMeshHit;
    Action _onComplete;

public:
    static constexpr std::string_view IsJump = "IsJump";
    static constexpr std::string_view IsTurn = "IsTurn";

    /// The world height at the top of a `JumpTo`, and its speed over the ground.
    float JumpHeight = 1;
    float JumpSpeed = 2;
};

} // namespace Characters::Enemy

using Characters::Enemy::JumpMovement;

} // namespace Pelanor
