/*
 * Times a headless engine step with two hundred creature models in the scene, built beforehand so
 * that their loading is not measured.
 */
#include "benchmarks/BenchScene.h"
#include "engine/render/model/Model.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

using namespace Engine;

namespace {

/// A whole headless frame, and the bounds that drawing would ask for.
void TwoHundredCreaturesMoving(benchmark::State& state)
{
    constexpr std::string_view species[] = {"snail", "fish", "gull", "frog", "lobster", "penguin"};
    const BenchScene scene;
    std::vector<Ref<Model>> models;
    for (int i = 0; i < 200; ++i) {
        // Doubled braces are literal ones to fmt. The species take turns: 200 is 33 rounds of six
        // and two more, so snail and fish come 34 times, the others 33.
        const std::string yaml =
            fmt::format("{{prefab: models/creatures/{}, Animator: {{parameters: {{Move: 1}}}}}}", species[i % 6]);
        models.push_back(scene.Add(yaml)->GetComponent<Model>());
    }
    for (auto _ : state) {
        Runner::StepHeadless();
        for (const Ref<Model>& model : models)
            benchmark::DoNotOptimize(model->WorldBounds());
    }
}
BENCHMARK(TwoHundredCreaturesMoving)->Unit(benchmark::kMillisecond);

} // namespace
