/*
 * Feeds the rate of each frame into a running average and sends it with the current place every
 * m_SendDelay seconds. The average starts afresh after a report, on an area change and when an
 * awaited gameplay scene has loaded. The first instance stays in charge, and since area managers
 * come and go with levels, it subscribes anew after each chapter load.
 */
#include "game/boot/quality/FPSTracker.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "game/boot/layers/RoutineLifetimeExtensions.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/quality/FrameRateMonitor.h"
#include "game/objectives/cutscenes/CutSceneController.h"
#include "game/world/areas/AreaDetectorManager.h"

namespace Pelanor {
namespace {

std::string CurrentPlace()
{
    // An area manager takes precedence; without one the place is "Cutscene" if a cut scene
    // controller exists, and "_" otherwise.
    if (AreaDetectorManager::Instance)
        return AreaDetectorManager::Instance->CurrentArea.ToString();
    return CutSceneController::Instance ? "Cutscene" : "_";
}

} // namespace

REGISTER(FPSTracker, frameRange, m_SendDelay);

void FPSTracker::OnCreate()
{
    if (Instance) {
        GetTransform()->SetParent(nullptr);
        Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    // Searches inactive objects too and switches the monitor on. With no monitor, Update adds no
    // samples.
    _monitor = FindComponent<FrameRateMonitor>(Inactive::Include);
    if (_monitor)
        _monitor->SetObjectActive(true);
}

void FPSTracker::Start()
{
    StartReporting();
    FollowLevelAreas();
    // It outlives the levels, each of which has an area manager of its own: without this the average would stop
    // restarting in new sub-areas after the first level change.
    LevelManager::Instance->OnChapterLoaded.Subscribe(this, &FPSTracker::FollowLevelAreas);
}

void FPSTracker::StartReporting()
{
    StartRoutine(RoutineLifetimeExtensions::CancelWhenDestroyed(SendAfterDelay(), GetSceneObject()));
}

// Each report starts the wait for the next, so the sending repeats without a loop and one wait is
// pending at a time.
Routine FPSTracker::SendAfterDelay()
{
    co_await Seconds(m_SendDelay);
    SendFPSAnalytics();
    StartReporting();
}

void FPSTracker::FollowLevelAreas()
{
    if (LevelController::Instance && LevelController::Instance->IsGameplaySceneLoaded) {
        SubscribeToAreaChanges();
        return;
    }
    // Removing first keeps a single subscription when another chapter loads before the scene is
    // ready.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &FPSTracker::OnGameplaySceneLoaded);
    LevelController::OnGameplaySceneLoaded.Subscribe(this, &FPSTracker::OnGameplaySceneLoaded);
}

void FPSTracker::OnGameplaySceneLoaded()
{
    // Answers one load only; FollowLevelAreas subscribes again when a later chapter needs it.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &FPSTracker::OnGameplaySceneLoaded);
    SubscribeToAreaChanges();
    // Keeps frames from the loading time out of the new level's average.
    ResetFPS();
}

void FPSTracker::SubscribeToAreaChanges()
{
    if (!AreaDetectorManager::Instance)
        return;
    AreaDetectorManager::Instance->OnAreaChanged.Unsubscribe(this, &FPSTracker::ResetFPS);
    AreaDetectorManager::Instance->OnAreaChanged.Subscribe(this, &FPSTracker::ResetFPS);
}

void FPSTracker::Update()
{
    if (_monitor)
        AddSample(FrameRateMonitor::CurrentFps());
}

void FPSTracker::OnDestroy()
{
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &FPSTracker::OnGameplaySceneLoaded);
    // The managers may already be gone at shutdown, while the static event above needs no
    // instance.
    if (LevelManager::Instance)
        LevelManager::Instance->OnChapterLoaded.Unsubscribe(this, &FPSTracker::FollowLevelAreas);
    if (AreaDetectorManager::Instance)
        AreaDetectorManager::Instance->OnAreaChanged.Unsubscribe(this, &FPSTracker::ResetFPS);
}

void FPSTracker::AddSample(float fps)
{
    // A plain mean until frameRange samples are in: 30 and then 60 give 45. From then on each
    // sample moves the average by a fixed share of the difference: with a range of 60, a 30 after
    // an average of 60 gives 59.5.
    if (_frameCount < frameRange) {
        _averageFps = (fps + _averageFps * _frameCount) / (_frameCount + 1);
        ++_frameCount;
    } else {
        _averageFps += (fps - _averageFps) / frameRange;
    }
}

void FPSTracker::SendFPSAnalytics()
{
    AnalyticsController::SendFPS(_averageFps, CurrentPlace());
    ResetFPS();
}

void FPSTracker::ResetFPS()
{
    _averageFps = 0;
    // Must be cleared along with the average, or the 0 would weigh as many old samples. At count 0
    // the next sample becomes the average outright.
    _frameCount = 0;
}

} // namespace Pelanor
