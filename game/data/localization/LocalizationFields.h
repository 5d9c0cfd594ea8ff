/*
 * Groups shared texts by topic into six structs of LocalizedString members, and
 * LocalizationManager holds one of each. Each struct declares its texts and then names them again
 * in FIELDS, in the same order. Only the achievement struct has methods, which pick a title and
 * join a unit to a number; in the others a text is reached by naming its member.
 */
#pragma once

#include "engine/core/Type.h"
#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/data/records/RecordType.h"

namespace Pelanor {

/// Words and sentences that many screens share.
struct LocalizationFields {
    // Close names are separate texts and do not stand in for one another: Lvl and Level, Complete
    // and CompletePrevious, or Reach_X_Lvl_Y and Reach_XP_Lvl_X. The X and Y are only part of the
    // member's name; nothing in this struct fills in a value.
    LocalizedString Yes, No, YourPurchaseHasBeenSuccessful, PurchaseSucceed, ProcessingPayment, RestoringPurchases,
        TryAgain, ConfirmPurchase, TestInterstitialAd, TestRewardedAd, Success, Fail, Okay, Cancel, Free, Loading,
        Download, Downloading, Complete, CheckingDownloadSize, DownloadContentConfirmation, DownloadingContent,
        ContentReady, DownloadFailedCheckConnection, Quest, Booster, NoAdsAvailableTitle, NoAdsAvailableMessage,
        PurchaseFailedTitle, PurchaseFailedMessage, PurchaseRestoredMessage, NoSelectionTitle, SelectCurrencyFirst,
        UpgradeZodeTip, Tips, IsLocked, UnlockAtLevel, ResetsIn, TimeLabel, CompletePrevious, ChapterShort, MeterShort,
        Step, Claimed, Xp, Upgrade, Max, Lvl, Level, Duration, Bottle, LeftClaw, HealingPad, RewardReceived, Skip, Min,
        Sec, Hrs, Hunt_X, HuntAnyAnimals, Resummon_X, ResummonAnyBoss, Collect_X_Currency, Accept_X_Quest,
        Complete_X_Quest, Reach_X_Lvl_Y, Reach_Farm_X_Lvl_Y, Reach_XP_Lvl_X, Upgrade_Farm_To_Lvl_X, Equip_Best_X,
        Open_X, Play_Dungeon_X, Clear_Dungeon_X_Tier_Y, Start_Research_X, BringTreasureChest, UseBuff, UpgradeAnyStats,
        MergeItems, CompleteMainQuest, CollectPlayerPassReward, UpgradeRaviruAlterStats, GetDailyReward;
    /// Beyond the shared set, for single screens: a free reward's name, and two names joined in a sentence.
    LocalizedString Free_X, AndPair;

    // A macro sees only the names passed to it, so a text that is declared above but left out here
    // stays outside whatever FIELDS generates. Adding, renaming or removing a text therefore means
    // changing both lists. Free_X and AndPair come last here as they do above.
    FIELDS(Yes, No, YourPurchaseHasBeenSuccessful, PurchaseSucceed, ProcessingPayment, RestoringPurchases, TryAgain,
           ConfirmPurchase, TestInterstitialAd, TestRewardedAd, Success, Fail, Okay, Cancel, Free, Loading, Download,
           Downloading, Complete, CheckingDownloadSize, DownloadContentConfirmation, DownloadingContent, ContentReady,
           DownloadFailedCheckConnection, Quest, Booster, NoAdsAvailableTitle, NoAdsAvailableMessage,
           PurchaseFailedTitle, PurchaseFailedMessage, PurchaseRestoredMessage, NoSelectionTitle, SelectCurrencyFirst,
           UpgradeZodeTip, Tips, IsLocked, UnlockAtLevel, ResetsIn, TimeLabel, CompletePrevious, ChapterShort,
           MeterShort, Step, Claimed, Xp, Upgrade, Max, Lvl, Level, Duration, Bottle, LeftClaw, HealingPad,
           RewardReceived, Skip, Min, Sec, Hrs, Hunt_X, HuntAnyAnimals, Resummon_X, ResummonAnyBoss, Collect_X_Currency,
           Accept_X_Quest, Complete_X_Quest, Reach_X_Lvl_Y, Reach_Farm_X_Lvl_Y, Reach_XP_Lvl_X, Upgrade_Farm_To_Lvl_X,
           Equip_Best_X, Open_X, Play_Dungeon_X, Clear_Dungeon_X_Tier_Y, Start_Research_X, BringTreasureChest, UseBuff,
           UpgradeAnyStats, MergeItems, CompleteMainQuest, CollectPlayerPassReward, UpgradeRaviruAlterStats,
           GetDailyReward, Free_X, AndPair)
};

/// The names of the difficulties.
struct LocalizationDifficulty {
    // LocalizationStatFields has a Normal of its own, so the struct matters as much as the name:
    // changing this text leaves the other as it was.
    LocalizedString Easy, Normal, Hard, Impossible;

    // A further difficulty needs its name here as well as its member above.
    FIELDS(Easy, Normal, Hard, Impossible)
};

/// Achievement titles and units of time.
struct LocalizationAchievementFields {
    /// `Error` for a kind that has no title.
    const LocalizedString& GetTitle(RecordType recordType) const;
    /// The gap and the unit that follow a number: a blank, unless the language's unit brings its own narrow one.
    static std::string SpacedUnit(std::string_view unit);

