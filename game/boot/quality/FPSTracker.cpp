#include "game/boot/quality/FPSTracker.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/quality/FrameRateMonitor.h"
#include "game/objectives/cutscenes/CutSceneController.h"
#include "game/world/areas/AreaDetectorManager.h"

namespace Pelanor {
namespace {

std::string CurrentPlace()
{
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
    _monitor = FindComponent<FrameRateMonitor>(Inactive::Include);
    if (_monitor)
        _monitor->SetObjectActive(true);
}

void FPSTracker::Start()
{
    CallEvery(m_SendDelay, m_SendDelay, &FPSTracker::SendFPSAnalytics);
    // It outlives the levels, each of which has an area manager of its own.
    LevelManager::Instance->OnChapterLoaded.Subscribe(this, &FPSTracker::FollowAreas);
}

void FPSTracker::FollowAreas()
{
    if (AreaDetectorManager::Instance)
        AreaDetectorManager::Instance->OnAreaChanged.Subscribe(this, &FPSTracker::ResetFPS);
    ResetFPS();
}

void FPSTracker::Update()
{
    if (_monitor)
        AddSample(FrameRateMonitor::CurrentFps());
}

void FPSTracker::AddSample(float fps)
{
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
    _frameCount = 0;
}

} // namespace Pelanor
