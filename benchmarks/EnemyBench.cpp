#include "benchmarks/BenchScene.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/entity/EnemyEntity.h"

#include <benchmark/benchmark.h>

using namespace Pelanor;

namespace {

/// A frame with that many wandering creatures, under a camera that sees all of them or none.
void AFrameOfEnemies(benchmark::State& state)
{
    const BenchScene scene;
    const int count = static_cast<int>(state.range(0));
    const float reach = std::sqrt(static_cast<float>(count)) * 2;
    scene.Add("NavFloor: {size: [180, 1, 180]}");
    scene.Add("{tag: MainCamera, rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 200}}",
              {state.range(1) ? 0 : 2000, 30, 0});

    RandomSource random(1);
    for (int i = 0; i < count; ++i) {
        const Vec3 home{random.Range(-reach, reach), 0, random.Range(-reach, reach)};
        const auto object = scene.Add(i % 3 ? "prefab: snail_enemy" : "prefab: small_crab_enemy", home);
        const auto enemy = object->GetComponent<EnemyEntity>();
        enemy->m_Agent->SetEnabled(true);
        enemy->IsInstantiated = true;
        enemy->UpdateInitialPositionAndRotation();
        enemy->ResetForSpawn();
    }
    for (int frame = 0; frame < 60; ++frame)
        Runner::StepHeadless();

    for (auto _ : state)
        Runner::StepHeadless();
}
BENCHMARK(AFrameOfEnemies)
    ->ArgNames({"enemies", "awake"})
    ->ArgsProduct({{150, 1500}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

} // namespace
