/*
 * Times a frame of steady fighting in the running game and counts the heap allocations made
 * meanwhile. The replaced `operator new` adds to one atomic counter, which `SteadyFighting` reads
 * before and after its timed loop. Hits are counted the same way, so what happens during setup and
 * warm-up stays out of both figures.
 */
#include "benchmarks/BenchGame.h"
#include "engine/navigation/NavAgent.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/world/zones/EnemySpawnZone.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::int64_t> s_Allocations{0};
} // namespace

// Counted for the whole program, so that a fight's own allocations can be told from none.
void* operator new(std::size_t size)
{
    // Threads may allocate at the same time, so the count is atomic; relaxed order is enough,
    // since no other data depends on it.
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which would pass for a failure here, while `new` must give a
    // valid pointer even for size zero.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// Goes through the single form, so an array is counted once. The deletes below must use `free`, to
// match `malloc`.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

using namespace Pelanor;

namespace {

/// The crab strikes one prey that never dies, far from everything else, after the pools have filled; or, for
/// comparison, stands there alone.
void SteadyFighting(benchmark::State& state)
{
    StartGame();
    const Vec3 arena{300, 0, 0};
    const auto root =
        InstantiateYaml(fmt::format("{{name: Arena, position: [{}, 0, 0], NavFloor: {{size: [40, 1, 40]}}}}", arena.x));
    const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
    crab->GetComponent<NavAgent>()->Warp(arena);
    crab->GetTransform()->SetEuler({});
    const auto zone = InstantiateYaml("{PreyZone: {m_SkipAutoSpawn: true, m_CanRespawn: false}}", root->GetTransform())
                          ->GetComponent<EnemySpawnZone>();
    const Ref<EnemyEntity> prey = zone->SpawnEntityInProperPlace(Assets::Load<ObjectPoolKey>("Snail Pool"));
    prey->GetComponent<EnemyBrain>()->SetEnabled(false);
    prey->m_Agent->Warp(arena + Vec3(0, 0, 1.5f));
    // Enough health to outlast the 300 frames of warm-up and the 1,200 timed ones.
    prey->Health()->SetHealth(1'000'000'000);
    // The prey is spawned in both runs and only switched off for the lonely one, so the setup is
    // the same.
    if (!state.range(0))
        prey->SetObjectActive(false);

    std::int64_t hits = 0;
    // The handler holds a reference to a local, so no hit may land after this function returns;
    // `EndGame` comes before that.
    prey->Health()->DamageEvent.Subscribe(prey, [&](int, HealthComponent::DamageType) { ++hits; });
    for (int frame = 0; frame < 5 * 60; ++frame)
        Runner::StepHeadless();

    const std::int64_t hitsBefore = hits;
    const std::int64_t allocationsBefore = s_Allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Runner::StepHeadless();
        ++frames;
    }
    const auto allocations = static_cast<double>(s_Allocations.load() - allocationsBefore);
    state.counters["hits"] = static_cast<double>(hits - hitsBefore);
    state.counters["allocations per frame"] = allocations / static_cast<double>(frames);
    // Without prey there are no hits, and dividing by 1 gives the plain total. With 600
    // allocations and 40 hits it gives 15.
    state.counters["allocations per hit"] =
        allocations / static_cast<double>(std::max<std::int64_t>(1, hits - hitsBefore));
    EndGame();
}
BENCHMARK(SteadyFighting)->ArgName("prey")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
