/*
 * Ties a tracker to its objective and reads back the progress that a count resumes from.
 */
#include "game/objectives/model/ObjectiveTracker.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "game/objectives/model/ProgressableObjective.h"

#include <cmath>

namespace Pelanor::ObjectiveSystem::Objectives::Trackers {

REGISTER(ObjectiveTracker);
REGISTER(ObjectiveProgressTracker);

void ObjectiveTracker::Initialize(Objectives::Objective& objective)
{
    Reset();
    Objective = &objective;
}

ProgressableObjective& ObjectiveProgressTracker::Progressable() const
{
    // Throws std::bad_cast if the objective is not a progressable one.
    return dynamic_cast<ProgressableObjective&>(*Objective);
}

int64_t ObjectiveProgressTracker::SavedCount() const
{
    // Progress is fractional, a count is not: 7.9 resumes from 7.
    return Numbers::Saturate<int64_t>(std::floor(Progressable().CurrentValue));
}

} // namespace Pelanor::ObjectiveSystem::Objectives::Trackers
