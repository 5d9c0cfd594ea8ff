#pragma once

#include "engine/core/Enum.h"

namespace Pelanor {

/// The kinds of happening that are counted over a player's lifetime.
ENGINE_ENUM(RecordType, None = 0, KillEnemy = 1, KillBoss = 2, KillSpecificEnemy = 3, AnyChestOpen = 11,
            TreasureChestOpen = 12, ShopChestOpen = 13, MergeItem = 21, UpgradeItem = 22, UpgradeStats = 23,
            ReceivedSpecificItem = 24, DailyLogin = 31, RvAdWatch = 32, MeatFarmCollectCount = 33, IAPPurchase = 34,
            CompleteAllDailyAchievements = 35, BlessingActivated = 36);

} // namespace Pelanor
