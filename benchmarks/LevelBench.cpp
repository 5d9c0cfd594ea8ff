#include "benchmarks/BenchEngine.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"

#include <benchmark/benchmark.h>

using namespace Pelanor;

namespace {

void StepUntilLoaded(int loads)
{
    while (LevelManager::Instance->ChapterLoadedCounter < loads)
        Runner::StepHeadless();
}

/// The clock is virtual, so the stated waits cost only their frames.
void LoadChapter(benchmark::State& state)
{
    StartEngine();
    SaveSystem::SetBool("CutSceneShowedKey", true);
    Scenes::LoadNow("Boot");
    StepUntilLoaded(1);
    for (auto _ : state) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        StepUntilLoaded(LevelManager::Instance->ChapterLoadedCounter + 1);
    }
    // Later benchmarks expect an empty world.
    for (const Ref<Scene>& scene : Scenes::Loaded())
        Scenes::Unload(scene);
    Runner::StepHeadless();
}
BENCHMARK(LoadChapter)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
