/*
 * Turns its object in LateUpdate, either along the line from the camera or to the camera's own
 * rotation. A routine searches for the camera, and nothing turns until it has set _isStarted;
 * losing the camera clears that flag and starts the search again.
 */
#include "framework/utilities/BillboardFacing.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"

namespace Kestra {

REGISTER(BillboardFacing, m_SpecifyCamera, m_Camera, m_MatchCamera, m_PitchOnly);

void BillboardFacing::OnEnable()
{
    _transform = GetTransform();
    if (!_mainCam)
        FindCamera();
}

void BillboardFacing::FindCamera()
{
    StartRoutine([this]() -> Routine {
        for (;;) {
            _mainCam = m_SpecifyCamera ? Ref<Camera>(m_Camera) : Camera::Main();
            if (_mainCam)
                break;
            co_await NextFrame();
        }
        _camTransform = _mainCam->GetTransform();
        _isStarted = true;
    });
}

void BillboardFacing::LateUpdate()
{
    if (!_isStarted)
        return;
    // A camera that went with its scene cannot be read; look for the next one instead.
    if (!_camTransform) {
        _isStarted = false;
        return FindCamera();
    }

    if (m_MatchCamera)
        return _transform->SetRotation(_camTransform->Rotation());
    // Runs from the camera to the object: a camera at z -10 and an object at z 0 give (0, 0, 10),
    // so forward points away from the camera.
    Vec3 direction = _transform->Position() - _camTransform->Position();
    if (m_PitchOnly)
        direction.x = 0;
    _transform->SetRotation(Math::LookRotation(Math::Normalize(direction)));
}

} // namespace Kestra
