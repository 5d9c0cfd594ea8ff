/*
 * Ties the mission centre to the running level: it keeps the seasons refreshed, unlocks the
 * centre, brings up its button and tutorial, and turns season events into records and analytics.
 * Start listens for a new daily season and waits for the level; OnLevelLoaded then caches the
 * collections and either initialises the centre at once or waits for the player to enter the base
 * or for the key to change. In a dungeon only the season listener and the periodic refresh are
 * active, and OnDestroy follows the same split.
 */
#include "game/progression/missions/MissionCenterController.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/records/RecordType.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/Achievements.h"
#include "game/progression/missions/DailyBonusCollection.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/missions/MissionCenterTutorial.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/ui/unlock/NewFeatureUnlock.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor::UI::Achievements {

REGISTER(MissionCenterController, m_MissionCenterFeatureUnlock);

namespace {

Ref<MissionCenterManager> Missions() { return MissionCenterManager::Instance; }

} // namespace

bool MissionCenterController::HasMaxRequiredPoint() const
{
    // The cached season is set only by OnLevelLoaded outside a dungeon; until then the manager's
    // own is asked.
    const Ref<AchievementCollection> daily =
        _dailyAchievements ? Ref<AchievementCollection>(_dailyAchievements) : Missions()->DailyAchievements;
    return daily->RewardCurrency->CurrencyInAccount() >= daily->MaxRequiredPoint();
}

void MissionCenterController::OnCreate()
{
    Instance = this;
    _popupButtonLoader = GetComponent<PopupButtonLoader>();
    // A popup that already exists is registered now; otherwise m_MissionCenterUI can stay empty
    // until EnsureUI asks the loader for it.
    if (_popupButtonLoader)
        if (const Ref<UIPanel> panel = _popupButtonLoader->PopupInstance())
            if (const Ref<MissionCenterUI> popup = panel->GetComponent<MissionCenterUI>())
                RegisterUI(popup, popup->Tutorial());
}

void MissionCenterController::OnDestroy()
{
    // Leaves the pointer alone when another controller has already taken it over.
    if (Instance == this)
        Instance = nullptr;
    const Ref<MissionCenterManager> missions = Missions();
    if (!missions)
        return;
    // Heard from the first frame on, in dungeons too.
    missions->DailyAchievements->OnNewSeasonStart.UnsubscribeAll(this);
    if (LevelManager::Instance && LevelManager::Instance->IsInDungeon())
        return;
    StopListeningForUnlock();
    missions->OnUnlockedMissionCenter.UnsubscribeAll(this);
    if (_dailyAchievements)
        _dailyAchievements->RewardCurrency->Update.UnsubscribeAll(this);
    UnsubscribeAnalytics();
}

void MissionCenterController::Start()
{
    // Before the first refresh, and in dungeons too, or that day's login would be lost.
    Missions()->DailyAchievements->OnNewSeasonStart.Subscribe(this, &MissionCenterController::OnNewDay);
    LevelController::WhenLevelLoaded({this, &MissionCenterController::OnLevelLoaded});
}

void MissionCenterController::Update()
{
    // One frame in 20 is enough for timers that run for hours: at 60 frames per second this is
    // three refreshes a second.
    if (Time::FrameCount() % 20 == 0)
        Missions()->RefreshValues();
}

void MissionCenterController::Init() { Missions()->InitializeRuntime(); }

void MissionCenterController::OnLevelLoaded()
{
    // Runs once per controller, since a second pass would repeat the subscriptions below and
    // report each event twice.
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
    if (LevelManager::Instance->IsInDungeon())
        return;
    _attendanceBonusCollection = Missions()->AttendanceBonusCollection;
    _dailyAchievements = Missions()->DailyAchievements;
    _weeklyAchievements = Missions()->WeeklyAchievements;
    // Read before subscribing, so a level loaded with the points already at the maximum does not
    // count the same day's completion again.
    _maxPointsReached = HasMaxRequiredPoint();
    _dailyAchievements->RewardCurrency->Update.Subscribe(this, &MissionCenterController::OnDailyPointsChanged);
    SubscribeAnalytics();
    // When this succeeds, the centre is initialised straight away and none of the unlock listeners
    // below are attached.
    if (Missions()->TryUnlock())
        return Init();

    if (const Ref<PlayerBase> base = PlayerBaseOperations::Instance->DefaultPlayerBase())
        base->PlayerBaseTrigger()->OnTriggerEnterEvent.Subscribe(this, &MissionCenterController::OnBaseEntered);
    Missions()->MissionCenterBoolKey->OnValueChanged.Subscribe(this, &MissionCenterController::OnValueChanged);
    Missions()->OnUnlockedMissionCenter.Subscribe(this, &MissionCenterController::UnlockMissionCenter);
}

void MissionCenterController::SubscribeAnalytics()
{
    // The number is copied when subscribing, so the days must be numbered by then; an unnumbered
    // day would be reported as 0.
    for (DailyBonusData& day : _attendanceBonusCollection->BonusData)
        day.OnCollect.Subscribe(this, [number = day.m_Day] { AnalyticsController::SentAttendanceEvent(number); });

    // Serves both seasons, which differ only in the functions that send. Type and level are copied
    // into the handlers, so these do not refer back to the task or step.
    const auto report = [this](Ref<AchievementCollection> season, auto sendTask, auto sendStep) {
        for (const auto& task : season->CurrentAchievements())
            task->OnCollect.Subscribe(this, [sendTask, type = task->Type()] { sendTask(EnumName(type)); });
        for (AchievementReward& step : season->Rewards)
            step.OnClaim.Subscribe(this, [sendStep, level = step.RewardLevel] { sendStep(level); });
    };
    report(_dailyAchievements, AnalyticsController::SendDailyAchievementClaimedEvent,
           AnalyticsController::SendDailyRewardClaimedEvent);
    report(_weeklyAchievements, AnalyticsController::SendWeeklyAchievementClaimedEvent,
           AnalyticsController::SendWeeklyRewardClaimedEvent);
}

