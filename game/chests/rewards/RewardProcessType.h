#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// When a card's reward is granted. `GiveSecretlyAtBeginning` saves it as the card is set up, so that quitting loses
/// nothing, and shows it when it is collected.
ENGINE_ENUM(RewardProcessType, GiveSecretlyAtBeginning = 0, GiveAtEnd = 1, IgnoreGiving = 2);

} // namespace Pelanor
