#pragma once

#include "game/Prelude.h"

namespace Pelanor::RoutineLifetimeExtensions {

/// Wraps a routine so that it takes no further step once `object` is gone; hand the result to a scheduler. The
/// wrapped routine runs with the object as its owner, and the wrapper waits for it.
inline Routine CancelWhenDestroyed(Routine routine, Ref<SceneObject> object)
{
    co_await Routines::Start(object, std::move(routine));
}

} // namespace Pelanor::RoutineLifetimeExtensions
