#pragma once

#include "sdk/Prelude.h"

#include <optional>

/// A short text that rises into view, stays two seconds and rises away.
namespace Orvanta::SimpleToastMessage {

/// An empty message does nothing. A new one replaces the last, whose callback is then never called.
void Show(const std::string& message, Action done = {}, std::optional<int> sortingOrder = {});

} // namespace Orvanta::SimpleToastMessage
