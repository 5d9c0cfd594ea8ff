#pragma once

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Pelanor {

class CargoStorage;
class PlayerAttackController;
class PlayerEntity;

namespace Characters::Player {

/// Walks and turns the crab by the joystick, as seen from the camera.
class PlayerMovementController : public Component {
    ENGINE_TYPE(PlayerMovementController, Component)

public:
    bool IsMoving() const { return Math::SqrLength(Direction) > 0; }
    void SetMovementSpeedMultiplier(float multiplier) { _movementSpeedMultiplier = multiplier; }

private:
    void Start() override;
    void Update() override;
    void ReadInput();
    void Move();
    void Turn();

    Ref<PlayerEntity> m_PlayerEntity;
    float m_TurnSpeedIncreaseSpeed = 2;
    Curve m_InputCurve = Curve::Linear();

public:
    /// A finger is on the screen, or a key steers.
    bool IsPressingMovementKey = false;
    /// In the world; no longer than 1.
    Vec3 Direction;

private:
    static constexpr float DEADZONE_THRESHOLD = 0.1f;

    Vec3 _motion;
    float _movementSpeedMultiplier = 1;
    float _turnSpeed = 0;
    Ref<PlayerAttackController> _playerAttackController;
    Ref<CargoStorage> _cargoStorage;
    Ref<Camera> _camera;
};

} // namespace Characters::Player

using Characters::Player::PlayerMovementController;

} // namespace Pelanor
