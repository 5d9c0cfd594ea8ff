#include "game/characters/movement/PlayerMovementController.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::Characters::Player {

namespace {

constexpr float TestSpeed = 30;

} // namespace

REGISTER(PlayerMovementController, m_PlayerEntity, m_TurnSpeedIncreaseSpeed, m_InputCurve);

void PlayerMovementController::Start()
{
    _playerAttackController = GetComponent<PlayerAttackController>();
    _cargoStorage = GetComponent<CargoStorage>();
    _camera = Camera::Main();
    // The runtime record may not be filled yet; its turn speed is the base one.
    _turnSpeed = m_PlayerEntity->m_PlayerData->m_TurnSpeed;
}

void PlayerMovementController::Update()
{
    if (LevelController::Instance->GameState != GameStates::Started || m_PlayerEntity->IsDead)
        return;

    ReadInput();
    // Else a step from before the stick was switched off would keep the walk animation going.
    _motion = Math::Zero;
    if (IsPressingMovementKey && JoystickController::Instance->IsInputEnable())
        Move();

    // The agent's own velocity is that of auto-hunt.
    const float pace =
        IsPressingMovementKey ? Math::Length(_motion) / 0.1f : Math::Length(m_PlayerEntity->m_Agent->Velocity);
    m_PlayerEntity->Animator()->SetFloat("MoveHorizontal", pace, 0.05f, Time::Delta());
}

void PlayerMovementController::ReadInput()
{
    const JoystickController& joystick = *JoystickController::Instance;
    // The keys tilt the stick itself, at full length and only while no finger holds it, so a key and a finger
    // never add up to more than one of them.
    const Vec2 input = joystick.FloatingJoystick->Direction();
    IsPressingMovementKey = Input::PointerHeld() || Input::AnyKeyHeld();
    if (Math::Length(input) < DEADZONE_THRESHOLD || !joystick.IsInputEnable()) {
        Direction = Math::Zero;
        return;
    }

    const Quat heading = Math::LookRotation(Math::Flat(_camera->GetTransform()->Forward()));
    const Vec3 onGround = heading * Vec3(Math::Clamp(input.x, -1, 1), 0, Math::Clamp(input.y, -1, 1));
    Direction = Math::Normalize(onGround) * Math::Clamp01(m_InputCurve.Evaluate(Math::Length(onGround)));
}

void PlayerMovementController::Move()
{
    const float speed = PlayerEntity::TestMovementSpeed
                            ? TestSpeed
                            : m_PlayerEntity->m_PlayerRuntimeData->m_MoveSpeed * _movementSpeedMultiplier;
    _motion = Direction * speed * Time::Delta();
    m_PlayerEntity->m_Agent->Speed = speed;
    m_PlayerEntity->m_Agent->Move(_motion);
    Turn();
}

void PlayerMovementController::Turn()
{
    if (Math::Length(Direction) < DEADZONE_THRESHOLD)
        return;

    const float fullSpeed = m_PlayerEntity->m_PlayerRuntimeData->m_TurnSpeed;
    const PlayerAttackController& attack = *_playerAttackController;
    if (attack.AllowRotationWhenMoving && attack.CurrentTarget && !_cargoStorage->IsStorageFull()) {
        // It faces its target meanwhile, and should swing back gently afterwards.
        _turnSpeed = fullSpeed / 4;
        return;
    }

    _turnSpeed = Math::Lerp(_turnSpeed, fullSpeed, Time::Delta() * m_TurnSpeedIncreaseSpeed);
    const Ref<Transform> transform = GetTransform();
    transform->SetRotation(
        Math::Slerp(transform->Rotation(), Math::LookRotation(Direction), _turnSpeed * Time::Delta()));
}

} // namespace Pelanor::Characters::Player
