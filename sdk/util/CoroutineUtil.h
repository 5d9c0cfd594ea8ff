#pragma once

#include "sdk/Prelude.h"

/// Waits for the SDK's routines. Unlike the engine's timed waits, one that is already over costs no frame.
namespace Orvanta::Util::CoroutineUtil {

// Made afresh on each call rather than shared: awaiting a wait consumes it.
inline Wait WaitForEndOfFrame() { return EndOfFrame(); }
inline Wait WaitForFixedUpdate() { return FixedStep(); }
/// In scaled time.
Routine WaitForSeconds(double sec);
/// An empty predicate ends it at once.
Routine WaitUntil(std::function<bool()> predicate);

} // namespace Orvanta::Util::CoroutineUtil

namespace Orvanta {
namespace CoroutineUtil = Util::CoroutineUtil;
} // namespace Orvanta
