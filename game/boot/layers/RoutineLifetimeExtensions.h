#pragma once

#include "game/Prelude.h"

namespace Pelanor::RoutineLifetimeExtensions {

/// Starts a routine that ends with that object. For a component's own object, `StartBound` does the same.
inline RoutineHandle CancelWhenDestroyed(Routine routine, Ref<SceneObject> object)
{
    return Routines::Start(object, std::move(routine));
}

} // namespace Pelanor::RoutineLifetimeExtensions
