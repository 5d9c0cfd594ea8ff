#pragma once

#include "game/data/areas/AreaId.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

class EnemySpawnZone;
namespace Characters::Enemy::FSM::States {
class EnemyState;
}
using Characters::Enemy::FSM::States::EnemyState;
class PlayerEntity;

/// Plays the real game on an empty floor far from the coast, where the crab does not strike by itself.
class EnemyTest : public GameTest {
protected:
    static constexpr Vec3 Arena{300, 0, 0};

    /// `floor` is the floor's navigation area; the arena lies beside the chapter's land.
    void StartInArena(const Play& play, std::string_view floor = "Land", ChapterId chapter = ChapterId::Chapter1);
    /// A zone outside all areas that spawns nothing by itself. Positions are relative to the arena's middle.
    static Ref<EnemySpawnZone> AddZone(Vec3 position, float size = 0.1f);
    /// Waits until it shows.
    static Ref<EnemyEntity> Spawn(Player& player, Ref<EnemySpawnZone> zone, const std::string& species);
    static void PutCrab(Player& player, Vec3 position) { Teleport(player, Arena + position); }
    /// As the crab's claw would.
    static bool Hit(Ref<EnemyEntity> enemy, int damage);

    static PlayerEntity& Crab();
    static Vec3 PositionOf(Ref<EnemyEntity> enemy) { return enemy->GetTransform()->Position() - Arena; }
    static EnemyState* StateOf(Ref<EnemyEntity> enemy);
    template<class State>
    static bool IsIn(Ref<EnemyEntity> enemy)
    {
        return dynamic_cast<State*>(StateOf(enemy)) != nullptr;
    }
    template<class State>
    [[nodiscard]] static bool Enters(Player& player, Ref<EnemyEntity> enemy, double seconds = 15)
    {
        return player.StepUntil([&] { return IsIn<State>(enemy); }, seconds);
    }
};

} // namespace Pelanor
