#pragma once

#include "game/data/stats/StatsType.h"
#include "game/data/stats/UpgradableStatFwd.h"

namespace Pelanor {

/// Gets the upgraded stat, or none when several changed.
using StatUpgradeDelegate = Callback<Ref<UpgradableStatSo>>;

namespace Data {

/// Something that feeds the player's stats: an upgrade set, or the research tree.
class IGlobalStatSource {
public:
    virtual ~IGlobalStatSource() = default;

    /// Up to date when returned.
    virtual const StatValues& GetStatContributions() = 0;
    /// The fraction by which it raises the sum of all sources; 0 for none.
    virtual float GetGlobalMultiplier(StatsType type) = 0;
    virtual void SubscribeStatChanged(const StatUpgradeDelegate& handler) = 0;
    virtual void UnsubscribeStatChanged(const StatUpgradeDelegate& handler) = 0;
};

} // namespace Data

using Data::IGlobalStatSource;

} // namespace Pelanor
