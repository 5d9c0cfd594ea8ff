/*
 * Registers the holder's fields and gathers the sets that feed the player's stats into one list.
 * Unassigned sets are left out, so callers meet no null entries.
 */
#include "game/data/upgrades/AllUpgradeStatDataHolder.h"

#include "engine/content/Register.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"

namespace Pelanor {

REGISTER(AllUpgradeStatDataHolder, PlayerUpgradeData, MeatFarm1UpgradeData, MeatFarm2UpgradeData,
         BlackMarketUpgradeData, BlackMarket2UpgradeData, CubShopUpgradeData, BotAndFarmBoostData, ResearchTree);

std::vector<Ref<IGlobalStatSource>> AllUpgradeStatDataHolder::GetStatSources() const
{
    std::vector<Ref<IGlobalStatSource>> sources{PlayerUpgradeData, BlackMarketUpgradeData, BlackMarket2UpgradeData,
                                                BotAndFarmBoostData, ResearchTree};
    // The references are optional and may be null. With only ResearchTree unset, four of the five
    // remain, in the order above.
    std::erase_if(sources, [](const Ref<IGlobalStatSource>& source) { return !source; });
    return sources;
}

} // namespace Pelanor
