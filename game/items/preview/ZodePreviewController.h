#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class LegsAnimator;
class Sprite;
} // namespace Engine

namespace Pelanor {

/// Turns the inventory's crab, swings it back when it is let go, and sways the camera meanwhile.
class ZodePreviewController : public Component {
    ENGINE_TYPE(ZodePreviewController, Component)

public:
    void ToggleRTCamera(bool enabled);
    void ToggleLegAnimator(bool enabled);
    bool IsCharacterMoving() const { return _characterMoving; }
    /// What the camera sees.
    Ref<Sprite> CreatePicture() const;

private:
    void Start() override;
    void Update() override;
    void TurnModel();
    void SwingBack();
    void SwayCamera();

    Ref<Transform> m_ZodeTransform, m_ZodePreviewRoot, m_CameraRoot;
    Ref<LegsAnimator> m_LegsAnimator;
    float m_ResetDelay = 1, m_ResetSpeed = 10;
    float m_CameraMoveSpeed = 1, m_MaxCameraRotation = 20;
    Ref<Camera> m_RTCamera;

public:
    /// Degrees to turn this frame.
    float CharacterRotation = 0;

private:
    float _lastRotation = 0, _resetCharacterRotationAt = 0;
    bool _characterMoving = false;
    /// Seconds until the sway goes on.
    float _resetCameraRotationAt = 0;
    float _cameraRotateTick = 0;
};

/// Shows the preview on the image beside it, and eases drags across it into turns.
class ZodePreviewInputHandler : public Component, public IDragHandler {
    ENGINE_TYPE(ZodePreviewInputHandler, Component)

public:
    void Initialize(Ref<ZodePreviewController> controller);
    void ResetRotations() { _targetRotation = _currentRotation = 0; }
    void OnDrag(const PointerEvent& event) override;

private:
    void Update() override;

    Ref<ZodePreviewController> _controller;
    float m_DragSensitivity = 3, m_InputSmoothing = 0.5f;
    float _targetRotation = 0, _currentRotation = 0;
};

} // namespace Pelanor
