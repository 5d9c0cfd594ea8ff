#include "benchmarks/BenchPlay.h"
#include "engine/core/Files.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/characters/health/HealthComponent.h"
#include "game/dungeons/DungeonManager.h"

#include <benchmark/benchmark.h>

using namespace Pelanor;

namespace {

template<class T, class Counts>
int CountNear(Vec3 centre, Counts counts)
{
    int count = 0;
    for (const Ref<T>& thing : FindComponents<T>())
        if (FlatDistance(thing->GetTransform()->Position(), centre) < AreaRadius && counts(*thing))
            ++count;
    return count;
}

/// Counts the saves, by the profile's writes.
class SaveCounter {
public:
    SaveCounter()
    {
        Files::FailWrites([this](const Path& path) {
            if (path.filename() == Kestra::SaveSystemConfig{}.FileName())
                ++m_Saves;
            return false;
        });
    }
    ~SaveCounter() { Files::FailWrites({}); }
    int Saves() const { return m_Saves; }

private:
    int m_Saves = 0;
};

/// The crab hunts an area, banking when its hold is full, after a warm-up; the arguments are the chapter, the area and
/// the seconds of game time. Frames are timed one by one, without drawing.
void HuntAnArea(benchmark::State& state)
{
    StartLateGame();
    const auto chapter = static_cast<ChapterId>(state.range(0));
    const int area = static_cast<int>(state.range(1));
    // A fresh chapter, so that what earlier hunts left lying weighs on no other area.
    LevelManager::Instance->LoadChapter(chapter);
    StepUntilLoaded(LevelManager::Instance->ChapterLoadedCounter + 1);
    const Vec3 centre = AreaCentre(area);
    const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
    PutCrab(centre);
    BenchHunter hunter;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        hunter.Steer(centre, AreaRadius);
        Runner::StepHeadless();
    }
    FrameTimes times;
    const SaveCounter saves;
    int enemies = 0, renderers = 0, effects = 0, samples = 0, steered = 0;
    // The wall and CPU times of the frames that saved.
    std::vector<std::pair<double, double>> saving;
    const int killsBefore = Kestra::SaveSystem::GetInt("KillEnemy RecordKey");
    for (auto _ : state) {
        for (int frame = 0; frame < state.range(2) * 60; ++frame) {
            hunter.Steer(centre, AreaRadius);
            const int savesBefore = saves.Saves();
            times.Time([] { Runner::StepHeadless(); });
            if (saves.Saves() > savesBefore)
                saving.push_back({times.LastWall(), times.LastCpu()});
            steered += Input::PointerHeld();
            if (frame % 60 == 0) {
                state.PauseTiming();
                ++samples;
                enemies += CountNear<EnemyEntity>(centre, [](const EnemyEntity& enemy) { return !enemy.IsDead; });
                renderers += CountNear<Renderer>(centre, [](const Renderer& renderer) { return renderer.IsVisible(); });
                effects +=
                    CountNear<ParticleSystem>(centre, [](const ParticleSystem& system) { return system.IsAlive(); });
                state.ResumeTiming();
            }
        }
    }
    hunter.Release();
    Runner::StepHeadless();
    times.Report(state);
    state.counters["objects"] = static_cast<double>(FindComponents<Transform>().size());
    state.counters["pickups lying"] = static_cast<double>(FindComponents<BaseCollectible>().size());
    state.counters["enemies"] = static_cast<double>(enemies) / samples;
    state.counters["renderers"] = static_cast<double>(renderers) / samples;
    state.counters["effects"] = static_cast<double>(effects) / samples;
    state.counters["saves"] = saves.Saves();
    for (const auto& [wall, cpu] : saving) {
        state.counters["max ms saving"] = std::max<double>(state.counters["max ms saving"], wall);
        state.counters["cpu max ms saving"] = std::max<double>(state.counters["cpu max ms saving"], cpu);
    }
    state.counters["steering %"] = 100.0 * steered / static_cast<double>(times.Count());
    state.counters["kills"] = Kestra::SaveSystem::GetInt("KillEnemy RecordKey") - killsBefore;
    state.counters["dead"] = crab->IsDead;
    EndGame();
}

/// Half a minute in each area, then three minutes in the one whose frames cost the most.
void EveryArea(benchmark::internal::Benchmark* benchmark)
{
    for (int area = 1; area <= 10; ++area)
        benchmark->Args({0, area, 30});
    for (int area = 1; area <= 5; ++area)
        benchmark->Args({1, area, 30});
    benchmark->Args({0, 8, 180});
}
BENCHMARK(HuntAnArea)
    ->ArgNames({"chapter", "area", "seconds"})
    ->Apply(EveryArea)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// The crab clears a dungeon, room by room, wave by wave; the arguments are the dungeon's place in the list and the
/// tier. Frames are timed while enemies are up, and apart for the room that has the most of them at once.
void ClearADungeon(benchmark::State& state)
{
    StartLateGame();
    const Ref<DungeonLevel> dungeon = DungeonManager::Instance->Dungeons().at(static_cast<size_t>(state.range(0)));
    state.SetLabel(dungeon->DungeonName());
    for (auto _ : state) {
        DungeonCrawl crawl;
        if (!crawl.Enter(dungeon, static_cast<int>(state.range(1)))) {
            state.SkipWithError("The crab did not get into the dungeon.");
            break;
        }
        FrameTimes fighting;
        std::vector<FrameTimes> byRoom(crawl.Rooms());
        std::vector<int> peakByRoom(crawl.Rooms());
        const SaveCounter saves;
        while (crawl.Steer()) {
            const int live = crawl.Live();
            if (!live) {
                Runner::StepHeadless();
                continue;
            }
            const auto step = [] { Runner::StepHeadless(); };
            fighting.Time(step);
            byRoom[crawl.Room()].Time(step);
            peakByRoom[crawl.Room()] = std::max(peakByRoom[crawl.Room()], live);
        }
        // The room with the most enemies up at once; of those, the longest fight.
        size_t busiest = 0;
        for (size_t i = 1; i < crawl.Rooms(); ++i)
            if (std::pair(peakByRoom[i], byRoom[i].Count()) > std::pair(peakByRoom[busiest], byRoom[busiest].Count()))
                busiest = i;
        fighting.Report(state);
        state.counters["wave p99 ms"] = byRoom[busiest].Wall(0.99);
        state.counters["wave max ms"] = byRoom[busiest].Wall(1);
        state.counters["wave cpu p99 ms"] = byRoom[busiest].Cpu(0.99);
        state.counters["wave frames"] = static_cast<double>(byRoom[busiest].Count());
        state.counters["wave enemies"] = peakByRoom[busiest];
        state.counters["busiest room"] = static_cast<double>(busiest + 1);
        state.counters["cleared"] = crawl.Cleared();
        state.counters["saves"] = saves.Saves();
        crawl.Leave();
    }
    EndGame();
}
BENCHMARK(ClearADungeon)
    ->ArgNames({"dungeon", "tier"})
    ->ArgsProduct({{0, 1, 2}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
