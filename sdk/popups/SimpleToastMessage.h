#pragma once

#include "sdk/Prelude.h"

#include <limits>

/// A short text that rises into view, stays two seconds and rises away.
namespace Orvanta::SimpleToastMessage {

/// An empty message does nothing. A new one replaces the last, whose callback is then never called. The smallest
/// order stands for the settings' own.
void Show(const std::string& message, Action done = {}, int sortingOrder = std::numeric_limits<int>::min());

} // namespace Orvanta::SimpleToastMessage
