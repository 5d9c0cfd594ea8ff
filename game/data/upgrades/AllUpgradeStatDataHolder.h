#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/stats/IGlobalStatSource.h"

namespace Pelanor {

class BaseUpgradeData;
namespace Data {
class BlackMarketUpgradeData;
}
using Data::BlackMarketUpgradeData;
namespace Data {
class BotAndFarmBoostData;
}
using Data::BotAndFarmBoostData;
class PlayerUpgradeData;
class ResearchTreeManager;

namespace Data {

/// Lists the upgrade sets.
class AllUpgradeStatDataHolder : public ScriptableSingletonBase<AllUpgradeStatDataHolder> {
    ENGINE_TYPE(AllUpgradeStatDataHolder, Asset)

public:
    /// The sets that feed the player's stats; the farms and the bot shop do not.
    std::vector<Ref<IGlobalStatSource>> GetStatSources() const;

    OptionalRef<Pelanor::PlayerUpgradeData> PlayerUpgradeData;
    OptionalRef<BaseUpgradeData> MeatFarm1UpgradeData;
    OptionalRef<BaseUpgradeData> MeatFarm2UpgradeData;
    OptionalRef<Pelanor::BlackMarketUpgradeData> BlackMarketUpgradeData;
    OptionalRef<Pelanor::BlackMarketUpgradeData> BlackMarket2UpgradeData;
    OptionalRef<BaseUpgradeData> CubShopUpgradeData;
    OptionalRef<Pelanor::BotAndFarmBoostData> BotAndFarmBoostData;
    OptionalRef<ResearchTreeManager> ResearchTree;
};

} // namespace Data

using Data::AllUpgradeStatDataHolder;

} // namespace Pelanor
