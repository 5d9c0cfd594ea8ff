/*
 * Builds a bare floor at x 300 in the running game, sets the crab on it and hands over to the
 * test's own steps. AddZone hangs its zone under that arena, so StartInArena has to run first.
 * Creatures come out of a zone through Spawn, are struck in the crab's name through Hit, and are
 * judged by the state their brain is in.
 */
#include "tests/game/enemies/EnemyTest.h"

#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/brains/EnemyBrain.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

void EnemyTest::StartInArena(const Play& play, std::string_view floor, ChapterId chapter)
{
    Start([&](Player& player) {
        // A chapter change comes before the arena is built, so that the arena belongs to the level
        // the test plays in.
        if (chapter != LevelManager::Instance->CurrentChapterId()) {
            LevelManager::Instance->LoadChapter(chapter);
            player.Advance(1);
            WaitForControl(player);
        }
        InstantiateYaml(fmt::format(R"(
name: Arena
position: [{}, 0, 0]
NavFloor: {{size: [60, 1, 160], area: {}}}
children: [{{name: Sand, scale: [60, 0.1, 160], position: [0, -0.05, 0], MeshRenderer: {{mesh: Cube, overrides: {{_Color: F6DFA4}}}}}}]
)",
                                    Arena.x, floor));
        LevelController::Instance->PlayerAttackController->SetAttackAsDisabled(true);
        PutCrab(player, {0, 0, -9});
        player.Advance(2);
        play(player);
    });
}

Ref<EnemySpawnZone> EnemyTest::AddZone(Vec3 position, float size)
{
    // The size fills both ranges, so a zone is square. The default of 0.1 all but fixes the spawn
    // point.
    const std::string yaml = fmt::format(R"(
name: Zone
position: [{0}, 0, {1}]
PreyZone: {{m_SkipAutoSpawn: true, m_CanRespawn: false, m_XRange: {2}, m_ZRange: {2}}}
)",
                                         position.x, position.z, size);
    // As a child of the arena the zone reads its position from there: x 8 lies at 308 in the
    // world.
    return InstantiateYaml(yaml, SceneObject::Find("Arena")->GetTransform())->GetComponent<EnemySpawnZone>();
}

Ref<EnemyEntity> EnemyTest::Spawn(Player& player, Ref<EnemySpawnZone> zone, const std::string& species)
{
    const Ref<EnemyEntity> enemy = zone->SpawnEntityInProperPlace(Assets::Load<ObjectPoolKey>(species + " Pool"));
    player.Advance(0.3);
    return enemy;
}

bool EnemyTest::Hit(Ref<EnemyEntity> enemy, int damage)
{
    // The result tells a hit that counted from one that was refused, which tests use to check that
    // a creature is out of reach.
    return enemy->TakeDamageFromEntity(&Crab(), damage, HealthComponent::DamageType::Normal);
}

PlayerEntity& EnemyTest::Crab() { return *LevelController::Instance->PlayerEntity; }

EnemyState* EnemyTest::StateOf(Ref<EnemyEntity> enemy) { return enemy->GetComponent<EnemyBrain>()->CurrentState; }

} // namespace Pelanor
