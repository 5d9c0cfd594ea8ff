#include "benchmarks/BenchScene.h"
#include "engine/platform/Window.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

Ref<RectTransform> AddFiveHundredButtons(const BenchScene& scene)
{
    const Ref<SceneObject> screen = scene.Add(R"(
rect: {}
Canvas: {}
children:
  - RectMask: {}
    ScrollView: {content: Grid}
    children:
      - name: Grid
        rect: {anchor: fillTop}
        GridLayout: {cellSize: [100, 60], spacing: 8}
        SizeFitter: {height: true}
        children:
          - {repeat: 500, Image: {sprite: kit/rounded}, Button: {}, children: [{Text: {text: Buy}}]})");
    for (int frame = 0; frame < 3; ++frame)
        Runner::StepHeadless();
    return RectOf(screen);
}

void StillScreenOf500Widgets(benchmark::State& state)
{
    const BenchScene scene;
    AddFiveHundredButtons(scene);
    for (auto _ : state)
        Runner::StepHeadless();
}
BENCHMARK(StillScreenOf500Widgets)->Unit(benchmark::kMicrosecond);

void LayOut500Widgets(benchmark::State& state)
{
    const BenchScene scene;
    const Ref<RectTransform> screen = AddFiveHundredButtons(scene);
    for (auto _ : state)
        Layout::RebuildNow(screen);
}
BENCHMARK(LayOut500Widgets)->Unit(benchmark::kMicrosecond);

void PickAmong500Widgets(benchmark::State& state)
{
    const BenchScene scene;
    AddFiveHundredButtons(scene);
    for (auto _ : state)
        benchmark::DoNotOptimize(Pointer::Raycast({20, 950}));
}
BENCHMARK(PickAmong500Widgets)->Unit(benchmark::kMicrosecond);

void Draw500Widgets(benchmark::State& state)
{
    const BenchScene scene;
    AddFiveHundredButtons(scene);
    Window::Capture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Window::Capture());
}
BENCHMARK(Draw500Widgets)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
