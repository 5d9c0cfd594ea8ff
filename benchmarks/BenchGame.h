#pragma once

#include "benchmarks/BenchEngine.h"
#include "engine/scene/Scene.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "sdk/core/Loader.h"

#include <sys/resource.h>

/// The most memory that the process has held, in megabytes.
inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

inline void StepUntilLoaded(int loads)
{
    while (Pelanor::LevelManager::Instance->ChapterLoadedCounter < loads)
        Engine::Runner::StepHeadless();
}

/// Boots into the first chapter past its cut scenes and lessons, with the HUD up.
inline void StartGame()
{
    StartEngine();
    // Booted straight into its scene, the game has no splash whose loading it should wait for.
    Orvanta::Loader::IsDone = true;
    for (const char* key : {"CutSceneShowedKey", "ZodeWakeUpCutSceneShowedKey", "SSK_TutorialComplete"})
        Kestra::SaveSystem::SetBool(key, true);
    const int loads = Pelanor::LevelManager::Instance ? Pelanor::LevelManager::Instance->ChapterLoadedCounter : 0;
    Engine::Scenes::LoadNow("Boot");
    StepUntilLoaded(loads + 1);
}

/// Later benchmarks expect an empty world.
inline void EndGame()
{
    for (const Engine::Ref<Engine::Scene>& scene : Engine::Scenes::Loaded())
        Engine::Scenes::Unload(scene);
    Engine::Runner::StepHeadless();
}
