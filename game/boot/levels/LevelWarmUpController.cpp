/*
 * Plays the preloaded effects and moves a virtual camera through the chapter's stops while the
 * scene loader is waiting on its processes. The effects start with the component; the tour starts
 * when the loader says that the scenes are open. Along the way the waiting count goes down three
 * times, matching the share that `LevelManager` adds for the warm-up before a load. The stops come
 * from a separate component in the chapter's scene, which must deliver them before the tour is
 * built.
 */
#include "game/boot/levels/LevelWarmUpController.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/layers/RoutineLifetimeExtensions.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/data/pools/ObjectPoolKey.h"

namespace Pelanor {
namespace {

constexpr int TourPriority = 1000;
constexpr float HopSeconds = 0.25f, StaySeconds = 0.25f, ReturnSeconds = 0.5f;
constexpr int SettleFrames = 10;

void ReportProcess() { SceneLoader::Instance->DecreaseWaitingForProcessCount(); }

} // namespace

REGISTER(LevelWarmUpController, m_PreloadAssetsContainer, m_PreloadPosition, m_VirtualCamera, m_MoveCameraToPositions);
REGISTER(LevelWarmUpPositionSetter, m_Positions);

void LevelWarmUpController::Start()
{
    m_VirtualCamera->SetObjectActive(false);
    for (const auto& effect : m_PreloadAssetsContainer->m_PreloadAssets)
        Instantiate(effect, m_PreloadPosition->Position(), Quat(1, 0, 0, 0), m_PreloadPosition)->Play();
    SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.Subscribe(this,
                                                                                  &LevelWarmUpController::RunTour);
}

void LevelWarmUpController::OnDestroy()
{
    if (SceneLoader::Instance)
        SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.UnsubscribeAll(this);
}

void LevelWarmUpController::RunTour()
{
    // One tour per controller: a second run would take three more processes off the count.
    SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.UnsubscribeAll(this);
    Log::Info("Started Level Warm Up");

    // The current view is the tour's start and also its end; the return tweens below take its pose
    // as it is now, while the sequence is being built.
    const Ref<Transform> view = CameraController::Instance->Camera()->GetTransform();
    const Ref<Transform> camera = m_VirtualCamera->GetTransform();
    camera->SetPose(view->Position(), view->Rotation());
    m_VirtualCamera->SetPriority(TourPriority);

    // First report, after a tenth of a second. With four stops the second follows at about 2.1
    // seconds, as each stop takes 0.25 to reach and 0.25 to hold.
    const Sequence tour = Sequence::Create(this).AppendInterval(0.1f).AppendCallback(this, &ReportProcess);
    for (const Ref<Transform>& stop : m_MoveCameraToPositions)
        tour.Append(Tween::Move(camera, stop->Position(), HopSeconds)).AppendInterval(StaySeconds);
    // Second report, after the last stop, or straight after the first if the list is empty.
    tour.AppendCallback(this, [this] {
        m_VirtualCamera->SetPriority(0);
        m_VirtualCamera->SetObjectActive(false);
        ReportProcess();
    });
    tour.Append(Tween::Move(camera, view->Position(), ReturnSeconds))
        .Join(Tween::Rotate(camera, view->Rotation(), ReturnSeconds))
        .AppendInterval(StaySeconds)
        .OnComplete(this, [this] {
            // Third report, ten frames after the sequence ends. The lambda captures nothing
            // because the closure is gone before the routine resumes. If the scene object is
            // destroyed meanwhile, the report is not made.
            StartRoutine(RoutineLifetimeExtensions::CancelWhenDestroyed(
                []() -> Routine {
                    co_await Frames(SettleFrames);
                    ReportProcess();
                }(),
                GetSceneObject()));
        });
}

void LevelWarmUpPositionSetter::Start()
{
    // The list replaces the one the controller held, so with several setters the last to start
    // wins.
    if (LevelWarmUpController::Instance)
        LevelWarmUpController::Instance->SetCameraMovePositions(m_Positions);
    else
        Log::Warning("[LevelWarmUpPositionSetter] There is no warm-up controller.");
}

} // namespace Pelanor
