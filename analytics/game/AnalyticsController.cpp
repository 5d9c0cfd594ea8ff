/*
 * Turns game happenings into colon-separated event names, formatted by Track and TrackValue and
 * handed to KesAnalytics, whose adapter OnCreate installs. Level, play time and time bucket come
 * from the caller or from small helpers that read the game's managers and fall back when those are
 * absent. Side quests, objectives and tutorial steps also go to TelvoFeatureStep as start and end
 * pairs, while deaths, cleared objectives and first boss kills go to MeaningfulEvents too. The
 * level-up report fans out into stat, equipment and ad-count events. Time-played progression
 * bypasses KesAnalytics and calls the adapter directly.
 */
#include "analytics/game/AnalyticsController.h"

#include "analytics/game/AnalyticsServiceAdapter.h"
#include "analytics/game/EventHelpers.h"
#include "analytics/game/MeaningfulEvents.h"
#include "analytics/game/TelvoFeatureStep.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/remote/RemoteDataType.h"
#include "game/data/rewards/IRewardData.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/data/upgrades/PowerUpData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/MultiSideQuest.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/world/boosters/StatBooster.h"

namespace Pelanor {
namespace {

using Extra = MeaningfulEvents::ExtraParameters;

// A remote value of exactly 30 is still sent; at 31 the event is dropped whole rather than cut
// short. The length is the one Strings::Length gives.
constexpr size_t LongestRemoteValue = 30;

// Sends an event that has a name but no number. A placeholder without a matching part fails to
// compile, because the format string is checked against the argument types before vformat sees it.
template<class... Args>
void Track(fmt::format_string<const Args&...> id, const Args&... parts)
{
    // The argument store may only refer to the parts, so it is built and used within one
    // expression instead of being kept in a variable.
    KesAnalytics::TrackDesignEvents(fmt::vformat(id, fmt::make_format_args(parts...)));
}

// Sends an event with a number attached. Taking a double lets int, int64_t and float callers share
// it, but the number leaves as a float: whole numbers above 16,777,216 can be rounded, so large
// currency balances arrive approximate.
template<class... Args>
void TrackValue(double value, fmt::format_string<const Args&...> id, const Args&... parts)
{
    KesAnalytics::TrackDesignEvents(fmt::vformat(id, fmt::make_format_args(parts...)), static_cast<float>(value));
}

// Without a level manager the player counts as level 1, so events sent early still have a complete
// name.
int Level() { return PlayerLevelManager::Instance ? PlayerLevelManager::Instance->CurrentPlayerXPLevel() : 1; }

float TimePlayed() { return GamePlayDataManager::Instance ? GamePlayDataManager::Instance->CumulativeTimePlayed() : 0; }

// The fallback bucket goes with the zero that TimePlayed returns when the same manager is missing.
std::string Bucket()
{
    return GamePlayDataManager::Instance ? GamePlayDataManager::Instance->CurrentPlayTimeBucket() : "pt0_0_5";
}

// A level cannot have taken longer than the whole game has been played: 120 s against 100 s played
// is refused, and so is a negative time. NaN fails both comparisons and is refused as well. With
// no play-time manager only a time of 0 can pass.
bool IsLevelUpTimeUsable(float timeTaken, std::string_view bucket)
{
    return timeTaken >= 0 && timeTaken <= TimePlayed() && bucket != GamePlayDataManager::InvalidPlayTimeBucket;
}

// Sends one event for each upgradable stat, so a level-up costs as many events as there are stats.
// LevelController must exist by now. The tier is reported one higher than stored, both as the
// number and in the name: CurrentTier 4 gives the value 5 and ends in Level_5.
void SendStatsAtLevelUp(int xpLevel)
{
    for (const Ref<UpgradableStatSo>& stat : LevelController::Instance->PlayerUpgradeData()->UpgradableStats)
        TrackValue(stat->CurrentTier + 1, "StatAtLevelUp:{}:XPLevel_{}:Level_{}", stat->Label, xpLevel,
                   stat->CurrentTier + 1);
}

// Sends one event for each unlocked slot, with the item's level as the number and its id and
// rarity in the name.
void SendEquipmentAtLevelUp(int xpLevel)
{
    const std::vector<EquipSlotConfig>& slots = ItemInventory::Instance->m_EquipmentSystem.EquipSlots;
    OrderedMap<ItemTypes, int> seen;
    for (const EquipSlotConfig& slot : slots) {
        // Counted before the lock check, so a locked slot still uses up its number. If the first
        // of two slots of one type is locked, the second is still reported as _2 and keeps that
        // name once the first opens.
        const int number = ++seen[slot.m_SlotType];
        if (!slot.IsUnlocked())
            continue;
        std::string name = Strings::ToLower(EnumName(slot.m_SlotType));
        // Only types with several slots get a number, and locked slots count towards that, so
        // unlocking one does not rename the others.
        if (std::ranges::count(slots, slot.m_SlotType, &EquipSlotConfig::m_SlotType) > 1)
            name += fmt::format("_{}", number);

        // An empty slot is reported too, with the value 0 and null for both id and rarity. A
        // runtime item without its item data counts as empty, which keeps the reads below from
        // following a missing reference.
        const OwnedItem& item = slot.EquippedItemRuntimeData;
        const bool filled = item && item->ItemDataReference;
        TrackValue(filled ? item->Level() : 0, "EquipAtLevelUp:{}:XPLevel_{}:{}:{}", name, xpLevel,
                   filled ? item->ItemDataReference->m_Id : "null", filled ? EnumName(item->m_Rarity) : "null");
    }
}

// Sends two events, one for each ad kind, such as AdCount:RV:XPLevel_7:IAP_True. The last part
// turns True once the purchase record is above zero, which splits the counts by whether the player
// has ever paid.
void SendAdCountsAtLevelUp(int xpLevel)
{
    const GamePlayDataManager& data = *GamePlayDataManager::Instance;
    const std::string_view paid = GameplayRecords::Instance->GetRecord(RecordType::IAPPurchase) > 0 ? "True" : "False";
    for (const auto& [kind, count] :
         {std::pair("RV", data.TotalRvAdWatchCount), std::pair("IS", data.TotalIsAdWatchCount)})
        TrackValue(count, "AdCount:{}:XPLevel_{}:IAP_{}", kind, xpLevel, paid);
}

// Reports a side quest as feature steps. A plain quest is a single step, whereas a MultiSideQuest
// starts and ends a step for each of its objectives, so the two read their status differently.
void SendSideQuestTelvoEvent(Ref<BaseSideQuest> sideQuest)
{
    using enum BaseSideQuest::Status;
    const std::string name = sideQuest->Code();
    const BaseSideQuest::Status status = sideQuest->CurrentStatus();
    const Ref<MultiSideQuest> multi = sideQuest.As<MultiSideQuest>();
    // A plain quest is always step 1: InProgress starts it and Completed ends it. Its other
    // statuses, such as ReadyToCollect, send nothing.
    if (!multi) {
        if (status == InProgress)
            TelvoFeatureStep::SendStartEvent("side_quest", 1, name, Level());
        else if (status == Completed)
            TelvoFeatureStep::SendEndEvent("side_quest", 1, name, Level());
        return;
    }
    // For a quest of several steps, Completed belongs to the quest as a whole, so it neither
    // starts nor ends a step.
    if (status == Completed)
        return;
    // The index counts from zero and steps from one: index 2 is sent as step 3.
    const int step = multi->CurrentObjectiveIndex + 1;
    const Objective* objective = multi->CurrentObjective();
    // ReadyToCollect ends the step only when the current objective exists and is complete. Any
    // status left after that, being neither InProgress, Completed nor ReadyToCollect, ends the
    // step whatever the objective says.
    if (status == InProgress)
        TelvoFeatureStep::SendStartEvent("side_quest", step, name, Level());
    else if (status != ReadyToCollect || (objective && objective->IsComplete))
        TelvoFeatureStep::SendEndEvent("side_quest", step, name, Level());
}

} // namespace

namespace Analytics {

REGISTER(AnalyticsController);

void AnalyticsController::OnCreate()
{
    // The first controller wins. A second one would otherwise throw out the adapter in use and
    // report GamePlayStarted again.
    if (Instance)
        return;
    Instance = this;
    // Clearing comes before adding, so that no adapter registered earlier receives the events
    // alongside this one.
    KesAnalytics::ClearAllAdapters();
    _adapter = std::make_shared<AnalyticsServiceAdapter>();
    KesAnalytics::AddAdapter(_adapter);
    // Must follow AddAdapter, or this first event would have no adapter to reach.
    GameInitialized();
    Log::Info("Analytics Added");
}

void AnalyticsController::GameInitialized() { Track("GamePlayStarted"); }

void AnalyticsController::SendRemoteConfigValue(const IRemoteData& remoteData)
{
    const std::string value = remoteData.GetValueAsString();
    if (Strings::Length(value) <= LongestRemoteValue)
        Track("RemoteData:{}:{}", remoteData.GetKey(), value);
}

void AnalyticsController::SendCutSceneStatus(std::string_view status) { Track("CutScene:{}", status); }

void AnalyticsController::SendFPS(float fps, std::string_view area) { TrackValue(fps, "FPS:{}", area); }

void AnalyticsController::SendMsg(std::string_view key, std::string_view msg, std::string_view detail)
{
    // A blank detail becomes an underscore, so the name keeps its four parts, as in
    // Message:shop:open:_ for a key of shop and a message of open.
    Track("Message:{}:{}:{}", key, msg, Strings::IsBlank(detail) ? "_" : detail);
}

// Progression events are a method of the adapter itself and not of KesAnalytics, so this send
// needs the live controller that holds the adapter. The third progression part stays empty and the
// score is 0.
void AnalyticsController::SendTimePlayedProgression(bool started, std::string_view playTimeBucket)
{
    using Status = Services::ProgressionStatus;
    if (Instance)
        Instance->_adapter->TrackProgressionEvent(started ? Status::Start : Status::Complete, "TimePlayed",
                                                  playTimeBucket, {}, 0);
}

// Level and bucket come from the caller here, not from Level and Bucket, so the report describes
// the moment the caller measured. The underscore fills an unused place and keeps the later parts
// in position.
void AnalyticsController::SendEnemyKilledInTimeBucketEvents(std::string_view entityName, int64_t killCount,
                                                            float /*gameplayTime*/,
                                                            std::string_view currentPlayTimeBucket, int playerLevel)
{
    TrackValue(killCount, "EnemyKilled:{}:_:XPLevel_{}:{}", entityName, playerLevel, currentPlayTimeBucket);
}

// Sends two events that differ only in their third part: Total carries the cumulative amount and
// Balance what the account holds now. Spending therefore shows as a gap between the two.
void AnalyticsController::SendCurrencyCollectedInTimeBucketEvents(Ref<Currency> currency, float /*gameplayTime*/,
                                                                  std::string_view currentPlayTimeBucket,
                                                                  int playerLevel)
{
    const int64_t balance = currency->CurrencyInAccount();
    TrackValue(currency->TotalCumulativeAmount, "CurrencyCollected:{}:Total:XPLevel_{}:{}", currency->CurrencyName,
               playerLevel, currentPlayTimeBucket);
    TrackValue(balance, "CurrencyCollected:{}:Balance:XPLevel_{}:{}", currency->CurrencyName, playerLevel,
               currentPlayTimeBucket);
}

void AnalyticsController::SendPlayerXPLevelEvents(int level)
{
    // The time is measured from the previous level-up, so this must run before that clock is reset
    // for the new level.
    SendPlayerXPLevelEvents(level, LevelUpActionsController::Instance->GetTimePassedSinceLastLevelUp());
}

// Sends the completion time first, then the snapshots of stats, equipment and ad counts under the
// same level. The snapshots read the live game state, so call this at the level-up itself.
void AnalyticsController::SendPlayerXPLevelEvents(int xpLevel, float timeTaken)
{
    std::string bucket = Bucket();
    // An impossible time does not suppress the report. It is logged and moved to the invalid
    // bucket, where it cannot distort the figures of the real ones.
    if (!IsLevelUpTimeUsable(timeTaken, bucket)) {
        Log::Error("[Analytics] Level {} reported an impossible completion time of {}s against {}s played. "
                   "Sending under pt_invalid.",
                   xpLevel, Localization::DeviceNumber(timeTaken), Localization::DeviceNumber(TimePlayed()));
        bucket = GamePlayDataManager::InvalidPlayTimeBucket;
    }
    // Only NaN and infinity are replaced by 0. A finite time goes out unchanged even when it was
    // refused above, so -5 is sent as -5 under the invalid bucket.
    TrackValue(std::isfinite(timeTaken) ? timeTaken : 0, "LevelUp:Level_{}:_:_:{}", xpLevel, bucket);
    SendStatsAtLevelUp(xpLevel);
    SendEquipmentAtLevelUp(xpLevel);
    SendAdCountsAtLevelUp(xpLevel);
}

// The caller's prefix becomes the first part of the name, so one method serves several kinds of
// upgrade. As in the level-up snapshot, the tier is sent one higher than it is stored.
void AnalyticsController::SendStatUpgradedEvents(std::string_view prefix, Ref<UpgradableStatSo> stat,
                                                 float gameplayTime, int playerLevel,
                                                 int /*currentlyRunningObjectiveId*/)
{
    TrackValue(gameplayTime, "{}:{}:Level_{}:XPLevel_{}", prefix, stat->Label, stat->CurrentTier + 1, playerLevel);
}

void AnalyticsController::SendResearchEvent(std::string_view nodeId, int nodeTier)
{
    // The level stands bare at the end, without the XPLevel_ prefix that most events use;
    // boss_resummon and dungeon do the same. Adding the prefix would change the identifier.
    Track("research:{}:{}:_:{}", nodeId, nodeTier, Level());
}

void AnalyticsController::SendBlessingEvent(Ref<UpgradableStatSo> stat, float statValue)
{
    // The stat's value is written into the name instead of being attached as a number, so every
    // distinct value makes an identifier of its own.
    Track("Blessing:{}:{}:XPLevel_{}", stat->Label, Localization::DeviceNumber(statValue), Level());
}

void AnalyticsController::SendPowerUpBoostEvent(Ref<PowerUpData> powerUpData)
{
    Track("PowerUpBoost:{}:Tier_{}:XPLevel_{}", powerUpData->m_DisplayName, powerUpData->CurrentTier, Level());
}

void AnalyticsController::SendStatBoosterActivatedEvent(Ref<StatBooster> statBooster)
{
    Track("StatBooster:{}:_:XPLevel_{}", EnumName(statBooster->Data.BoostType()), Level());
}

// Sends no design event, only the start of a feature step. The number given here has to be the one
// later passed to SendObjectiveCompleteEvents, or the start and the end will not pair up.
void AnalyticsController::SendObjectiveStartedEvents(std::string_view /*objectiveName*/, int objectiveIndexId,
                                                     int playerLevel)
{
    TelvoFeatureStep::SendStartEvent("objective", objectiveIndexId, {}, playerLevel);
}

void AnalyticsController::SendObjectiveCompleteEvents(std::string_view /*objectiveName*/, int objectiveNumber,
                                                      float objectiveTime, int playerLevel, int64_t xpAmount)
{
    TrackValue(objectiveTime, "Objective:{}:_:XPLevel_{}:{}", objectiveNumber, playerLevel, Bucket());
    TelvoFeatureStep::SendEndEvent("objective", objectiveNumber, {}, playerLevel);
    // The total is read from the account at this moment, so it includes xpAmount only if the
    // caller has already credited it.
    MeaningfulEvents::SendEvent("objective_clear",
                                {{"objective_id", objectiveNumber},
                                 {"exp_point", xpAmount},
                                 {"total_exp_point", CurrencyManager::Instance->XpCurrency->CurrencyInAccount()}});
}

void AnalyticsController::SendQuestCompleteEvents(std::string_view questName, float completionTime)
{
    TrackValue(completionTime, "Quest:{}:_:_:{}", questName, Bucket());
}

// Sends the design event and then the feature step. Both read the quest's status themselves, so
// call this after the status has changed.
void AnalyticsController::SendSideQuestEvent(Ref<BaseSideQuest> sideQuest)
{
    const Ref<MultiSideQuest> multi = sideQuest.As<MultiSideQuest>();
    const Objective* objective = multi ? multi->CurrentObjective() : nullptr;
    const int step = multi ? multi->CurrentObjectiveIndex + 1 : 1;
    // True while one objective of a longer quest is done and waiting to be collected but the quest
    // itself is not complete. The design event is held back then, though the feature step is still
    // sent. A plain quest has no objective here, so its design event is never held back.
    const bool betweenSteps =
        objective && objective->IsComplete && objective->IsReadyToCollect && !sideQuest->IsCompleted();
    if (!betweenSteps)
        TrackValue(TimePlayed(), "SideQuest:{}:{}:{}:{}", sideQuest->Code(), step, EnumName(sideQuest->CurrentStatus()),
                   Bucket());
    SendSideQuestTelvoEvent(sideQuest);
}

void AnalyticsController::SendTutorialStateEvents(int step, std::string_view stepName, float gameplayTime)
{
    TrackValue(gameplayTime, "Tutorial:state_{}:{}:_:{}", step, stepName, Bucket());
}

// Level is read here since the caller passes only the step. Start and end must be sent with the
// same step number to form a pair.
void AnalyticsController::SendTelvoTutorialState(int step, bool started)
{
    if (started)
        TelvoFeatureStep::SendStartEvent("tutorial", step, {}, Level());
    else
        TelvoFeatureStep::SendEndEvent("tutorial", step, {}, Level());
}

void AnalyticsController::SendDeathEvents(std::string_view deathReason, int totalDeathCount, float gameplayTime,
                                          int playerLevel)
{
    TrackValue(gameplayTime, "Death:{}:_:XPLevel_{}:{}", deathReason, playerLevel, Bucket());
    // The death count travels only in this second event, which also asks for the funnel step and
    // the current area. The reason is copied into a string because the parameters store strings,
    // not views.
    MeaningfulEvents::SendEvent("user_dead",
                                {{"death_cause", std::string(deathReason)}, {"death_count", totalDeathCount}},
                                {Extra::FUNNEL_EVENT_ID, Extra::CURRENT_AREA});
}

void AnalyticsController::SendReviveEvents(std::string_view reviveMethod, int playerLevel)
{
    Track("Revive:{}:_:XPLevel_{}:{}", reviveMethod, playerLevel, Bucket());
}

void AnalyticsController::SendBossKilledEvents(std::string_view bossName, int cumulativeKillCount, int areaNumber,
                                               float gameplayTime, int playerLevel,
                                               const std::vector<Ref<StatBooster>>&)
{
    // The count must already include this kill: 1 means the first, while 0 or 2 and above are sent
    // without the FirstTime mark and stop at the design event.
    const bool first = cumulativeKillCount == 1;
    TrackValue(gameplayTime, "BossKilled:{}:{}:XPLevel_{}:{}", bossName, first ? "FirstTime" : "_", playerLevel,
               Bucket());
    if (!first)
        return;
    // The area number serves as the boss id and also as the stage that is reported cleared, so a
    // stage is cleared once, on its boss's first kill.
    MeaningfulEvents::SendEvent("boss_firstkill", {{"boss_id", areaNumber}, {"boss_name", std::string(bossName)}});
    StageEventHelper::SendAreaClearedEvent(areaNumber);
}

void AnalyticsController::SendBossResummonEvent(std::string_view bossName, int bossTierNumber)
{
    Track("boss_resummon:{}:{}:{}", bossName, bossTierNumber, Level());
}

void AnalyticsController::SendDungeonEvent(std::string_view dungeonName, int tier, DungeonEventStatus status)
{
    // The status is lowercased, as in dungeon:cave:3:failed:12 for tier 3 at level 12.
    Track("dungeon:{}:{}:{}:{}", dungeonName, tier, Strings::ToLower(EnumName(status)), Level());
}

void AnalyticsController::SendRewardVideoAdEvent(std::string_view adId, std::string_view status)
{
    Track("RV_Ad:{}:{}:XPLevel_{}", adId, status, Level());
}

void AnalyticsController::SendInterstitialAdEvent(std::string_view adId, std::string_view status)
{
    Track("IS_Ad:{}:{}:XPLevel_{}", adId, status, Level());
}

void AnalyticsController::SendAdOfferEvent(IRewardData& rewardData, std::string_view status)
{
    TrackValue(rewardData.GetRewardAmount(), "Reward_Offer:{}:{}:XPLevel_{}:{}", rewardData.GetName(), status, Level(),
               Bucket());
}

// Currency code and price are accepted so that callers can pass the whole purchase, but neither is
// reported.
void AnalyticsController::SendIAPAnalytics(std::string_view iapPlatformID, std::string_view iAPOfferer,
                                           [[maybe_unused]] std::string_view currencyCode,
                                           [[maybe_unused]] std::string_view price)
{
    Track("IAP:{}:{}:XPLevel_{}:{}", iapPlatformID, iAPOfferer, Level(), Bucket());
}

void AnalyticsController::SendCurrencyPurchaseEvent(Ref<Currency> currency, int64_t amount, std::string_view offerPlace)
{
    // Here the amount is part of the name, so each pack size is its own identifier; a free deal
    // below sends its amount as the number.
    Track("CurrencyPurchase:{}:{}:XPLevel_{}:{}", currency->CurrencyName, amount, Level(), offerPlace);
}

void AnalyticsController::SendFreeDealGrantedEvent(Ref<Currency> currency, int64_t amount)
{
    TrackValue(amount, "FreeDeal:{}:_:XPLevel_{}", currency->CurrencyName, Level());
}

void AnalyticsController::SendShopChestOpenEvent(std::string_view chestName, std::string_view purchaseMethod)
{
    Track("ShopChest:{}:{}:_:XPLevel_{}", chestName, purchaseMethod, Level());
}

void AnalyticsController::SendTreasureChestEvent(std::string_view chestName, ChestStateEnum state,
                                                 std::string_view openMethod)
{
    // The enumerator's own name ends up in the event, so renaming a ChestStateEnum member changes
    // the identifier.
    Track("TreasureChest:{}:{}:{}:XPLevel_{}", chestName, EnumName(state), openMethod, Level());
}

void AnalyticsController::SendRareItemTrackEvent(Ref<Currency> currency, RareItemTrackState state, int64_t amount,
                                                 std::string_view extraParam)
{
    TrackValue(amount, "RareItem:{}:{}:{}", currency->CurrencyName, EnumName(state), extraParam);
}

// Attendance, daily, weekly and diary claims carry no player level, no bucket and no number, so
// what they offer is a count of claims.
void AnalyticsController::SentAttendanceEvent(int dayNo) { Track("MissionCenter:Attendance:Day_{}", dayNo); }

void AnalyticsController::SendDailyAchievementClaimedEvent(std::string_view achievementType)
{
    Track("MissionCenter:DailyAchievement:{}", achievementType);
}

void AnalyticsController::SendDailyRewardClaimedEvent(int rewardLevel)
{
    Track("MissionCenter:DailyReward:Reward_{}", rewardLevel);
}

void AnalyticsController::SendWeeklyAchievementClaimedEvent(std::string_view achievementType)
{
    Track("MissionCenter:WeeklyAchievement:{}", achievementType);
}

void AnalyticsController::SendWeeklyRewardClaimedEvent(int rewardLevel)
{
    Track("MissionCenter:WeeklyReward:Reward_{}", rewardLevel);
}

void AnalyticsController::SendEnemyDiaryRewardClaimedEvent(std::string_view enemyName, int rewardLevel)
{
    // This level is that of the diary reward, not of the player.
    Track("Diary:Enemy:{}:Level_{}", enemyName, rewardLevel);
}

void AnalyticsController::SendItemDiaryRewardClaimedEvent(std::string_view itemName, int rewardLevel)
{
    Track("Diary:Item:{}:Level_{}", itemName, rewardLevel);
}

} // namespace Analytics

} // namespace Pelanor
