#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Camera;
}

namespace Kestra {

/// Keeps a health bar or a sign turned towards the camera.
class BillboardFacing : public Component {
    ENGINE_TYPE(BillboardFacing, Component)

    void LateUpdate() override;

    bool m_SpecifyCamera = false;
    OptionalRef<Camera> m_Camera;
    /// Copies the camera's rotation instead of looking away from it.
    bool m_MatchCamera = false;
    bool m_PitchOnly = false;

    Ref<Transform> _camTransform;
};

} // namespace Kestra
