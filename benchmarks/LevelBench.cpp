#include "benchmarks/BenchPlay.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/world/zones/EnemySpawnZone.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace Pelanor;

namespace {

/// One search of the guide line's way to the crab at its nest from the furthest creature zone, as each frame of the
/// line makes it; a gate on the way leaves a partial way, which costs a search all the same.
void GuideLineWayAcrossTheChapter(benchmark::State& state)
{
    StartGame();
    // The ground and its ways are built as the crab goes; a walk up the coast and back builds them.
    const Ref<NavAgent> agent = LevelController::Instance->PlayerEntity->GetComponent<NavAgent>();
    const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
    for (float z = 0; z <= 240; z += 20) {
        agent->Warp({crab.x, 0, crab.z + z});
        for (int frame = 0; frame < 30; ++frame)
            Runner::StepHeadless();
    }
    agent->Warp(crab);
    for (int frame = 0; frame < 30; ++frame)
        Runner::StepHeadless();
    const NavAreaMask mask = NavAreaMask::All().Without(NavArea::GuideObstacle);
    Vec3 target = crab;
    std::vector<Vec3> ends;
    for (const Ref<EnemySpawnZone>& zone : FindComponents<EnemySpawnZone>())
        ends.push_back(zone->GetTransform()->Position());
    for (float z = 0; z <= 240; z += 20)
        ends.push_back({crab.x, 0, crab.z + z});
    for (const Vec3& at : ends)
        if (Math::Distance(at, crab) > Math::Distance(target, crab) &&
            Navigation::FindPath(at, crab, mask).status != NavPathStatus::Invalid)
            target = at;
    const NavPath way = Navigation::FindPath(target, crab, mask);
    state.counters["corners"] = static_cast<double>(way.corners.size());
    state.counters["metres"] = Math::Distance(target, crab);
    for (auto _ : state)
        benchmark::DoNotOptimize(Navigation::FindPath(target, crab, mask));
    EndGame();
}
BENCHMARK(GuideLineWayAcrossTheChapter)->Unit(benchmark::kMicrosecond);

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
