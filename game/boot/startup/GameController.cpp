#include "game/boot/startup/GameController.h"

#include "engine/content/Register.h"
#include "game/boot/quality/FrameRateMonitor.h"

namespace Pelanor {

REGISTER(GameController, m_ObjectsToInitialize, m_ShowFrameRateMonitor);

void GameController::OnCreate()
{
    if (Instance) {
        Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    GetSceneObject()->KeepAcrossScenes();
}

void GameController::Initialize()
{
    for (const Ref<SceneObject>& object : m_ObjectsToInitialize)
        object->SetActive(true);
}

void GameController::ShowFrameRateMonitor()
{
    if (m_ShowFrameRateMonitor)
        CallAfter(1, [] { FrameRateMonitor::SetShown(true); }, TimeMode::Unscaled);
}

} // namespace Pelanor
