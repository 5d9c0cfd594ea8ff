#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/movement/EnemyAirborneShadow.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Pelanor {

/// Flits between points of the navigation mesh, or hovers above them.
class EnemyFlyIdleMovement : public EnemyNavMeshMovement {
    ENGINE_TYPE(EnemyFlyIdleMovement, EnemyNavMeshMovement)

public:
    static constexpr float LandingNavMeshSampleDistance = 5;

    // These two are ignored during a move.
    void FlyToPosition(Vec3 destination, float height, Action onComplete, bool landOnComplete);
    void HoverToPosition(Vec3 destination, float hoverHeight, Action onComplete);
    /// Replaces a move in the air, unless that is still rising.
    void ChaseHoverToPosition(Vec3 destination, float hoverHeight, Action onComplete, bool rotateToDestination);
    void Land(Action onComplete);
    void StopFlyIdleMove(bool resetMeshHeight);
    void StopFlyIdleMoveForStun() { StopFlyIdleMove(!_isMovingUp); }
    /// Ends a move, and leaves it hovering if it is in the air.
    void AbandonMove();
    bool IsMovingUp() const { return _isMovingUp; }

    void StopMovement() override;
    bool AlmostReachedDestination() override { return !IsAloft() && Base::AlmostReachedDestination(); }
    void SetSpeed(float speed) override;
    void SetTurnDuration(float duration) { _turnDuration = duration; }
    void SetRestDuration(float duration) { _restDuration = duration; }
    void SetShadowVisibility(bool isVisible) { _isShadowVisibilitySuppressed = !isVisible; }
    bool CanMoveNow() const { return !ConsideredMoving && _restTimer <= 0; }
    bool IsAloft() const { return IsFlying || ConsideredMoving; }

    bool IsFlying = false;
    bool ConsideredMoving = false;

private:
    /// The values of the animator's move parameter.
    enum class Pose { Rest, Rise, Cruise, Descend };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Settle(); }
    void Update() override;

    Vec3 GetNavMeshDestination(Vec3 destination) const;
    float SecondsFor(float distance) const;
    void BeginMove(float height, Action onComplete, bool lands);
    void AddLevelFlight(Vec3 goal, float seconds, bool turns);
    void AddClimb(float y, float seconds);
    void HoverMove(Vec3 destination, float hoverHeight, Action onComplete, bool turns);
    void CompleteMove(bool lands);
    /// Ends any move where it is.
    void Settle();
    void SetFlying(bool flying);
    void Show(Pose pose) const;
    void ProcessShadow();

    OptionalRef<SceneObject> m_Shadow;
    OptionalRef<Transform> m_MeshToMove;
    bool m_ProjectShadowDuringFlight = false;
    bool m_HasMove = true;
    std::string m_MoveAnimatorFloat = "Move";
    std::string m_FlyingAnimatorBool = "Flying";
    /// Below this height it still counts as being on the ground.
    float m_FlyingEntityHeightThreshold = 0;

    EnemyAirborneShadow _airborneShadow;
    Sequence _moveSequence;
    float _activeTweenMoveSpeed = 1;
    float _turnDuration = 0.5f;
    float _restDuration = 2;
    float _restTimer = 0;
    float _meshInitialLocalY = 0;
    bool _isMovingUp = false;
    bool _initialFlyingEntityState = false;
    bool _isShadowVisibilitySuppressed = false;
};

} // namespace Pelanor
