#pragma once

#include "engine/physics/Collider.h"
#include "framework/utilities/ContactTracker.h"

namespace Kestra {

/// Takes the launcher's own object and the touch.
using CollisionDelegate = Event<Ref<SceneObject>, const Collision&>;

/// Forwards the solid collisions of its object to listeners that live elsewhere.
class CollisionEventLauncher : public Component {
    ENGINE_TYPE(CollisionEventLauncher, Component)

public:
    CollisionDelegate OnCollisionEnterEvent;
    CollisionDelegate OnCollisionExitEvent;
    CollisionDelegate OnCollisionStayEvent;

private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& other) override;
    void OnCollisionStay(const Collision& other) override;
    void OnCollisionExit(const Collision& other) override;
    Routine CheckForExits();

    bool m_UseAdvanceCheckForExit = false;

    ContactTracker<Collision> _contacts;
    RoutineHandle _exitCheck;
};

} // namespace Kestra
