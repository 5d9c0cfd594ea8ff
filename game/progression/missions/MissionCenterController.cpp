#include "game/progression/missions/MissionCenterController.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/records/RecordType.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/Achievements.h"
#include "game/progression/missions/DailyBonusCollection.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/unlock/NewFeatureUnlock.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor {

REGISTER(MissionCenterController, m_MissionCenterFeatureUnlock);

namespace {

Ref<MissionCenterManager> Missions() { return MissionCenterManager::Instance; }

bool HasMaxRequiredPoint()
{
    const Ref<AchievementCollection> daily = Missions()->DailyAchievements;
    return daily->RewardCurrency->CurrencyInAccount() >= daily->MaxRequiredPoint();
}

} // namespace

void MissionCenterController::Start()
{
    // Before the first refresh, and in dungeons too, or that day's login would be lost.
    Missions()->DailyAchievements->OnNewSeasonStart.Subscribe(this, &MissionCenterController::OnNewDay);
    LevelController::WhenLevelLoaded({this, &MissionCenterController::OnLevelLoaded});
    StartRoutine(KeepRefreshing());
}

Routine MissionCenterController::KeepRefreshing()
{
    while (true) {
        co_await Frames(20);
        Missions()->RefreshValues();
    }
}

void MissionCenterController::OnLevelLoaded()
{
    _maxPointsReached = HasMaxRequiredPoint();
    Missions()->DailyAchievements->RewardCurrency->Update.Subscribe(this,
                                                                    &MissionCenterController::OnDailyPointsChanged);
    SubscribeAnalytics();
    if (Missions()->TryUnlock())
        return Missions()->InitializeRuntime();
    if (LevelManager::Instance->IsInDungeon())
        return;

    if (const Ref<PlayerBase> base = PlayerBaseOperations::Instance->DefaultPlayerBase())
        base->PlayerBaseTrigger()->OnTriggerEnterEvent.Subscribe(this, &MissionCenterController::OnBaseEntered);
    Missions()->MissionCenterBoolKey->OnValueChanged.Subscribe(this, [] { Missions()->InitializeRuntime(); });
    Missions()->OnUnlockedMissionCenter.Subscribe(this, &MissionCenterController::UnlockMissionCenter);
}

void MissionCenterController::SubscribeAnalytics()
{
    for (DailyBonusData& day : Missions()->AttendanceBonusCollection->BonusData)
        day.OnCollect.Subscribe(this, [number = day.m_Day] { AnalyticsController::SentAttendanceEvent(number); });

    const auto report = [this](Ref<AchievementCollection> season, auto sendTask, auto sendStep) {
        for (const auto& task : season->CurrentAchievements())
            task->OnCollect.Subscribe(this, [sendTask, type = task->Type()] { sendTask(EnumName(type)); });
        for (AchievementReward& step : season->Rewards)
            step.OnClaim.Subscribe(this, [sendStep, level = step.RewardLevel] { sendStep(level); });
    };
    report(Missions()->DailyAchievements, AnalyticsController::SendDailyAchievementClaimedEvent,
           AnalyticsController::SendDailyRewardClaimedEvent);
    report(Missions()->WeeklyAchievements, AnalyticsController::SendWeeklyAchievementClaimedEvent,
           AnalyticsController::SendWeeklyRewardClaimedEvent);
}

void MissionCenterController::OnBaseEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (!Missions()->IsUnlocked && other->GetSceneObject()->Tag == "Player" && Missions()->TryUnlock())
        UnlockMissionCenter();
}

void MissionCenterController::UnlockMissionCenter()
{
    m_MissionCenterFeatureUnlock->UnlockButton({this, [this] { GetComponent<PopupButtonLoader>()->ShowButton(); }});
}

void MissionCenterController::OnNewDay()
{
    _maxPointsReached = false;
    // Late enough for a week that rolls over in the same refresh to count it.
    CallAfterFrames(3, [] { GameplayRecords::Instance->UpdateRecord(RecordType::DailyLogin); });
}

void MissionCenterController::OnDailyPointsChanged()
{
    if (_maxPointsReached || !HasMaxRequiredPoint())
        return;
    _maxPointsReached = true;
    GameplayRecords::Instance->UpdateRecord(RecordType::CompleteAllDailyAchievements);
}

} // namespace Pelanor
