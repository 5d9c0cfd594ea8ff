/*
 * Holds back the screens in m_Screens until the gameplay scene has loaded, because the registry
 * they go into belongs to that scene. OnCreate asks for the callback, and RegisterScreens drops
 * its subscription before it adds them.
 */
#include "game/ui/buttons/UIScreenRegistryMultiSceneHelper.h"

#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UIScreenRegistry.h"
#include "game/boot/levels/LevelController.h"

namespace Pelanor {

REGISTER(UIScreenRegistryMultiSceneHelper, m_Screens);

void UIScreenRegistryMultiSceneHelper::OnCreate()
{
    LevelController::WhenGameplaySceneLoaded({this, &UIScreenRegistryMultiSceneHelper::RegisterScreens});
}

void UIScreenRegistryMultiSceneHelper::RegisterScreens()
{
    // Once: a later level's load would only enter the same screens again.
    LevelController::OnGameplaySceneLoaded.Unsubscribe(this, &UIScreenRegistryMultiSceneHelper::RegisterScreens);
    for (const Ref<UIPanel>& screen : m_Screens)
        UIScreenRegistry::Instance->AddScreen(screen);
}

} // namespace Pelanor