void MissionCenterController::UnsubscribeAnalytics()
{
    // Nothing was subscribed when the level never loaded outside a dungeon.
    if (!_attendanceBonusCollection)
        return;
    for (DailyBonusData& day : _attendanceBonusCollection->BonusData)
        day.OnCollect.UnsubscribeAll(this);
    for (const Ref<AchievementCollection> season :
         {Ref<AchievementCollection>(_dailyAchievements), Ref<AchievementCollection>(_weeklyAchievements)}) {
        for (const auto& task : season->CurrentAchievements())
            task->OnCollect.UnsubscribeAll(this);
        for (AchievementReward& step : season->Rewards)
            step.OnClaim.UnsubscribeAll(this);
    }
}

void MissionCenterController::OnBaseEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag == "Player")
        ProcessMissionCenterUnlock();
}

void MissionCenterController::ProcessMissionCenterUnlock()
{
    // While this fails, the listeners stay attached and the next entry into the base tries again.
    if (!Missions()->TryUnlock())
        return;
    StopListeningForUnlock();
    // Set before UnlockMissionCenter, which would otherwise skip the feature unlock for a centre
    // whose IsUnlocked is already true.
    _canShowTutorial = true;
    Init();
    UnlockMissionCenter();
}

void MissionCenterController::StopListeningForUnlock()
{
    // Also reached from OnDestroy, when the base or its owner may no longer exist.
    if (PlayerBaseOperations::Instance)
        if (const Ref<PlayerBase> base = PlayerBaseOperations::Instance->DefaultPlayerBase())
            base->PlayerBaseTrigger()->OnTriggerEnterEvent.UnsubscribeAll(this);
    Missions()->MissionCenterBoolKey->OnValueChanged.UnsubscribeAll(this);
}

void MissionCenterController::OnValueChanged()
{
    // A change to false is ignored and leaves the subscription in place for a later change to
    // true.
    if (!Missions()->MissionCenterBoolKey->GetValue())
        return;
    Missions()->MissionCenterBoolKey->OnValueChanged.UnsubscribeAll(this);
    // Takes this controller out of the level-up actions before the centre starts. The base trigger
    // stays subscribed, so entering the base can still run the unlock with its button and
    // tutorial.
    OnAllLevelUpActionCompleted();
    Init();
}

void MissionCenterController::OnAllLevelUpActionCompleted()
{
    if (const Ref<LevelUpActionsController> actions = LevelUpActionsController::Instance) {
        actions->OnAllLevelUpActionsCompleted.UnsubscribeAll(this);
        actions->RemoveFromILevelUpAction(this);
    }
}

void MissionCenterController::UnlockMissionCenter()
{
    if (Missions()->IsUnlocked && !_canShowTutorial)
        return ShowButtonAndStartTutorial();
    // Cleared so that the feature unlock is played once; a later call for an unlocked centre goes
    // straight to the button.
    _canShowTutorial = false;
    m_MissionCenterFeatureUnlock->UnlockButton({this, &MissionCenterController::ShowButtonAndStartTutorial});
}

void MissionCenterController::ShowButtonAndStartTutorial()
{
    if (EnsureUI()) {
        m_MissionCenterUI->ShowButton();
        m_MissionCenterTutorial->StartTutorial(false);
    }
    // Raised even when no popup could be had, so that a listener waiting for this step is not held
    // up.
    OnLevelUpActionCompleted.Raise();
}

bool MissionCenterController::EnsureUI()
{
    if (m_MissionCenterUI)
        return true;
    if (_popupButtonLoader)
        _popupButtonLoader->EnsurePopup();
    // EnsurePopup returns nothing that is used here; success shows only in RegisterUI having
    // filled the field meanwhile. Without a loader and a registered popup the result is false.
    return static_cast<bool>(m_MissionCenterUI);
}

void MissionCenterController::RegisterUI(Ref<MissionCenterUI> popup, Ref<Pelanor::MissionCenterTutorial> tutorial)
{
    m_MissionCenterUI = popup;
    m_MissionCenterTutorial = tutorial;
}

void MissionCenterController::OnNewDay()
{
    // Lets the new season's points count as a completion again.
    _maxPointsReached = false;
    // Late enough for a week that rolls over in the same refresh to count it.
    CallAfterFrames(3, [] { GameplayRecords::Instance->UpdateRecord(RecordType::DailyLogin); });
}

void MissionCenterController::OnDailyPointsChanged()
{
    if (_maxPointsReached || !HasMaxRequiredPoint())
        return;
    // Set before the record is updated, so a points change raised by that update stops at the test
    // above. With a maximum of 100, a rise to 80 does nothing, 100 counts the record once, and 120
    // is ignored until OnNewDay clears the flag.
    _maxPointsReached = true;
    GameplayRecords::Instance->UpdateRecord(RecordType::CompleteAllDailyAchievements);
}

} // namespace Pelanor::UI::Achievements
