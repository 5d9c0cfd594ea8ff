#pragma once

#include "game/chests/contents/ChestConfig.h"
#include "game/data/rewards/IRewardData.h"
#include "game/data/time/CustomTimeSpan.h"

namespace Pelanor {

/// One kind of chest that the crab can carry home.
class TreasureChestData : public Asset {
    ENGINE_TYPE(TreasureChestData, Asset)

public:
    const std::string& Key() const { return key; }
    const std::string& KeyToFastForward() const { return key; }
    /// Makes one up if there is none.
    void SetKey();
    /// Two picks from the bonus contents, an item among them if any was rolled. Currencies count four times.
    RewardList GetBonusRewards() const;

    OptionalRef<Sprite> chestIcon;
    std::string key;
    Ref<Pelanor::ChestConfig> ChestConfig;
    CustomTimeSpan UnlockTime;
    /// For opening it with the whole time left.
    Pelanor::ChestConfig::CurrencyAmountData ChestBuyCost;
    Pelanor::ChestConfig::CurrencyAmountData BonusRewardCost;
    int BonusRewardAdsNeeded = 1;
    Ref<Pelanor::ChestConfig> m_BonusChestConfig;
};

} // namespace Pelanor
