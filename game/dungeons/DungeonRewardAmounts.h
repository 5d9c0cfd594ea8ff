#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class Currency;
class DungeonLevel;
class IRewardData;

/// What a run or a sweep pays.
struct DungeonRewardAmounts {
    using Rewards = std::vector<std::shared_ptr<IRewardData>>;

    Ref<Currency> RegularCurrency() const;
    Ref<Currency> PrimaryCurrency() const;
    Ref<Currency> SpecialCurrency() const;
    /// Only amounts above 0 that have a currency.
    Rewards ToRewardData() const;
    static void AddReward(Rewards& rewards, Ref<Currency> currency, int64_t amount);

    Ref<DungeonLevel> Dungeon;
    int64_t Regular = 0, Primary = 0, Special = 0;
};

} // namespace Pelanor
