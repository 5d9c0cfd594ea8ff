#include "benchmarks/BenchPlay.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

#include <benchmark/benchmark.h>

using namespace Pelanor;

namespace {

/// Hunts one area for a while, drawing a frame each half second as a window would show it.
void HuntAndDraw(int area, double seconds)
{
    const Vec3 centre = AreaCentre(area);
    PutCrab(centre);
    BenchHunter hunter;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        hunter.Steer(centre, AreaRadius);
        Runner::StepHeadless();
        if (frame % 30 == 0)
            Window::Capture();
    }
    hunter.Release();
}

/// Every area of both chapters, every dungeon and the way back, drawing as it goes: the most memory the process holds
/// with all the content it can meet. Run it alone, since the peak is the process's own.
void LongRun(benchmark::State& state)
{
    StartLateGame();
    double gameSeconds = 0;
    for (auto _ : state) {
        for (const ChapterId chapter : {ChapterId::Chapter1, ChapterId::Chapter2}) {
            GoTo(chapter);
            for (int area = 1; area <= (chapter == ChapterId::Chapter1 ? 10 : 5); ++area) {
                HuntAndDraw(area, 40);
                gameSeconds += 40;
            }
            for (const Ref<DungeonLevel>& dungeon : DungeonManager::Instance->Dungeons()) {
                DungeonCrawl crawl;
                if (!crawl.Enter(dungeon, 0))
                    continue;
                for (int frame = 0; crawl.Steer(); ++frame) {
                    Runner::StepHeadless();
                    if (frame % 30 == 0)
                        Window::Capture();
                    gameSeconds += Runner::HeadlessFrame;
                }
                crawl.Leave();
            }
        }
    }
    state.counters["game minutes"] = gameSeconds / 60;
    state.counters["peak MB"] = PeakMegabytes();
    state.counters["resident MB at the end"] = static_cast<double>(Device::ResidentBytes()) / (1 << 20);
    EndGame();
}
BENCHMARK(LongRun)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
