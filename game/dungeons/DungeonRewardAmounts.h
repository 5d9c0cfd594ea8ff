/*
 * Carries the three amounts of a payout together with the dungeon that names their currencies,
 * from the code that works them out to the code that shows or grants them. The amounts are taken
 * as given, already scaled; ToRewardData does the filtering.
 */
#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class Currency;
namespace RewardData {
class IRewardData;
}
using RewardData::IRewardData;

namespace Data {
class DungeonLevel;
}
using Data::DungeonLevel;

namespace Dungeon {

/// What a run or a sweep pays; fixed once made.
class DungeonRewardAmounts {
public:
    using Rewards = std::vector<std::shared_ptr<IRewardData>>;

    // The dungeon may be null; the currencies are then null too and the reward list is empty.
    DungeonRewardAmounts(Ref<DungeonLevel> dungeon, int64_t regular, int64_t primary, int64_t special)
        : m_Dungeon(std::move(dungeon)), m_Regular(regular), m_Primary(primary), m_Special(special)
    {}

    Ref<DungeonLevel> Dungeon() const { return m_Dungeon; }
    int64_t Regular() const { return m_Regular; }
    int64_t Primary() const { return m_Primary; }
    int64_t Special() const { return m_Special; }
    Ref<Currency> RegularCurrency() const;
    Ref<Currency> PrimaryCurrency() const;
    Ref<Currency> SpecialCurrency() const;
    /// Only amounts above 0 that have a currency.
    Rewards ToRewardData() const;
    static void AddReward(Rewards& rewards, Ref<Currency> currency, int64_t amount);

private:
    // Kept only to look up the currencies.
    Ref<DungeonLevel> m_Dungeon;
    int64_t m_Regular, m_Primary, m_Special;
};

} // namespace Dungeon

using Dungeon::DungeonRewardAmounts;

} // namespace Pelanor
