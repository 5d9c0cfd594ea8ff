/*
 * Keeps the first controller alive across scenes and sizes the tween store once. Objects listed in
 * content stay as they are until Initialize switches them on, while the frame rate monitor follows
 * from Start.
 */
#include "game/boot/startup/GameController.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/boot/quality/FrameRateMonitor.h"

namespace Pelanor {
namespace {
/// Room for the busiest screens, made once so that play does not grow the store.
constexpr int TweenCapacity = 2024, SequenceCapacity = 228;
} // namespace

REGISTER(GameController, m_ObjectsToInitialize, m_ShowFrameRateMonitor);

void GameController::OnCreate()
{
    // A later copy removes its whole object, so Instance keeps pointing at the first.
    if (Instance) {
        Destroy(GetSceneObject());
        return;
    }
    Tween::SetCapacity(TweenCapacity, SequenceCapacity);
    Instance = this;
    GetTransform()->SetParent(nullptr);
    GetSceneObject()->KeepAcrossScenes();
}

void GameController::Initialize()
{
    for (const Ref<SceneObject>& object : m_ObjectsToInitialize)
        object->SetActive(true);
}

void GameController::ShowFrameRateMonitor()
{
    // Unscaled time keeps the delay the same when the game is slowed or paused.
    if (m_ShowFrameRateMonitor)
        CallAfter(1, [] { FrameRateMonitor::SetShown(true); }, TimeMode::Unscaled);
}

} // namespace Pelanor
