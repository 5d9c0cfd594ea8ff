/*
 * Times a screen of five hundred buttons in four ways: a frame in which nothing changes, a forced
 * layout, a pick and a drawing. A fifth benchmark picks among canvases that stand in the world.
 * The first four share `AddFiveHundredButtons`, called before the timed loop so that building the
 * widgets isn't measured.
 */
#include "benchmarks/BenchScene.h"
#include "engine/core/Random.h"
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
    // A few frames let the grid, the fitter and the scroll view settle before anything is timed.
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
    // Called directly, since nothing on the still screen changes to ask for a new layout.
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

/// A pick in the world while that many creatures carry a bar on a canvas of their own, as the tutorial's hand does
/// in every frame to see whether its target is covered.
void PickAmongWorldCanvases(benchmark::State& state)
{
    const BenchScene scene;
    scene.Add("{tag: MainCamera, rotation: [50, 0, 0], Camera: {}}", {0, 20, -17});
    const int count = static_cast<int>(state.range(0));
    // The square grows with the count, so the crowding stays equal: its area is 16 times the
    // count, about 49 by 49 for 150 canvases and 155 by 155 for 1,500. The fixed seed repeats the
    // same places in every run.
    const float reach = std::sqrt(static_cast<float>(count)) * 2;
    RandomSource random(3);
    for (int i = 0; i < count; ++i)
        scene.Add("{scale: 0.01, rect: {size: [120, 20]}, Canvas: {mode: world}, Image: {}}",
                  {random.Range(-reach, reach), 1.4f, random.Range(-reach, reach)});
    Runner::StepHeadless();
    for (auto _ : state)
        benchmark::DoNotOptimize(Pointer::Raycast({270, 480}));
}
BENCHMARK(PickAmongWorldCanvases)->ArgNames({"canvases"})->Arg(150)->Arg(1500)->Unit(benchmark::kMicrosecond);

void Draw500Widgets(benchmark::State& state)
{
    const BenchScene scene;
    AddFiveHundredButtons(scene);
    // The first drawing happens here, so that any work done only once isn't timed.
    Window::Capture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Window::Capture());
}
// Real time, because CPU time would by default cover the main thread alone and miss drawing done
// on others.
BENCHMARK(Draw500Widgets)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
