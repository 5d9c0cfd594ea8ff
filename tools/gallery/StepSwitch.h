#pragma once

#include "engine/scene/Component.h"

namespace Pelanor {

/// A button in the sand that shows or hides an object each time something steps on it.
class StepSwitch : public Engine::Component {
    ENGINE_TYPE(StepSwitch, Component)

    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::SceneObject> m_Target;
    Engine::Ref<Engine::Transform> m_Button;
};

} // namespace Pelanor
