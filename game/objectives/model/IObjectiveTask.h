#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace ObjectiveSystem::Objectives::ObjectiveTask {

/// A side effect of an objective. The ready moment can come more than once.
class IObjectiveTask : public Serializable {
    ENGINE_TYPE(IObjectiveTask, Serializable)

public:
    virtual void DoActionForTaskStarted() {}
    virtual void DoActionForTaskReadyToCollect() {}
    virtual void DoActionForTaskCompleted() {}
};

} // namespace ObjectiveSystem::Objectives::ObjectiveTask

using ObjectiveSystem::Objectives::ObjectiveTask::IObjectiveTask;

} // namespace Pelanor
