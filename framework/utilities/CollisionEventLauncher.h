#pragma once

#include "engine/physics/Collider.h"
#include "framework/utilities/ContactTracker.h"

namespace Kestra {
namespace Utilities {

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

    // `_inTouch` and `_inTouchPrevious`, the stay notices of this step and of the last one, in the tracker that the
    // trigger launcher shares, so that both infer exits alike.
    ContactTracker<Collision> _contacts;
    RoutineHandle _exitCheck;
};

} // namespace Utilities

using Utilities::CollisionDelegate;
using Utilities::CollisionEventLauncher;

} // namespace Kestra