    // The members from Error to ActivateBlessing are the ones GetTitle can return: sixteen titles
    // and the fallback. The six from TimeRemaining on are not reachable through it and have to be
    // named directly.
    LocalizedString Error, DefeatMonster, DefeatBoss, DefeatSpecificEnemy, OpenAnyChest, OpenTreasureChest,
        OpenShopChest, MergeGear, UpgradeGear, UpgradeStats, ReceiveSpecificItem, LogIn, WatchAd, CollectMeatFromFarm,
        MakeAnyPurchase, CompleteAllDailyTasks, ActivateBlessing, TimeRemaining, DaysShort, HoursShort, MinutesShort,
        SecondsShort, LevelCount;

    // A new achievement title touches three places: the member, this list and a case in GetTitle.
    // Without the case its kind yields `Error`, even when the text itself is complete.
    FIELDS(Error, DefeatMonster, DefeatBoss, DefeatSpecificEnemy, OpenAnyChest, OpenTreasureChest, OpenShopChest,
           MergeGear, UpgradeGear, UpgradeStats, ReceiveSpecificItem, LogIn, WatchAd, CollectMeatFromFarm,
           MakeAnyPurchase, CompleteAllDailyTasks, ActivateBlessing, TimeRemaining, DaysShort, HoursShort, MinutesShort,
           SecondsShort, LevelCount)
};

/// A long and a short description of each rarity perk.
struct LocalizationRarityPerkFields {
    // Fifteen perks have a pair of texts, one ending in Description and one in Simple.
    // LifeIncreaseOnKill is the exception with a single text, so code that expects a pair for each
    // perk must treat it apart. The StunChance and WeaponStunChance pairs are distinct, so take
    // care which one is meant.
    LocalizedString ColdDamageReductionDescription, ColdDamageReductionSimple, HeatDamageReductionDescription,
        HeatDamageReductionSimple, RareItemDropChanceDescription, RareItemDropChanceSimple, ReflectDamageDescription,
        ReflectDamageSimple, StatsUpgradeDescription, StatsUpgradeSimple, StunChanceDescription, StunChanceSimple,
        WeaponCriticalChanceDescription, WeaponCriticalChanceSimple, WeaponCriticalDamageDescription,
        WeaponCriticalDamageSimple, WeaponDamageBonusDescription, WeaponDamageBonusSimple, WeaponKnockbackDescription,
        WeaponKnockbackSimple, WeaponMaxTargetDescription, WeaponMaxTargetSimple, WeaponShockwaveDamageDescription,
        WeaponShockwaveDamageSimple, WeaponSlowEnemyDescription, WeaponSlowEnemySimple, WeaponStunChanceDescription,
        WeaponStunChanceSimple, WeaponUmbrellaSplashDamageDescription, WeaponUmbrellaSplashDamageSimple,
        LifeIncreaseOnKill;

    // Both halves of a pair are named one by one, so a new perk adds two names here and two
    // members above.
    FIELDS(ColdDamageReductionDescription, ColdDamageReductionSimple, HeatDamageReductionDescription,
           HeatDamageReductionSimple, RareItemDropChanceDescription, RareItemDropChanceSimple, ReflectDamageDescription,
           ReflectDamageSimple, StatsUpgradeDescription, StatsUpgradeSimple, StunChanceDescription, StunChanceSimple,
           WeaponCriticalChanceDescription, WeaponCriticalChanceSimple, WeaponCriticalDamageDescription,
           WeaponCriticalDamageSimple, WeaponDamageBonusDescription, WeaponDamageBonusSimple,
           WeaponKnockbackDescription, WeaponKnockbackSimple, WeaponMaxTargetDescription, WeaponMaxTargetSimple,
           WeaponShockwaveDamageDescription, WeaponShockwaveDamageSimple, WeaponSlowEnemyDescription,
           WeaponSlowEnemySimple, WeaponStunChanceDescription, WeaponStunChanceSimple,
           WeaponUmbrellaSplashDamageDescription, WeaponUmbrellaSplashDamageSimple, LifeIncreaseOnKill)
};

/// Words that go with the values of stats.
struct LocalizationStatFields {
    // Normal is separate from the difficulty of the same name, and MaxSuffix from Max in
    // LocalizationFields.
    LocalizedString Enabled, Disabled, MaxSuffix, DamageAffinities, Immune, Normal;

    // Keep these six names in step with the members above.
    FIELDS(Enabled, Disabled, MaxSuffix, DamageAffinities, Immune, Normal)
};

/// The short names of stats on item cards.
struct LocalizationItemFields {
    // WeaponAttackShort and BaseAttackShort are two texts, so an attack value needs the one that
    // fits its source. NoneShort and UnknownShort sit in the same list as the stats, so the
    // members cannot be counted as one per stat.
    LocalizedString WeaponAttackShort, BaseAttackShort, HealthShort, AttackSpeedShort, MovementSpeedShort,
        HealthRegenShort, StorageShort, NoneShort, UnknownShort;

    // A short name added above belongs here too.
    FIELDS(WeaponAttackShort, BaseAttackShort, HealthShort, AttackSpeedShort, MovementSpeedShort, HealthRegenShort,
           StorageShort, NoneShort, UnknownShort)
};

} // namespace Pelanor
