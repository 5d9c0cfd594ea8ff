#include "benchmarks/BenchPlay.h"
#include "engine/navigation/NavAgent.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace Pelanor;

namespace {

/// The clock is virtual, so the stated waits cost only their frames.
void LoadChapter(benchmark::State& state)
{
    StartGame();
    for (auto _ : state) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        StepUntilLoaded(LevelManager::Instance->ChapterLoadedCounter + 1);
    }
    EndGame();
}
BENCHMARK(LoadChapter)->Unit(benchmark::kMillisecond)->Iterations(5);

/// A minute of hunting, zone by zone, and banking.
void PlayAMinute(benchmark::State& state)
{
    StartGame();
    const Ref<NavAgent> crab = LevelController::Instance->PlayerEntity->GetComponent<NavAgent>();
    for (auto _ : state)
        for (const Vec3 place : {Vec3(-10, 0, -2), Vec3(8, 0, 2), Vec3(-7, 0, 13), Vec3(0, 0, -11)}) {
            crab->Warp(place);
            for (int frame = 0; frame < 15 * 60; ++frame)
                Runner::StepHeadless();
        }
    state.counters["times real time"] = {60.0 * state.iterations(), benchmark::Counter::kIsRate};
    state.counters["peak MB"] = PeakMegabytes();
    EndGame();
}
BENCHMARK(PlayAMinute)->Unit(benchmark::kMillisecond)->Iterations(2);

/// A player who has been here before: the boot scene, the publisher's splash and the chapter, up to the joystick
/// answering. The clock is virtual, so the time measured is what the frames cost beyond the stated waits. The first
/// round reads the content from disk, as a fresh process would.
void ReturningPlayerTakesControl(benchmark::State& state)
{
    StartEngine();
    // Past the cut scenes and lessons, with the daily gift waiting out its cooldown, so no popup asks for a tap.
    for (const char* key :
         {"CutSceneShowedKey", "ZodeWakeUpCutSceneShowedKey", "SSK_TutorialComplete", "SSK_Onboarded",
          "SHOWED_STAT_TUTORIAL", "SSK_UpgradeButtonUnlock", "UpgradedPlayerStatForFirstTime", "DailyReward_Unlocked"})
        Kestra::SaveSystem::SetBool(key, true);
    bool first = true;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        Engine::Scenes::LoadNow("Boot");
        int frames = 0;
        while (!HasControl() && ++frames < 60 * 60)
            Runner::StepHeadless();
        if (std::exchange(first, false))
            state.counters["first round ms"] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        state.counters["frames"] = frames;
        state.PauseTiming();
        EndGame();
        state.ResumeTiming();
    }
    state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(ReturningPlayerTakesControl)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
