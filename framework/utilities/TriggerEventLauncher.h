#pragma once

#include "engine/physics/Collider.h"
#include "framework/utilities/ContactTracker.h"

namespace Kestra {
namespace Utilities {

/// Takes the launcher's own object and the other collider.
using TriggerDelegate = Event<Ref<SceneObject>, Ref<Collider>>;

/// Forwards every trigger notice of its object, unfiltered, to listeners that live elsewhere.
class TriggerEventLauncher : public Component {
    ENGINE_TYPE(TriggerEventLauncher, Component)

public:
    /// Makes whatever is inside enter again.
    void ResetSelfColliders();
    void SetAllSelfCollidersAsEnabled(bool enabled);

    TriggerDelegate OnTriggerEnterEvent;
    TriggerDelegate OnTriggerExitEvent;
    TriggerDelegate OnTriggerStayEvent;
    Event<> OnTriggerEnterInspectorEvent;
    Event<> OnTriggerExitInspectorEvent;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine CheckForExits();

    /// Also reports those that are switched off while inside, for which physics sends no exit.
    bool m_UseAdvanceCheckForExit = false;

    // `_inTouch` and `_inTouchPrevious`, the stay notices of this step and of the last one, in the tracker that the
    // collision launcher shares, so that both infer exits alike.
    ContactTracker<Ref<Collider>> _contacts;
    RoutineHandle _exitCheck;
    std::vector<Ref<Collider>> _selfColliders;
};

} // namespace Utilities

using Utilities::TriggerDelegate;
using Utilities::TriggerEventLauncher;

} // namespace Kestra
