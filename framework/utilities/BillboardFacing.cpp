#include "framework/utilities/BillboardFacing.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"

namespace Kestra {

REGISTER(BillboardFacing, m_SpecifyCamera, m_Camera, m_MatchCamera, m_PitchOnly);

void BillboardFacing::LateUpdate()
{
    // The camera may belong to a scene that loads later.
    if (!_camTransform) {
        const Ref<Camera> camera = m_SpecifyCamera ? Ref<Camera>(m_Camera) : Camera::Main();
        if (!camera)
            return;
        _camTransform = camera->GetTransform();
    }

    Transform& transform = *GetTransform();
    if (m_MatchCamera)
        return transform.SetRotation(_camTransform->Rotation());
    Vec3 direction = transform.Position() - _camTransform->Position();
    if (m_PitchOnly)
        direction.x = 0;
    transform.SetRotation(Math::LookRotation(Math::Normalize(direction)));
}

} // namespace Kestra
