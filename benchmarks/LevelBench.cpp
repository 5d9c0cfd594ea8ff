#include "benchmarks/BenchGame.h"
#include "engine/navigation/NavAgent.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"

#include <benchmark/benchmark.h>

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
    EndGame();
}
BENCHMARK(PlayAMinute)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
