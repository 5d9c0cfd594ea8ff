/*
 * Offers the game a single static entry point for analytics, so that callers need neither an
 * instance nor a check for one. Game classes are only declared here, which keeps their headers out
 * of the callers' builds. The one component that OnCreate accepts becomes Instance and owns the
 * adapter through which events leave.
 */
#pragma once

#include "game/Prelude.h"

#include "game/data/stats/UpgradableStatFwd.h"
#include <memory>

namespace Pelanor {

namespace Data {
// Each class must be declared in the namespace that defines it, since a declaration elsewhere
// would name a different type. The using line then lifts it into Pelanor, where the signatures
// below expect it.
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
class Currency;
class IRemoteData;
namespace RewardData {
class IRewardData;
}
using RewardData::IRewardData;
namespace Data {
class PowerUpData;
}
using Data::PowerUpData;
namespace StatBoosters {
class StatBooster;
} // namespace StatBoosters
using StatBoosters::StatBooster;

namespace Analytics {

// A declaration is enough, because a shared_ptr can be held and destroyed without the full type;
// only the source file needs it.
class AnalyticsServiceAdapter;

/// Turns what happens in the game into design events, whose identifiers the dashboards depend on. Until a controller
/// exists, events go nowhere: the sends are static, so that a report made before the controller's scene loads, or
/// where it never does, is dropped instead of reaching through an empty instance. Other features' enumerations are
/// passed by name: `EnumName(status)`.
class AnalyticsController : public Component {
    ENGINE_TYPE(AnalyticsController, Component)

public:
    // Sent by name in lower case, so a member's name matters to the reports and its number does
    // not.
    ENGINE_NESTED_ENUM(DungeonEventStatus, Started = 0, Completed = 1, Failed = 2, Left = 3);
    ENGINE_NESTED_ENUM(ChestStateEnum, Collected = 0, Dropped = 1, Opened = 2, Bonus = 3);
    ENGINE_NESTED_ENUM(RareItemTrackState, Earning = 0, Exchange = 1);

    // Set by the first controller to be created and left alone by later ones. Of the sends, only
    // SendTimePlayedProgression reads it; the rest go through KesAnalytics.
    static inline Ref<AnalyticsController> Instance;

