#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Utilities {

/// Marks the sign that a creature shows while a quest asks for it.
class QuestTargetIndicator : public Component {
    ENGINE_TYPE(QuestTargetIndicator, Component)
};

} // namespace Utilities
using Utilities::QuestTargetIndicator;

} // namespace Pelanor
