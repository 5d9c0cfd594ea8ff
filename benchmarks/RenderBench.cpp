#include "benchmarks/BenchEngine.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

/// A whole frame at 540x960, read back so that the drawing has really finished. The argument is the quality level.
void DrawTheBeach(benchmark::State& state)
{
    StartEngine();
    const Ref<Scene> beach = Scenes::LoadNow("Gallery");
    Rendering::Quality = static_cast<QualityLevel>(state.range(0));
    Runner::StepHeadless();
    Window::Capture();
    for (auto _ : state) {
        Runner::StepHeadless();
        benchmark::DoNotOptimize(Window::Capture());
    }
    state.counters["triangles"] = Rendering::LastFrame.triangles;
    state.counters["shadowTriangles"] = Rendering::LastFrame.shadowTriangles;
    state.counters["drawCalls"] = Rendering::LastFrame.drawCalls;
    Scenes::Unload(beach);
    Runner::StepHeadless();
}
BENCHMARK(DrawTheBeach)->DenseRange(0, 2)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
