#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Camera;
}

namespace Kestra {

/// Keeps a health bar or a sign turned towards the camera.
class BillboardFacing : public Component {
    ENGINE_TYPE(BillboardFacing, Component)

    void OnEnable() override;
    void LateUpdate() override;
    /// Looks every frame until there is a camera; it may belong to a scene that loads later.
    void FindCamera();

    bool m_SpecifyCamera = false;
    OptionalRef<Camera> m_Camera;
    /// Copies the camera's rotation instead of looking away from it.
    bool m_MatchCamera = false;
    bool m_PitchOnly = false;

    OptionalRef<Camera> _mainCam;
    OptionalRef<Transform> _camTransform;
    bool _isStarted = false;
    Ref<Transform> _transform;
};

} // namespace Kestra
