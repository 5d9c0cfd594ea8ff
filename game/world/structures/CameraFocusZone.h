#pragma once

#include "game/Prelude.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

class PlayerTriggerZone;

/// Switches to a camera of its own while the crab stands in the `PlayerTriggerZone` beside it.
class CameraFocusZone : public Component {
    ENGINE_TYPE(CameraFocusZone, Component)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEntered(Ref<SceneObject> trigger, Ref<Collider> other);
    void OnExited(Ref<SceneObject> trigger, Ref<Collider> other);

    OptionalRef<VirtualCamera> m_FocusCamera;
    Ref<PlayerTriggerZone> _zone;
};

} // namespace Pelanor
