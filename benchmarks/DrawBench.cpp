#include "benchmarks/BenchPlay.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"

#include <benchmark/benchmark.h>
#include <ctime>

using namespace Pelanor;

namespace {

/// Draws what the crab's camera sees while it hunts, at the window's 540x960, read back so that the drawing has really
/// finished. The arguments are the chapter, the area and the quality level; the game picks `Low` on a software
/// renderer.
void DrawAnArea(benchmark::State& state)
{
    StartLateGame();
    GoTo(static_cast<ChapterId>(state.range(0)));
    const Vec3 centre = AreaCentre(static_cast<int>(state.range(1)));
    const QualityLevel quality = Rendering::Quality;
    Rendering::Quality = static_cast<QualityLevel>(state.range(2));
    PutCrab(centre);
    BenchHunter hunter;
    // Long enough for the notices of a first visit to pass.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        hunter.Steer(centre, AreaRadius);
        Runner::StepHeadless();
    }
    Window::Capture();
    int most = 0;
    const auto clock = [](clockid_t which) {
        timespec now{};
        clock_gettime(which, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const double threadBegan = clock(CLOCK_THREAD_CPUTIME_ID), processBegan = clock(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        hunter.Steer(centre, AreaRadius);
        Runner::StepHeadless();
        benchmark::DoNotOptimize(Window::Capture());
        most = std::max(most, Rendering::LastFrame.triangles);
    }
    // What a frame costs whatever else the machine runs: the main thread sends the triangles, the renderer's own
    // threads fill the pixels.
    const auto frames = static_cast<double>(state.iterations());
    state.counters["main thread ms"] = (clock(CLOCK_THREAD_CPUTIME_ID) - threadBegan) / frames;
    state.counters["all threads ms"] = (clock(CLOCK_PROCESS_CPUTIME_ID) - processBegan) / frames;
    hunter.Release();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = Rendering::LastFrame.triangles;
    state.counters["most triangles"] = most;
    state.counters["shadow triangles"] = Rendering::LastFrame.shadowTriangles;
    state.counters["draw calls"] = Rendering::LastFrame.drawCalls;
    Rendering::Quality = quality;
    EndGame();
}

void EveryAreaAtBothQualities(benchmark::internal::Benchmark* benchmark)
{
    for (const int quality : {static_cast<int>(QualityLevel::Low), static_cast<int>(QualityLevel::High)}) {
        for (int area = 1; area <= 10; ++area)
            benchmark->Args({0, area, quality});
        for (int area = 1; area <= 5; ++area)
            benchmark->Args({1, area, quality});
    }
}
BENCHMARK(DrawAnArea)
    ->ArgNames({"chapter", "area", "quality"})
    ->Apply(EveryAreaAtBothQualities)
    ->Iterations(30)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
