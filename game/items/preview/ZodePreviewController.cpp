/*
 * Turns the previewed model by drag and sways the camera while the model rests. The input handler
 * adds drags to a target angle, eases towards it and writes each frame's step into the
 * controller's CharacterRotation. The controller applies noticeable steps, waits out a delay once
 * they cease, swings the model back and then lets the sway go on.
 */
#include "game/items/preview/ZodePreviewController.h"

#include "engine/animation/LegsAnimator.h"
#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <numbers>

namespace Pelanor {

REGISTER(ZodePreviewController, m_ZodeTransform, m_ZodePreviewRoot, m_CameraRoot, m_LegsAnimator, m_ResetDelay,
         m_ResetSpeed, m_CameraMoveSpeed, m_MaxCameraRotation, m_RTCamera);
REGISTER(ZodePreviewInputHandler, m_DragSensitivity, m_InputSmoothing);

namespace {

constexpr float NoticeableDegrees = 0.01f;

} // namespace

void ZodePreviewController::ToggleRTCamera(bool enabled) { m_RTCamera->SetEnabled(enabled); }

void ZodePreviewController::ToggleLegAnimator(bool enabled) { m_LegsAnimator->SetEnabled(enabled); }

Ref<Sprite> ZodePreviewController::CreatePicture() const
{
    return Sprite::FromTexture(m_RTCamera->TargetTexture.Get());
}

void ZodePreviewController::Start()
{
    _lastRotation = CharacterRotation;
    _characterMoving = false;
    _resetCameraRotationAt = _cameraRotateTick = 0;
}

void ZodePreviewController::Update()
{
    TurnModel();
    SwayCamera();
}

void ZodePreviewController::TurnModel()
{
    if (std::abs(_lastRotation - CharacterRotation) > NoticeableDegrees) {
        _characterMoving = true;
        // Far longer than a turn lasts, so it holds the sway off until SwingBack shortens it.
        _resetCameraRotationAt = 100;
        m_ZodeTransform->Rotate({0, CharacterRotation, 0});
        _lastRotation = CharacterRotation;
        // Pushed back by each applied turn, so the delay counts from the last one.
        _resetCharacterRotationAt = Time::Now() + m_ResetDelay;
        return;
    }
    CharacterRotation = _lastRotation = 0;
    if (_characterMoving && Time::Now() > _resetCharacterRotationAt)
        SwingBack();
}

// Degrees away from no rotation; a hair's breadth counts as none.
static float AngleToIdentity(Quat rotation)
{
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle: 0.7071 gives 90 degrees. The cut-off at 0.999999
    // lies near 0.16 degrees, and that is where SwingBack snaps to rest.
    const float dot = std::abs(glm::dot(rotation, Math::Identity));
    return dot > 0.999999f ? 0 : 2 * std::acos(std::min(dot, 1.0f)) * Math::Rad2Deg;
}

void ZodePreviewController::SwingBack()
{
    const Quat rotation = m_ZodeTransform->LocalRotation();
    if (AngleToIdentity(rotation) >= NoticeableDegrees)
        return m_ZodeTransform->SetLocalRotation(Math::Slerp(rotation, Math::Identity, Time::Delta() * m_ResetSpeed));
    m_ZodeTransform->SetLocalRotation(Math::Identity);
    _lastRotation = 0;
    _characterMoving = false;
    // The sway resumes a second after the model is back.
    _resetCameraRotationAt = 1;
}

void ZodePreviewController::SwayCamera()
{
    _resetCameraRotationAt -= Time::Delta();
    if (_resetCameraRotationAt > 0)
        return;
    _resetCameraRotationAt = 0;
    // Advances only while swaying, so after a pause the camera goes on from where it stopped.
    _cameraRotateTick += Time::Delta();
    m_CameraRoot->SetEuler({0, m_MaxCameraRotation * std::sin(_cameraRotateTick * m_CameraMoveSpeed), 0});
    constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
    // Taking off one whole period leaves the sine unchanged and keeps the tick small. A speed of 0
    // never gets as far as the division.
    if (_cameraRotateTick * m_CameraMoveSpeed > FullTurn)
        _cameraRotateTick -= FullTurn / m_CameraMoveSpeed;
}

void ZodePreviewInputHandler::Initialize(Ref<ZodePreviewController> controller)
{
    _controller = controller;
    ResetRotations();
    GetComponent<Image>()->SetSprite(controller->CreatePicture());
}

void ZodePreviewInputHandler::OnDrag(const PointerEvent& event)
{
    // A drag to the right lowers the target: 10 units at a sensitivity of 3 take off 30 degrees.
    if (_controller)
        _targetRotation -= event.delta.x * m_DragSensitivity;
}

void ZodePreviewInputHandler::Update()
{
    if (!_controller)
        return;
    // Clamped so that a long frame cannot overshoot the target. With a smoothing of 0.5, a frame
    // of 0.02 seconds covers a hundredth of the remaining way.
    const float t = Math::Clamp01(Time::Delta() * m_InputSmoothing);
    const float eased = _currentRotation + (_targetRotation - _currentRotation) * t;
    const float change = eased - _currentRotation;
    _controller->CharacterRotation = change;
    _currentRotation = eased;
    // By size, not sign: otherwise the first frame of a drag to the right would throw the drag away.
    if (std::abs(change) < NoticeableDegrees && std::abs(_targetRotation) > 1 && !_controller->IsCharacterMoving())
        ResetRotations();
}

} // namespace Pelanor
