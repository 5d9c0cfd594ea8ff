/*
 * Runs the start of the app: save data first, then the SDK, remote values and game controller, and
 * finally the first level or the cut scene. The cut scene is loaded until the save holds a true
 * CutSceneShowedKey.
 */
#include "game/boot/startup/AppInitializer.h"

#include "analytics/game/EventHelpers.h"
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/boot/migration/SaveDataMigrator.h"
#include "game/boot/startup/GameController.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "sdk/core/Loader.h"

namespace Pelanor {

REGISTER(AppInitializer);

void AppInitializer::OnCreate()
{
    Log::Info("AppInitializer OnCreate");
    // Must precede the migrations, which read and rewrite the loaded save.
    SaveSystem::Init();
    SaveDataMigrator::Instance->RunMigrations();
    FunnelEventHelper::SendFirstAppOpenEvent();
}

void AppInitializer::Start()
{
    Log::Info("AppInitializer Start");
    // The loader may have finished before this object started, so that case goes ahead directly
    // without waiting for its event.
    if (Orvanta::Loader::IsDone)
        OnAppInitialized();
    else
        Orvanta::Loader::OnLoadComplete.Subscribe(this, &AppInitializer::OnAppInitialized);
}

void AppInitializer::OnAppInitialized()
{
    Log::Info("OnAppInitializedAsync");
    StartBound(OnAppInitializedAsync());
}

Routine AppInitializer::OnAppInitializedAsync()
{
    // Comes before Initialize, so the game controller starts after the remote values have been
    // requested.
    RemoteConfigManager::Instance->LoadRemoteValues();
    GameController::Instance->Initialize();
    RemoteConfigManager::Instance->SendRemoteValuesForAnalytics();
    Log::Info("Orvanta SDK Initialized");
    SceneLoadingUI::ShowIfPresent();
    FunnelEventHelper::SendFirstTitleEvent();

    // Three waits, 0.4 seconds in all, between showing the loading screen and announcing that
    // everything is loaded.
    for (const float seconds : {0.1f, 0.1f, 0.2f})
        co_await RealSeconds(seconds);
    OnEverythingLoad.Raise();

    // Said aloud rather than a crash on a boot scene that lacks it.
    if (!LevelManager::Instance)
        Log::Error("[AppInitializer] The level manager is not loaded.");
    else if (SaveSystem::GetBool(CutSceneShowedKey))
        LevelManager::Instance->LoadGamesScenes();
    else
        LevelManager::Instance->LoadCutScene();
}

} // namespace Pelanor
