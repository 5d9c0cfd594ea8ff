/*
 * Pairs each of the three amounts with its currency from the dungeon and turns them into rewards
 * for the reward panel.
 */
#include "game/dungeons/DungeonRewardAmounts.h"

#include "game/data/rewards/CurrencyRewardData.h"
#include "game/dungeons/DungeonLevel.h"

namespace Pelanor::Dungeon {

Ref<Currency> DungeonRewardAmounts::RegularCurrency() const
{
    // Without a dungeon there is no currency, and AddReward then skips the amount.
    return m_Dungeon ? m_Dungeon->RegularRewardCurrency() : nullptr;
}

Ref<Currency> DungeonRewardAmounts::PrimaryCurrency() const
{
    return m_Dungeon ? m_Dungeon->PrimaryRewardCurrency() : nullptr;
}

Ref<Currency> DungeonRewardAmounts::SpecialCurrency() const
{
    return m_Dungeon ? m_Dungeon->SpecialRewardCurrency() : nullptr;
}

DungeonRewardAmounts::Rewards DungeonRewardAmounts::ToRewardData() const
{
    Rewards rewards;
    // At most three rewards, in a fixed order: regular, primary, special.
    rewards.reserve(3);
    AddReward(rewards, RegularCurrency(), m_Regular);
    AddReward(rewards, PrimaryCurrency(), m_Primary);
    AddReward(rewards, SpecialCurrency(), m_Special);
    return rewards;
}

void DungeonRewardAmounts::AddReward(Rewards& rewards, Ref<Currency> currency, int64_t amount)
{
    // A zero amount adds no entry, so a run that earned nothing gives an empty list, which
    // ClaimRunReward pays without the panel.
    if (currency && amount > 0)
        rewards.push_back(std::make_shared<CurrencyRewardData>(currency, amount));
}

} // namespace Pelanor::Dungeon
