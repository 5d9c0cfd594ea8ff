#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/enemies/movement/EnemyAirborneShadow.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Pelanor {

namespace Characters::Enemy::Movement {

/// Flits between points of the navigation mesh, or hovers above them.
class EnemyFlyIdleMovement : public EnemyNavMeshMovement {
    ENGINE_TYPE(EnemyFlyIdleMovement, EnemyNavMeshMovement)

public:
    // These two are ignored during a move.
    void FlyToPosition(Vec3 destination, float height, Action onComplete, bool landOnComplete);
    void HoverToPosition(Vec3 destination, float hoverHeight, Action onComplete);
    /// Replaces a move in the air, unless that is still rising.
    void ChaseHoverToPosition(Vec3 destination, float hoverHeight, Action onComplete, bool rotateToDestination);
    void Land(Action onComplete);
    void StopFlyIdleMove(bool resetMeshHeight);
    void StopFlyIdleMoveForStun() { StopFlyIdleMove(!_isMovingUp); }
    void StopMovement() override;
    bool AlmostReachedDestination() override { return !IsAloft() && Base::AlmostReachedDestination(); }
    void SetSpeed(float speed) override;
    void SetTurnDuration(float duration) { _turnDuration = duration; }
    void SetRestDuration(float duration) { _restDuration = duration; }
    bool CanMoveNow() const { return !ConsideredMoving && _restTimer <= 0; }
    void SetShadowVisibility(bool isVisible);
    void ResetShadow();
    void HideShadow() { _airborneShadow.SetVisible(false); }
    float CurrentMoveSpeed() const { return _moveSpeed; }

    Vec3 GetNavMeshDestination(Vec3 destination) const;
    Vec3 GetCurrentNavMeshPosition() const { return GetNavMeshDestination(GetTransform()->Position()); }
    /// The position itself when there is no mesh near it.
    bool TrySampleNavMeshPosition(Vec3 position, Vec3& sampledPosition) const;
    float GetHorizontalDuration(Vec3 startPosition, Vec3 destination) const;
    float GetVerticalDuration(float startY, float destinationY) const;
    Vec3 GetHoverDestination(Vec3 destination, float hoverHeight) const;
    float GetEarlyTurnDuration(float movementDuration) const;
    float GetForwardFlightAnimationStart(float verticalDuration) const;
    float GetSafeSpeed(float speed) const { return std::max(speed * SpeedScale, 0.01f); }
    float GetSafeBaseSpeed(float speed) const { return std::max(speed, 0.01f); }
    float GetHeightAboveInitialPosition() const;
    void WarpToNavMesh(Vec3 fallbackPosition);
    void ResetMeshHeight();
    void KillActiveTweens();

    /// Ends a move, and leaves it hovering if it is in the air.
    void AbandonMove();
    bool IsMovingUp() const { return _isMovingUp; }
    bool IsAloft() const { return IsFlying || ConsideredMoving; }

private:
    void OnCreate() override;
    void OnEnable() override;

protected:
    void SlowdownInternal() override;

private:
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDeath();

    void TurnTowards(Vec3 destination);
    void HoverMove(Vec3 destination, float hoverHeight);
    /// Airborne, with the agent off.
    void TakeToAir();
    void CompleteMove(Vec3 point, bool lands);
    /// A move that begins in the air keeps the ground where the flight took off.
    void PrepareShadow(float height, bool wasAloft);
    void ProcessShadow();
    void UpdateFlyingEntityState();
    void ResetMoveSpeedToNormal();
    void ApplyActiveTweenSpeed();
    void CaptureActiveTweenMoveSpeed() { _activeTweenMoveSpeed = std::max(_moveSpeed, 0.01f); }
    void SetMoveFloat(float value) const;
    void SetFlyingBool(bool value) const;

    OptionalRef<SceneObject> m_Shadow;
    OptionalRef<Transform> m_MeshToMove;
    bool m_ProjectShadowDuringFlight = false;
    bool m_HasMove = true;
    std::string m_MoveAnimatorFloat = "Move";
    std::string m_FlyingAnimatorBool = "Flying";
    /// Below this height it still counts as being on the ground.
    float m_FlyingEntityHeightThreshold = 0;

public:
    // The values of the animator's move parameter.
    static constexpr float IdleMoveAnimatorValue = 0;
    static constexpr float MoveUpAnimatorValue = 1;
    static constexpr float FlyForwardAnimatorValue = 2;
    static constexpr float MoveDownAnimatorValue = 3;
    static constexpr float LandingNavMeshSampleDistance = 5;
    static constexpr float TurnCompletionTravelPercent = 0.15f;
    static constexpr float ForwardFlightAnimationStartPercent = 0.15f;

private:
    Ref<Animator> _animator;
    EnemyAirborneShadow _airborneShadow;
    Sequence _moveSequence;
    Tween _rotationTween;
    Action _onMoveComplete;
    float _moveSpeed = 0;
    float _activeTweenMoveSpeed = 1;
    float _turnDuration = 0.5f;
    float _restDuration = 2;
    float _restTimer = 0;
    float _meshInitialLocalY = 0;
    bool _isMovingUp = false;
    bool _initialFlyingEntityState = false;
    bool _isShadowVisibilitySuppressed = false;

public:
    bool IsFlying = false;
    bool ConsideredMoving = false;
};

} // namespace Characters::Enemy::Movement

using Characters::Enemy::Movement::EnemyFlyIdleMovement;

} // namespace Pelanor
