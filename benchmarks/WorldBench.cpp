/*
 * Times four workloads with Google Benchmark: physics steps among many colliders, headless frames
 * of walking agents, loading a ten-area terrain, and meshing one piece of its ground and water.
 * Setup sits before the timed loop, except in the loading benchmark, where building the scene is
 * the thing measured. Random placements draw from a source seeded with 1 in each run, so the order
 * of the draws is part of the layout.
 */
#include "benchmarks/BenchScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainMeshes.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// Braces evaluate their parts from left to right, so x is drawn before z. With parentheses the
// order would be up to the compiler, and one seed could give different layouts.
Vec3 Anywhere(RandomSource& random, float reach)
{
    return {random.Range(-reach, reach), 0, random.Range(-reach, reach)};
}

/// The argument says whether the triggers move.
void SixHundredTriggersAmongTwoThousandVolumes(benchmark::State& state)
{
    const BenchScene scene;
    RandomSource random(1);
    for (int i = 0; i < 2000; ++i)
        scene.Add(i % 2 ? "BoxCollider: {size: 2, fixed: true}" : "CapsuleCollider: {fixed: true}",
                  Anywhere(random, 100));
    std::vector<Ref<Transform>> triggers;
    for (int i = 0; i < 600; ++i)
        triggers.push_back(
            scene.Add("SphereCollider: {radius: 2, trigger: true}", Anywhere(random, 100))->GetTransform());
    // One step ahead of the loop keeps the first meeting with 2,600 new colliders out of the
    // timing.
    PhysicsWorld::Get().Step(Time::FixedDelta);

    float angle = 0;
    for (auto _ : state) {
        angle += 0.02f;
        // With the argument 0 the condition fails at once, so the same loop then times the step
        // alone.
        for (std::size_t i = 0; state.range() != 0 && i < triggers.size(); ++i) {
            // Neighbouring triggers head one radian apart. Each moves 0.1 per iteration while
            // turning 0.02 radians, a circle of radius 5, so none drifts away from the crowd
            // however long the run is.
            const float heading = angle + static_cast<float>(i);
            triggers[i]->Translate(Vec3(std::sin(heading), 0, std::cos(heading)) * 0.1f);
        }
        PhysicsWorld::Get().Step(Time::FixedDelta);
    }
}
BENCHMARK(SixHundredTriggersAmongTwoThousandVolumes)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// A whole frame, with the planning of each next walk.
void TwoHundredSteeringAgents(benchmark::State& state)
{
    const BenchScene scene;
    RandomSource random(1);
    scene.Add("NavFloor: {size: 100}");
    for (int i = 0; i < 150; ++i)
        scene.Add("NavObstacle: {radius: 0.8}", Anywhere(random, 48));
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < 200; ++i)
        agents.push_back(scene.Add("NavAgent: {}", Anywhere(random, 48))->GetComponent<NavAgent>());

    for (auto _ : state) {
        // Agents arrive at different times, so planning is spread over the iterations once the
        // first has given all 200 a destination.
        for (const Ref<NavAgent>& agent : agents)
            if (!agent->HasPath())
                agent->SetDestination(Anywhere(random, 48));
        Runner::StepHeadless();
    }
}
BENCHMARK(TwoHundredSteeringAgents)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.1);

std::string TenAreas()
{
    std::string yaml = "Terrain: {}\nchildren:\n";
    // Areas step 38 along z, while the land outline spans -24 to 24, so neighbours overlap by 10.
    // The last, i = 9, lands at x = 0, z = 342, which is where the path in LoadTenAreas ends.
    for (int i = 0; i < 10; ++i)
        yaml += fmt::format("  - position: [{}, 0, {}]", i % 3 * 14, i * 38) + R"(
    TerrainArea:
      land: [[[-20, -18], [-8, -24], [10, -23], [22, -12], [20, 6], [18, 22], [-6, 24], [-22, 14], [-17, 0]]]
      shallows: [{at: [-20, 0], radius: [9, 12]}]
      cliffs: [[[15, -12], [30, -14], [30, 14], [14, 10]]]
      grass: [{at: [8, 4], radius: 9}, {at: [-8, -12], radius: 6}]
      paths: [{line: [[0, -22], [-4, 0], [0, 22]], width: 2.5}]
      scatter: [Beach Scatter, Meadow Scatter, Cliff Scatter, Reef Scatter]
)";
    return yaml;
}

/// Until a path can be found from one end to the other.
void LoadTenAreas(benchmark::State& state)
{
    const std::string yaml = TenAreas();
    for (auto _ : state) {
        const BenchScene scene;
        scene.Add(yaml);
        if (Navigation::FindPath({-3, 0, 0}, {-3, 0, 342}).status != NavPathStatus::Complete)
            state.SkipWithError("The areas do not join");
    }
}
BENCHMARK(LoadTenAreas)->Unit(benchmark::kMillisecond);

/// What walking into new ground costs.
void BuildAChunkOfGround(benchmark::State& state)
{
    const BenchScene scene;
    const Ref<Terrain> terrain = scene.Add(TenAreas())->GetComponent<Terrain>();
    for (auto _ : state) {
        // Without DoNotOptimize the compiler could drop the unused meshes and the work behind
        // them.
        benchmark::DoNotOptimize(TerrainMeshes::Ground(terrain->GetLandscape(), {-12, 12}));
        benchmark::DoNotOptimize(TerrainMeshes::Water(terrain->GetLandscape(), {-12, 12}));
    }
}
BENCHMARK(BuildAChunkOfGround)->Unit(benchmark::kMillisecond);

} // namespace
