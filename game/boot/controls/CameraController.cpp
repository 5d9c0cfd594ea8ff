/*
 * Keeps one virtual camera live by priority, beginning with the gameplay camera in Start, and
 * passes shake requests to the impulse source.
 */
#include "game/boot/controls/CameraController.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/VirtualCamera.h"

namespace Pelanor {
namespace {
constexpr int LivePriority = 101;
}

REGISTER(CameraController, m_Camera, m_UICamera, m_GameplayCamera, m_GameplayCameraZoomed, m_ImpulseSource);

void CameraController::OnCreate()
{
    if (Instance)
        Destroy(GetSceneObject());
    else
        Instance = this;
}

void CameraController::SetActiveCamera(Ref<VirtualCamera> camera)
{
    camera->SetObjectActive(true);
    // Lowering comes before raising, so passing the camera that is already current still leaves it
    // at 101.
    if (_currentCamera)
        _currentCamera->SetPriority(0);
    _currentCamera = camera;
    camera->SetPriority(LivePriority);
}

void CameraController::GenerateImpulse(float force) { m_ImpulseSource->GenerateImpulse(force); }

} // namespace Pelanor