    static void GameInitialized();
    // Looks up the time since the last level-up and passes it to the overload below.
    static void SendPlayerXPLevelEvents(int level);
    // Time is in seconds. A negative, non-finite or too long one is still reported, but under the
    // invalid bucket.
    static void SendPlayerXPLevelEvents(int xpLevel, float timeTaken);
    static void SendResearchEvent(std::string_view nodeId, int nodeTier);
    static void SendBossResummonEvent(std::string_view bossName, int bossTierNumber);
    static void SendDungeonEvent(std::string_view dungeonName, int tier, DungeonEventStatus status);
    static void SendQuestCompleteEvents(std::string_view questName, float completionTime);
    // The name is ignored; the index identifies the objective and must match the number given on
    // completion.
    static void SendObjectiveStartedEvents(std::string_view objectiveName, int objectiveIndexId, int playerLevel);
    // Reports the objective's duration, ends the feature step opened at its start and sends the XP
    // gained together with the account's total.
    static void SendObjectiveCompleteEvents(std::string_view objectiveName, int objectiveNumber, float objectiveTime,
                                            int playerLevel, int64_t xpAmount);
    // Reads step and status from the quest itself, so it belongs after each status change. Plain
    // and multi-step quests may both be passed.
    static void SendSideQuestEvent(Ref<BaseSideQuest> sideQuest);
    /// The objective number is taken but reported nowhere yet.
    static void SendStatUpgradedEvents(std::string_view prefix, Ref<UpgradableStatSo> stat, float gameplayTime,
                                       int playerLevel, int currentlyRunningObjectiveId);
    // The total death count should include this death; it is reported as given.
    static void SendDeathEvents(std::string_view deathReason, int totalDeathCount, float gameplayTime, int playerLevel);
    static void SendBlessingEvent(Ref<UpgradableStatSo> stat, float statValue);
    static void SendReviveEvents(std::string_view reviveMethod, int playerLevel);
    /// The boosters active at the kill are not part of the report.
    static void SendBossKilledEvents(std::string_view bossName, int cumulativeKillCount, int areaNumber,
                                     float gameplayTime, int playerLevel,
                                     const std::vector<Ref<StatBooster>>& statBoosters);
    // Sends a design event only. The feature-step report of the tutorial is separate, through
    // SendTelvoTutorialState.
    static void SendTutorialStateEvents(int step, std::string_view stepName, float gameplayTime);
    static void SendTelvoTutorialState(int step, bool started);
    /// The gameplay time is taken but not reported.
    static void SendEnemyKilledInTimeBucketEvents(std::string_view entityName, int64_t killCount, float gameplayTime,
                                                  std::string_view currentPlayTimeBucket, int playerLevel);
    // The gameplay time is not reported; the bucket stands in for it.
    static void SendCurrencyCollectedInTimeBucketEvents(Ref<Currency> currency, float gameplayTime,
                                                        std::string_view currentPlayTimeBucket, int playerLevel);
    // Call with true when a bucket begins and with false when it ends, using the same bucket name
    // both times.
    static void SendTimePlayedProgression(bool started, std::string_view playTimeBucket);
    static void SendPowerUpBoostEvent(Ref<PowerUpData> powerUpData);
    /// Accepted, but no dashboard reads it: nothing is sent.
    static void SendResourceGainEvent(Ref<Currency> currency, int64_t amount, std::string_view sourceName,
                                      int playerLevel = 0, int currentlyRunningObjectiveId = 0)
    {}
    static void SendRewardVideoAdEvent(std::string_view adId, std::string_view status);
    static void SendInterstitialAdEvent(std::string_view adId, std::string_view status);
    // Takes a reference, so a reward must exist; its name and amount are read during the call.
    static void SendAdOfferEvent(IRewardData& rewardData, std::string_view status);
    static void SendIAPAnalytics(std::string_view iapPlatformID, std::string_view iAPOfferer,
                                 std::string_view currencyCode, std::string_view price);
    // The amount becomes part of the event name, not its number.
    static void SendCurrencyPurchaseEvent(Ref<Currency> currency, int64_t amount, std::string_view offerPlace);
    static void SendFreeDealGrantedEvent(Ref<Currency> currency, int64_t amount);
    static void SendCutSceneStatus(std::string_view status);
    static void SendStatBoosterActivatedEvent(Ref<StatBooster> statBooster);
    // Values longer than 30 are skipped without a log entry.
    static void SendRemoteConfigValue(const IRemoteData& remoteData);
    // Key, message and detail are joined with colons, so a colon inside one of them would add a
    // part to the name.
    static void SendMsg(std::string_view key, std::string_view msg, std::string_view detail = {});
    static void SendFPS(float fps, std::string_view area);
    static void SendShopChestOpenEvent(std::string_view chestName, std::string_view purchaseMethod);
    static void SendTreasureChestEvent(std::string_view chestName, ChestStateEnum state, std::string_view openMethod);
    // Pass an underscore as the extra parameter when there is nothing to add, as the earning
    // tracker does.
    static void SendRareItemTrackEvent(Ref<Currency> currency, RareItemTrackState state, int64_t amount,
                                       std::string_view extraParam);
    static void SentAttendanceEvent(int dayNo);
    static void SendDailyAchievementClaimedEvent(std::string_view achievementType);
    static void SendDailyRewardClaimedEvent(int rewardLevel);
    static void SendWeeklyAchievementClaimedEvent(std::string_view achievementType);
    static void SendWeeklyRewardClaimedEvent(int rewardLevel);
    static void SendEnemyDiaryRewardClaimedEvent(std::string_view enemyName, int rewardLevel);
    static void SendItemDiaryRewardClaimedEvent(std::string_view itemName, int rewardLevel);

private:
    // Installs the adapter and sends the first event. A second controller returns at once and
    // never gets an adapter.
    void OnCreate() override;

    // Kept in its concrete type because the progression call is not part of the
    // KesAnalyticsAdapter interface used here. Shared with KesAnalytics, which is given the same
    // pointer.
    std::shared_ptr<AnalyticsServiceAdapter> _adapter;
};

} // namespace Analytics

using Analytics::AnalyticsController;

} // namespace Pelanor
