#pragma once

#include "game/items/Rarity.h"

#include <optional>

namespace Pelanor::RarityHelper {

int GetMaxUpgradeLevel(Rarity rarity);
/// Nothing comes after Legendary.
std::optional<Rarity> GetNextRarity(Rarity rarity);

} // namespace Pelanor::RarityHelper
