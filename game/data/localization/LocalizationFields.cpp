/*
 * Maps a record type to its title and puts the gap before a unit.
 */
#include "game/data/localization/LocalizationFields.h"

namespace Pelanor {

std::string LocalizationAchievementFields::SpacedUnit(std::string_view unit)
{
    // German and Arabic units start with a narrow no-break space so close-set timers still read right.
    const bool spaced = unit.starts_with(' ') || unit.starts_with("\u202F") || unit.starts_with("\u00A0");
    // "h" becomes " h", while a unit that brings its own blank or no-break space comes back
    // unchanged, so the gap is not doubled. An empty unit gives a single blank.
    return spaced ? std::string(unit) : " " + std::string(unit);
}

// The result refers to a member of this object and must not outlive it.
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
    // A record type without a case ends here, so a new kind gets `Error` until it has both a text
    // and a case above.
    default: return Error;
    }
}

} // namespace Pelanor
