/*
 * Opens the save and then brings in the scene that follows the boot scene. BootLoader arms a
 * static flag as it is created, and OneTimeNextSceneLoader spends that flag in its Start. The
 * splash scene named by the level manager comes first; without one, the next scene of the build
 * list is added. Both paths use SceneLoader when it exists and fall back to Scenes.
 */
#include "game/boot/startup/BootLoader.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/boot/loading/SceneLoadingUI.h"

namespace Pelanor {
namespace {

void LoadSplash(const SceneRef& splash)
{
    SceneLoadingUI::ShowIfPresent();
    if (SceneLoader::Instance)
        SceneLoader::Instance->LoadAddressableSceneAsync(splash);
    else
        Scenes::Load(splash.name, LoadMode::Additive);
}

void LoadNextBuildScene()
{
    const int index = Scenes::Active()->BuildIndex();
    const int next = index + 1;
    // Checked apart from the upper bound, because an index of -1 would give 0 as the next one and
    // pass that test.
    if (index < 0) {
        Log::Error("OneTimeNextSceneLoader cannot load the next scene because the active scene is not in Build "
                   "Settings.");
        return;
    }
    // With three scenes listed, active index 2 gives 3, which is past the end.
    if (next >= Count(Scenes::BuildList())) {
        Log::Error("OneTimeNextSceneLoader cannot load build index {} because it is outside Build Settings.", next);
        return;
    }

    Log::Info("Will be loading scene index: {}", next);
    if (!SceneLoader::Instance) {
        Scenes::Load(next, LoadMode::Additive);
        return;
    }
    SceneLoadingUI::ShowIfPresent();
    SceneLoader::Instance->LoadSceneAsync(next, LoadMode::Additive);
}

} // namespace

REGISTER(BootLoader);
REGISTER(OneTimeNextSceneLoader);

void BootLoader::OnCreate()
{
    SaveSystem::Init();
    DetermineShowing.Raise();
    OneTimeNextSceneLoader::SetCanLoadScene(true);
}

void OneTimeNextSceneLoader::Start()
{
    // Reads and clears the flag in one step, so a second loader does nothing until it is armed
    // again.
    if (!std::exchange(CanLoadScene, false))
        return;
    // Said aloud rather than a crash on a boot scene that lacks it.
    if (!LevelManager::Instance)
        Log::Error("[OneTimeNextSceneLoader] The level manager is not loaded.");
    else if (const SceneRef& splash = LevelManager::Instance->SplashSceneRef())
        LoadSplash(splash);
    else
        LoadNextBuildScene();
}

} // namespace Pelanor
