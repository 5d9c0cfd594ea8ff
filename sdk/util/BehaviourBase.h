#pragma once

#include "sdk/Prelude.h"

namespace Orvanta::Util {

/// The common base of the SDK's interface components.
class BehaviourBase : public Component {
    ENGINE_TYPE(BehaviourBase, Component)
};

} // namespace Orvanta::Util

namespace Orvanta {
using Util::BehaviourBase;
} // namespace Orvanta
