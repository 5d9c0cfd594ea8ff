#include "benchmarks/BenchPlay.h"
#include "benchmarks/BenchScene.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/world/zones/EnemySpawnZone.h"

#include <benchmark/benchmark.h>

using namespace Pelanor;

namespace {

/// A frame with that many wandering creatures, under a camera that sees all of them or none.
void AFrameOfEnemies(benchmark::State& state)
{
    const BenchScene scene;
    // Without the game around them, creatures still scale their drops by its currencies.
    Assets::Load<CurrencyManager>("CurrencyManager");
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

/// A frame of the real game, HUD and all, with that many creatures around the crab, and twice as many pickups
/// lying about. Nothing is drawn.
void AFrameOfTheHunt(benchmark::State& state)
{
    StartGame();
    // The pools below are the first chapter's; an earlier benchmark may have left the game in the second.
    GoTo(ChapterId::Chapter1);
    const int count = static_cast<int>(state.range(0));
    const Vec3 arena{300, 0, 0};
    const auto root = InstantiateYaml(
        fmt::format("{{name: Hunt, position: [{}, 0, 0], NavFloor: {{size: [200, 1, 200]}}}}", arena.x));
    const auto crab = LevelController::Instance->PlayerEntity;
    crab->GetComponent<NavAgent>()->Warp(arena);
    // Surrounded, the crab would die within seconds and get up at its start, far from the creatures, which then all
    // rest: the frames timed would depend on when the hits add up. It still takes every hit.
    const auto health = crab->GetComponent<HealthComponent>();
    health->SetAsInvincible(true);
    const auto zone = InstantiateYaml("{PreyZone: {m_SkipAutoSpawn: true, m_CanRespawn: false}}", root->GetTransform())
                          ->GetComponent<EnemySpawnZone>();
    // Around the crab: at 150 all of them are in view; at 1,500 those beyond the view rest, as they would in play.
    const float reach = std::sqrt(static_cast<float>(count)) * 0.9f;
    RandomSource random(2);
    const auto near = [&] { return arena + Vec3{random.Range(-reach, reach), 0, random.Range(-reach, reach)}; };
    for (int i = 0; i < count; ++i) {
        const auto enemy =
            zone->SpawnEntityInProperPlace(Assets::Load<ObjectPoolKey>(i % 3 ? "Snail Pool" : "Lobster Pool"));
        if (!enemy) {
            state.SkipWithError("a pool gave no creature");
            return EndGame();
        }
        enemy->m_Agent->Warp(near());
        enemy->UpdateInitialPositionAndRotation();
    }
    for (int i = 0; i < 2 * count; ++i)
        InstantiateYaml("prefab: meat", root->GetTransform())->GetTransform()->SetPosition(near());
    for (int frame = 0; frame < 120; ++frame)
        Runner::StepHeadless();
    state.counters["alive"] = static_cast<double>(EnemyMonitor::Instance->AliveEnemies.size());
    state.counters["pickups"] = static_cast<double>(FindComponents<BaseCollectible>().size());

    for (auto _ : state)
        Runner::StepHeadless();
    health->SetAsInvincible(false);
    Destroy(root);
    EndGame();
}
BENCHMARK(AFrameOfTheHunt)->ArgNames({"enemies"})->Arg(150)->Arg(1500)->Unit(benchmark::kMillisecond);

} // namespace
