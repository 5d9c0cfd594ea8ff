#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/DungeonStartPoint.h"
#include "game/dungeons/world/DungeonEnemyZone.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/hazards/HazardDefinition.h"
#include "game/world/structures/ChapterNavigatorShip.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

namespace Pelanor {
namespace {

class Respawn : public GameTest {
protected:
    void SeedChapterTwo()
    {
        Seed("CurrentChapterKey", "1");
        Seed("SSK_TotalUnlockedChapters", "2");
    }
};

/// A place where the crab is put back on its feet: a base, where a ship drops it, where a dungeon lets it out.
struct Spot {
    std::string name;
    Vec3 at;
};

std::vector<Spot> ComeBackSpots()
{
    std::vector<Spot> spots;
    for (const Ref<PlayerBase>& base : FindComponents<PlayerBase>(Inactive::Include))
        spots.push_back({base->GetSceneObject()->Path(), base->PlayerSpawnPosition()->Position()});
    for (const Ref<ChapterNavigatorShip>& ship : FindComponents<ChapterNavigatorShip>(Inactive::Include))
        if (ship->DropPosition())
            spots.push_back({ship->GetSceneObject()->Path(), ship->DropPosition()->Position()});
    for (const Ref<DungeonEntrance>& gate : FindComponents<DungeonEntrance>(Inactive::Include))
        if (gate->ExitPoint())
            spots.push_back({gate->GetSceneObject()->Path(), gate->ExitPoint()->Position()});
    return spots;
}

template<class T>
T* FieldOf(Serializable& owner, std::string_view name)
{
    const Field* field = owner.GetType().FindField(name);
    return field ? field->In<T>(owner) : nullptr;
}

/// How far from the edge of its zone a creature may notice the crab, or come within reach of its claws: the sense
/// it has at rest, the crab's reach, and a step for the creature's own size and wandering.
float Reach(Ref<ObjectPoolKey> pool)
{
    constexpr float CrabReach = 1.5f, Step = 1;
    const Ref<SceneObject> creature = pool->Prefab.Get();
    const Ref<EnemyEntity> enemy = creature->GetComponent<EnemyEntity>();
    float sense = 0;
    if (const Ref<EnemyTargetDetector> detector = creature->GetComponent<EnemyTargetDetector>())
        for (const Ref<SphereCollider>& sphere : detector->TriggerEventLauncher()->GetComponents<SphereCollider>()) {
            const Vec3 scale = sphere->GetTransform()->WorldScale();
            const float largest = std::max({scale.x, scale.y, scale.z});
            sense = std::max(sense,
                             (sphere->Radius() + Math::Length(Vec2(sphere->Center().x, sphere->Center().z))) * largest);
        }
    return std::max(sense, CrabReach + (enemy ? enemy->EntityRadius : 0)) + Step;
}

float DistanceToRectangle(const EnemySpawnZone& zone, Vec3 point)
{
    const Vec3 centre = zone.GetTransform()->Position();
    const Vec2 half = zone.Size() / 2.0f;
    const Vec2 outside = glm::max(glm::abs(Vec2(point.x - centre.x, point.z - centre.z)) - half, Vec2(0));
    return Math::Length(outside);
}

/// Every zone of the loaded chapter that comes too close to a place where the crab gets up, as "spot: zone (gap)".
std::vector<std::string> CrowdedSpots()
{
    std::vector<std::string> crowded;
    const std::vector<Spot> spots = ComeBackSpots();
    EXPECT_GT(spots.size(), 4U);
    for (const Ref<PreyZone>& zone : FindComponents<PreyZone>(Inactive::Include))
        for (const char* key : {"m_RegularObjectPoolKey", "m_TimedObjectPoolKey"}) {
            const auto* pool = FieldOf<OptionalRef<ObjectPoolKey>>(*zone, key);
            if (!pool || !*pool)
                continue;
            const float reach = Reach(*pool);
            for (const Spot& spot : spots)
                if (const float gap = DistanceToRectangle(*zone, spot.at); gap <= reach)
                    crowded.push_back(fmt::format("{}: {} ({:.1f} of {:.1f})", spot.name, zone->Name(), gap, reach));
        }
    return crowded;
}

TEST_F(Respawn, NoCreatureOfAnyZoneReachesAPlaceWhereTheCrabGetsUp)
{
    Start([](Player&) { EXPECT_THAT(CrowdedSpots(), testing::IsEmpty()) << "on the coast"; });
    SeedChapterTwo();
    Start([](Player&) {
        ASSERT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        EXPECT_THAT(CrowdedSpots(), testing::IsEmpty()) << "across the sea";
    });
}

/// The least health the crab has over the next seconds of play.
int LowestHealthOver(Player& player, const Ref<HealthComponent>& health, double seconds)
{
    int lowest = health->Health;
    (void)player.StepUntil(
        [&] {
            lowest = std::min(lowest, health->Health);
            return false;
        },
        seconds);
    return lowest;
}

/// Every base of the loaded chapter in a hot or cold area where the crab, standing at home for a minute, was hurt, as
/// "base: health".
std::vector<std::string> HarshHomes(Player& player, int& checked)
{
    std::vector<std::string> harsh;
    const Ref<AreaHazardProfile> hazards = Assets::Load<AreaHazardProfile>("Area Hazards");
    const Ref<HealthComponent> health = LevelController::Instance->PlayerEntity->GetComponent<HealthComponent>();
    for (const Ref<PlayerBase>& base : FindComponents<PlayerBase>()) {
        if (!hazards->GetHazardForArea(base->SubAreaId()))
            continue;
        ++checked;
        GameTest::Teleport(player, base->PlayerSpawnPosition()->Position());
        // As a respawn at the base does.
        AreaDetectorManager::Instance->SetArea(base->SubAreaId(), false);
        health->SetHealthToMaximum();
        const int lowest = LowestHealthOver(player, health, 60);
        if (lowest < health->MaxHealth)
            harsh.push_back(fmt::format("{}: {}", base->GetSceneObject()->Name(), lowest));
    }
    return harsh;
}

TEST_F(Respawn, AHomeInAHotOrColdAreaNeverHurtsTheCrab)
{
    // The whole of a hot or cold area hurts, and a crab that gets up at its nest may well stand there a while: a
    // popup, an advert, or a player who looks away.
    SeedChapterTwo();
    Start([](Player& player) {
        Opening::Calm(player);
        int checked = 0;
        EXPECT_THAT(HarshHomes(player, checked), testing::IsEmpty());
        EXPECT_GE(checked, 3);
    });
}

/// Says whether the crab stood unharmed and unnoticed for that long.
bool StaysUnharmed(Player& player, double seconds)
{
    const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
    const Ref<HealthComponent> health = crab->GetComponent<HealthComponent>();
    const int full = health->Health;
    bool harmed = false;
    (void)player.StepUntil(
        [&] {
            harmed = crab->IsDead || health->Health < full ||
                     std::ranges::any_of(
                         EnemyMonitor::Instance->AliveEnemies,
                         [](const Ref<EnemyEntity>& enemy) {
                             const Ref<EnemyTargetDetector> senses = enemy->GetComponent<EnemyTargetDetector>();
                             return senses && senses->HasDetectedEnemy();
                         });
            return harmed;
        },
        seconds);
    return !harmed;
}

/// Falls, turns down the offers, and waits until the crab is back on its feet.
void FallAndGetUp(Player& player)
{
    const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
    crab->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
    ASSERT_TRUE(player.StepUntil([&] { return crab->IsDead; }, 2));
    if (player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 8)) {
        player.Advance(0.5);
        player.Screenshot("respawn/offer");
    }
    while (crab->IsDead && player.StepUntil([&] { return player.CanTap("Revive/Give Up") || !crab->IsDead; }, 8))
        if (player.CanTap("Revive/Give Up"))
            player.Tap("Revive/Give Up");
    ASSERT_TRUE(player.StepUntil([&] { return !crab->IsDead; }, 8));
}

TEST_F(Respawn, AWeakCrabThatSailsHomeAndFallsGetsUpOutOfHarmsWay)
{
    SeedChapterTwo();
    Start([](Player& player) {
        Opening::Calm(player);
        Teleport(player, SceneObject::Find("Ship")->GetTransform()->Position());
        player.Tap("Ship/Button");
        ASSERT_TRUE(
            player.StepUntil([] { return LevelManager::Instance->CurrentChapterId() == ChapterId::Chapter1; }, 60));
        WaitForControl(player);
        Opening::Calm(player);
        player.Screenshot("respawn/landed");
        EXPECT_TRUE(StaysUnharmed(player, 6)) << "on landing";
        for (int fall = 0; fall < 2; ++fall) {
            FallAndGetUp(player);
            player.Screenshot(fmt::format("respawn/up {}", fall));
            EXPECT_TRUE(StaysUnharmed(player, 6)) << "after fall " << fall;
        }
    });
}

TEST_F(Respawn, ACrabThatSailedAndFellInTheHeatGetsUpCoolAtTheLanding)
{
    Seed("SSK_CageUnlocked", "1");
    Start([](Player& player) {
        Opening::Calm(player);
        Teleport(player, SceneObject::Find("Ship")->GetTransform()->Position());
        for (int i = 0; i < 60 && !ChapterNavigatorShip::HasUsedShip; ++i) {
            player.Advance(1);
            for (const char* button : {"Ship/Button", "Download Popup/Action"})
                if (player.CanTap(button))
                    player.Tap(button);
        }
        player.Advance(1);
        WaitForControl(player);
        ASSERT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        Opening::Calm(player);
        // Up the road into the flats, without stopping at a nest on the way, as the borders would tell it.
        Teleport(player, SceneObject::Find("Nest 4")->GetTransform()->Position() + Vec3(0, 0, 6));
        AreaDetectorManager::Instance->SetArea({ChapterId::Chapter2, 4}, false);
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        crab->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        ASSERT_TRUE(player.StepUntil([&] { return !crab->IsDead; }, 10));
        const Ref<HealthComponent> health = crab->GetComponent<HealthComponent>();
        const int lowest = LowestHealthOver(player, health, 60);
        EXPECT_LT(glm::distance(player.Position(), ChapterNavigatorShip::Instance->DropPosition()->Position()), 1);
        EXPECT_EQ(lowest, health->MaxHealth);
    });
}

/// Each dungeon's creatures that wait from the start, as "zone (gap)" where they could reach the crab at the door.
std::vector<std::string> CrowdedDungeonStart()
{
    std::vector<std::string> crowded;
    const Vec3 start = DungeonStartPoint::Instance()->GetTransform()->Position();
    for (const Ref<DungeonEnemyZone>& zone : FindComponents<DungeonEnemyZone>(Inactive::Include)) {
        const auto* pool = FieldOf<OptionalRef<ObjectPoolKey>>(*zone, "m_PoolKey");
        if (!zone->SpawnAtStart() || !pool || !*pool)
            continue;
        const float reach = Reach(*pool);
        if (const float gap = DistanceToRectangle(*zone, start); gap <= reach)
            crowded.push_back(fmt::format("{} ({:.1f} of {:.1f})", zone->Name(), gap, reach));
    }
    return crowded;
}

TEST_F(Respawn, EveryDungeonLetsTheCrabStandAtItsDoorUnnoticed)
{
    Seed("Dungeon_HubUnlocked", "1");
    Seed("DungeonTicket_save_data", "9");
    Start([](Player& player) {
        ASSERT_EQ(DungeonManager::Instance->Dungeons().size(), 3U);
        for (const Ref<DungeonLevel>& dungeon : DungeonManager::Instance->Dungeons()) {
            DungeonManager::Instance->EnterDungeon(dungeon, 0, true);
            ASSERT_TRUE(player.StepUntil(
                [&] {
                    // The second chapter's dungeon is fetched first.
                    if (player.CanTap("Download Popup/Action"))
                        player.Tap("Download Popup/Action");
                    const DungeonRunPtr run = DungeonManager::Instance->CurrentRun();
                    return LevelManager::Instance->IsInDungeon() && run && run->IsClockRunning();
                },
                60))
                << dungeon->Name();
            WaitForControl(player);
            EXPECT_THAT(CrowdedDungeonStart(), testing::IsEmpty()) << dungeon->Name();
            EXPECT_TRUE(StaysUnharmed(player, 6)) << dungeon->Name();
            DungeonManager::Instance->LeaveRun();
            ASSERT_TRUE(player.StepUntil(
                [&] {
                    for (const char* button :
                         {"Failed Screen/Claim", "Reward Panel/Collect", "Dungeon Hub/Button_Back"})
                        if (player.CanTap(button))
                            player.Tap(button);
                    return !LevelManager::Instance->IsInDungeon() && DungeonManager::Instance->CanSwitch();
                },
                60));
            WaitForControl(player);
        }
    });
}

} // namespace
} // namespace Pelanor
