#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace ObjectiveSystem::Objectives {

class Objective;
class ProgressableObjective;

namespace Trackers {

/// Watches the game for one objective. Whatever it subscribes to with `this` as the owner ends at `Reset`.
class ObjectiveTracker : public Serializable {
    ENGINE_TYPE(ObjectiveTracker, Serializable)

public:
    /// Starts afresh, so that no event is heard twice. An override calls this first.
    virtual void Initialize(Objectives::Objective& objective);
    virtual void Reset() { RenewLifetime(); }

protected:
    Objectives::Objective* Objective = nullptr;
};

/// Reports totals, never increments.
class ObjectiveProgressTracker : public ObjectiveTracker {
    ENGINE_TYPE(ObjectiveProgressTracker, ObjectiveTracker)

public:
    using ProgressUpdateDelegate = Event<float>;

    virtual void UpdateProgress(float currentValue) { ProgressUpdateEvent.Raise(currentValue); }

    ProgressUpdateDelegate ProgressUpdateEvent;

protected:
    ProgressableObjective& Progressable() const;
    /// The whole part of the objective's progress, from which a count resumes.
    int64_t SavedCount() const;
};

} // namespace Trackers

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::Trackers::ObjectiveProgressTracker;
using ObjectiveSystem::Objectives::Trackers::ObjectiveTracker;

} // namespace Pelanor
