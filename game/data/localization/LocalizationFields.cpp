#include "game/data/localization/LocalizationFields.h"

namespace Pelanor {

std::string LocalizationAchievementFields::Countdown(int64_t ticks, bool withSeconds) const
{
    const int64_t seconds = std::max<int64_t>(0, ticks / 10'000'000);
    if (seconds < 60)
        return CountdownSeconds.Get(seconds);
    const int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
    return withSeconds ? CountdownHoursMinutesSeconds.Get(hours, minutes, seconds % 60)
                       : CountdownHoursMinutes.Get(hours, minutes);
}

const LocalizedString& LocalizationAchievementFields::GetTitle(RecordType recordType) const
{
    switch (recordType) {
    case RecordType::KillEnemy: return DefeatMonster;
    case RecordType::KillBoss: return DefeatBoss;
    case RecordType::KillSpecificEnemy: return DefeatSpecificEnemy;
    case RecordType::AnyChestOpen: return OpenAnyChest;
    case RecordType::TreasureChestOpen: return OpenTreasureChest;
    case RecordType::ShopChestOpen: return OpenShopChest;
    case RecordType::MergeItem: return MergeGear;
    case RecordType::UpgradeItem: return UpgradeGear;
    case RecordType::UpgradeStats: return UpgradeStats;
    case RecordType::ReceivedSpecificItem: return ReceiveSpecificItem;
    case RecordType::DailyLogin: return LogIn;
    case RecordType::RvAdWatch: return WatchAd;
    case RecordType::MeatFarmCollectCount: return CollectMeatFromFarm;
    case RecordType::IAPPurchase: return MakeAnyPurchase;
    case RecordType::CompleteAllDailyAchievements: return CompleteAllDailyTasks;
    case RecordType::BlessingActivated: return ActivateBlessing;
    default: return Error;
    }
}

} // namespace Pelanor
