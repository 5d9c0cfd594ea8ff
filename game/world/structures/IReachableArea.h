#pragma once

#include "game/Prelude.h"

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

/// A place that an objective can send the crab to.
class IReachableArea {
public:
    virtual ~IReachableArea() = default;

    virtual Ref<TriggerEventLauncher> GetTriggerEventLauncher() const = 0;
    /// Whether arriving is not enough.
    virtual bool NeedsExtraActionForReachableArea() const { return false; }

    /// Raised by the place once that action is done.
    Event<> ExtraActionCompletedForReachableArea;
};

} // namespace Pelanor
