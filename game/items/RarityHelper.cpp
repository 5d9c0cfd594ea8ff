/*
 * Maps a rarity to its highest upgrade level and to the rarity after it. A rarity without a case
 * of its own falls to the defaults: level 10 and no successor.
 */
#include "game/items/RarityHelper.h"

namespace Pelanor::RarityHelper {

int GetMaxUpgradeLevel(Rarity rarity)
{
    switch (rarity) {
    case Rarity::Uncommon: return 20;
    case Rarity::Rare: return 30;
    case Rarity::Epic: return 40;
    case Rarity::Legendary: return 50;
    default: return 10;
    }
}

std::optional<Rarity> GetNextRarity(Rarity rarity)
{
    switch (rarity) {
    case Rarity::Common: return Rarity::Uncommon;
    case Rarity::Uncommon: return Rarity::Rare;
    case Rarity::Rare: return Rarity::Epic;
    case Rarity::Epic: return Rarity::Legendary;
    default: return std::nullopt;
    }
}

} // namespace Pelanor::RarityHelper
