/*
 * Gives a chest its key and rolls the bonus rewards that come on top of its contents.
 */
#include "game/chests/slots/TreasureChestData.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/RandomNumber.h"
#include "game/chests/contents/ChestOpener.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/ItemRewardData.h"

#include <algorithm>

namespace Pelanor {

REGISTER(TreasureChestData, chestIcon, key, ChestConfig, UnlockTime, ChestBuyCost, BonusRewardCost,
         BonusRewardAdsNeeded, m_BonusChestConfig);

namespace {

constexpr int BonusPicks = 2;
constexpr int BonusCurrencyFactor = 4;

bool IsItem(const std::shared_ptr<IRewardData>& reward) { return dynamic_cast<ItemRewardData*>(reward.get()); }

} // namespace

void TreasureChestData::SetKey()
{
    // A key that exists is kept, since saved slots refer to the chest by it.
    if (key.empty())
        key = Random::NewGuid().substr(0, 6);
}

RewardList TreasureChestData::GetBonusRewards() const
{
    const RewardList rolled = ChestOpener::Instance->GetRewards(m_BonusChestConfig);
    // With 50 coins, an item and 20 gems rolled, the picks may be the coins and the gems, which
    // become 200 and 80. As no item is among them, the item then replaces the first pick, leaving
    // the item and 80 gems.
    RewardList picks = RandomNumber::GetRandomElements(rolled, BonusPicks);
    for (const std::shared_ptr<IRewardData>& pick : picks)
        if (auto* currency = dynamic_cast<CurrencyRewardData*>(pick.get()))
            currency->MultiplyAmount(BonusCurrencyFactor);

    const auto item = std::ranges::find_if(rolled, IsItem);
    if (item != rolled.end() && std::ranges::none_of(picks, IsItem))
        picks.front() = *item;
    return picks;
}

} // namespace Pelanor
