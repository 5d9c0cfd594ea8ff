/*
 * Exercises PreyZone through its effects: how units come back after a death, what is saved for
 * timed slots, which spawn points are held, and how the rectangle is measured. Most cases run
 * inside Start, where a Player moves game time on and a unit is killed by damage, so the zone's
 * own death handling does the rest. Some use zones of the game's world by name, others build small
 * ones from YAML with just the settings under test. The last case needs no running game and
 * queries a bare zone directly.
 */
#include "engine/content/Content.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"
#include "game/world/areas/Area.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using Zones = GameTest;
using ZoneRules = EngineTest;

// Looks the zone up afresh on each call and dereferences the result unchecked, so the name must
// belong to an active object that carries a PreyZone.
Ref<PreyZone> Zone(std::string_view name) { return SceneObject::Find(name)->GetComponent<PreyZone>(); }
int Living(std::string_view name) { return Count(Zone(name)->Entities()); }
// Only the flag matters here: GetEmptySpawnTrans reports through it whether a point was found, and
// the returned point is dropped.
bool HasFreePoint(const Ref<PreyZone>& zone)
{
    bool isSuccess = false;
    zone->GetEmptySpawnTrans(isSuccess);
    return isSuccess;
}

// front() needs at least one entity, so call this only while the zone has a unit. The unit is
// switched on before it is hurt, and the damage is far above what these units can survive.
void KillOne(std::string_view name)
{
    const Ref<Entity> victim = Zone(name)->Entities().front();
    victim->SetObjectActive(true);
    victim->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
}

TEST_F(Zones, RegularUnitsReturnOneByOneAndConnectedZonesFollow)
{
    Start([](Player& player) {
        // The multiplier and the extra drop are set on "Snail Zone" alone, while every check below
        // reads "East Snail Zone", so the case passes only if the settings reach the connected
        // zone.
        Zone("Snail Zone")->SetSpawnTimeMultiplier(0.5f);
        Zone("Snail Zone")->SetExtraDroppableItemSO(CurrencyManager::Instance->GemCurrency);
        const int full = Living("East Snail Zone");
        KillOne("East Snail Zone");
        KillOne("East Snail Zone");
        // With both units killed at the same moment, the first return falls between 3.9 and 4.3
        // seconds later.
        player.Advance(3.9);
        EXPECT_EQ(Living("East Snail Zone"), full - 2);
        ASSERT_TRUE(player.StepUntil([&] { return Living("East Snail Zone") == full - 1; }, 0.4));
        // The second unit needs its own wait after the first: nine steps are too few and the tenth
        // brings it.
        player.Step(9);
        EXPECT_EQ(Living("East Snail Zone"), full - 1);
        player.Step();
        ASSERT_EQ(Living("East Snail Zone"), full);

        // A returning unit joins the end of the list, so back() is one that spawned after the
        // extra drop was set.
        const Ref<EnemyEntity> newest = Zone("East Snail Zone")->Entities().back().As<EnemyEntity>();
        EXPECT_EQ(newest->AreaNumber, 1);
        EXPECT_EQ(newest->KillRewardBehaviour->ExtraDroppableItemContainer.GetCurrency(),
                  CurrencyManager::Instance->GemCurrency);
    });
}

TEST_F(Zones, AnEnemyShowsWhatItSurelyDropsAndAQuestsExtraDrop)
{
    Start([](Player& player) {
        const Ref<EnemyEntity> snail = Zone("East Snail Zone")->Entities().front().As<EnemyEntity>();
        // Without this the slots would read as hidden whatever they held, since shows() tests
        // activity through the whole hierarchy.
        snail->SetObjectActive(true);
        const auto slot = [&](int index) {
            return snail->GetTransform()->FindDescendant("Drops")->Find(fmt::format("Drop {}", index));
        };
        // Gives the sprite's name and the amount, such as "meat 4", or "-" for a slot that is
        // hidden.
        const auto shows = [&](int index) {
            const Ref<Transform> drop = slot(index);
            return drop->GetSceneObject()->IsActiveInHierarchy()
                       ? drop->Find("Icon")->GetComponent<Image>()->GetSprite()->Name() + " " +
                             drop->Find("Amount")->GetComponent<Text>()->GetText()
                       : std::string("-");
        };
        player.Advance(0.2);
        EXPECT_EQ(shows(0), "meat 4");
        EXPECT_EQ(shows(1), "-");

        Zone("East Snail Zone")->SetExtraDroppableItemSO(CurrencyManager::Instance->GemCurrency);
        player.Advance(0.2);
        EXPECT_EQ(shows(0), "meat 4");
        EXPECT_EQ(shows(1), "gem 1");
        player.Screenshot("enemy_drops");

        // A null item takes the extra drop away again, and its slot must hide on a unit that is
        // already showing it.
        Zone("East Snail Zone")->SetExtraDroppableItemSO(nullptr);
        player.Advance(0.2);
        EXPECT_EQ(shows(1), "-");
    });
}

TEST_F(Zones, ATimedSlotWaitsOnWhileTheGameIsClosed)
{
    // Area number 3, sibling index 3, slot 0. Keys of the second chapter have a chapter part
    // before these numbers.
    constexpr auto Key = "RespawnKey_3-3_timed_0";
    // Twenty digits are more than a 64-bit integer holds. Such a saved value must not keep the
    // lobster from being there at the start.
    Seed(Key, "99999999999999999999");
    Start([](Player& player) {
        ASSERT_EQ(Living("King Lobster Zone"), 1);
        KillOne("King Lobster Zone");
        // The save holds the moment of return in ticks, not the time left, which is why the wait
        // can run on between sessions. The exact match relies on no game time passing between the
        // kill and this line.
        EXPECT_EQ(SaveSystem::GetLong(Key), Clock::Now().AddSeconds(180).ticks);
        player.Kill();
    });
    StayAway(TimeSpan::FromSeconds(150));
    Start([](Player& player) {
        Teleport(player, {-7, 0, 101});
        EXPECT_EQ(Living("King Lobster Zone"), 0);
        // Of the 180 seconds, 150 went by while away, leaving 30. Starting and teleporting use up
        // a little more, so the label stands in the twenties.
        EXPECT_TRUE(player.Reads("King Lobster Zone/Time").starts_with("00:2"));
        player.Screenshot("timed_zone");
        EXPECT_TRUE(player.StepUntil([] { return Living("King Lobster Zone") == 1; }));
        // The return removes the key, so no old time is left to be read at a later launch.
        EXPECT_FALSE(SaveSystem::HasKey(Key));
        EXPECT_FALSE(player.Sees("King Lobster Zone/Time"));
    });
}

TEST_F(Zones, TheLastDeathSetsEveryTimerAndWakesTheChainedZone)
{
    Start([](Player& player) {
        // Guards has two units but a single spawn point, so that point is taken from the start.
        // Ambush skips its own spawning and stays empty until the trigger wakes it.
        InstantiateYaml(R"(
name: Pair
position: [0, 0, 4]
PreyZoneChainTrigger: {m_TriggerZone: Guards, m_ActivateZone: Ambush}
children:
  - name: Guards
    prefab: timed_zone
    PreyZone: {m_TimedObjectPoolKey: Snail Pool, m_TimedObjectCount: 2, m_TimedRespawnInterval: 7200,
               m_ResetAllTimersOnLastDeath: true, m_SpawnPoints: {m_Points: [{Position: [1, 0, 0]}]}}
  - {name: Ambush, prefab: prey_zone, PreyZone: {m_RegularObjectPoolKey: Snail Pool, m_Count: 2, m_SkipAutoSpawn: true}})");
        // Out of the crab's reach, or it hunts the last guard itself wherever that one wanders.
        Teleport(player, {0, 0, -9});
        const Ref<PreyZone> guards = Zone("Guards");
        EXPECT_FALSE(HasFreePoint(guards));
        KillOne("Guards");
        EXPECT_TRUE(HasFreePoint(guards));
        player.Advance(1);
        // One guard is still alive, so the first death alone must not wake the chained zone.
        EXPECT_EQ(Living("Ambush"), 0);
        KillOne("Guards");
        player.Advance(0.5);
        EXPECT_EQ(Living("Ambush"), 2);
        // The guards died at least a second apart, so equal times show that the last death rewrote
        // the first slot's timer too.
        EXPECT_EQ(SaveSystem::GetLong(guards->GetRespawnKey(0)), SaveSystem::GetLong(guards->GetRespawnKey(1)));
        Teleport(player, {0, 0, -1});
        // A little of the 7200 seconds has passed since the last death, so the label shows 7199
        // whole seconds.
        EXPECT_EQ(player.Reads("Guards/Time"), "01:59:59");

        guards->ForceSpawnTimedUnits();
        EXPECT_EQ(Living("Guards"), 2);
        EXPECT_FALSE(guards->HasTimedUnitWaitingForRespawn());
    });
}

TEST_F(Zones, ASpawnPointIsHeldUntilBothDeathEventsHaveRun)
{
    Start([](Player& player) {
        // Zero ranges shrink the rectangle to its centre, and with no sampling on the nav mesh the
        // positions can be compared exactly.
        InstantiateYaml(R"(
name: Place
children:
  - name: Point Zone
    prefab: prey_zone
    position: [0, 0, 6]
    PreyZone: {m_RegularObjectPoolKey: Snail Pool, m_XRange: 0, m_ZRange: 0, m_SkipAutoSpawn: true,
               m_SampleSpawnPositionOnNavMesh: false,
               m_SpawnPoints: {m_Points: [{Position: [1, 0, 0], Rotation: 90}, {Position: [-1, 0, 0]}]}})");
        Teleport(player, {0, 0, -4});
        const Ref<PreyZone> zone = Zone("Point Zone");
        const Ref<ObjectPoolKey> pool = Assets::Load<ObjectPoolKey>("Snail Pool");
        std::vector<Ref<EnemyEntity>> snails;
        for (int i = 0; i < 3; ++i)
            snails.push_back(zone->SpawnEntityInProperPlace(pool));
        const auto at = [](const Ref<EnemyEntity>& snail) { return snail->GetTransform()->Position(); };
        // Compared as a set, because either point may be given out first.
        EXPECT_EQ(std::set<float>({at(snails[0]).x, at(snails[1]).x}), std::set<float>({-1, 1}));
        // Both points taken: the third stands on the rectangle, here its centre, with a whole-degree heading.
        EXPECT_FLOAT_EQ(at(snails[2]).x, 0);
        EXPECT_FLOAT_EQ(at(snails[2]).z, 6);
        const float yaw = Math::ToEuler(snails[2]->GetTransform()->Rotation()).y;
        EXPECT_NEAR(yaw, std::round(yaw), 0.01f);
        EXPECT_FALSE(HasFreePoint(zone));

        // Rebuilds the point of snails[0] as the YAML states it, relative to the zone: x 1 goes
        // with rotation 90, x -1 with none.
        const PointWithRotation held{Vec3(at(snails[0]).x, 0, 0), at(snails[0]).x > 0 ? 90.0f : 0.0f};
        std::vector<std::string> heard;
        zone->EntitiesDeathEvent.Subscribe(
            zone, [&](Ref<Entity>) { heard.push_back(zone->IsSpawnPointOccupied(held) ? "one held" : "one freed"); });
        zone->AllEntitiesDeathEvent.Subscribe(
            zone, [&] { heard.push_back(zone->IsSpawnPointOccupied(held) ? "all held" : "all freed"); });
        // The holder of the watched point dies last, so the first two deaths must leave it held in
        // any case, and the third shows when it is let go.
        for (const int i : {2, 1, 0}) {
            snails[i]->SetObjectActive(true);
            snails[i]->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        }
        // The third "one held" and the "all held" come from the same death: both events run before
        // the point is freed, which the next check then finds done.
        EXPECT_EQ(heard, (std::vector<std::string>{"one held", "one held", "one held", "all held"}));
        EXPECT_FALSE(zone->IsSpawnPointOccupied(held));
        EXPECT_TRUE(HasFreePoint(zone));
        // The handlers capture locals by reference, so they must be gone before this scope ends.
        zone->EntitiesDeathEvent.UnsubscribeAll(zone);
        zone->AllEntitiesDeathEvent.UnsubscribeAll(zone);
    });
}

TEST_F(Zones, ACountdownShowsHoursOnlyForWaitsOverAnHour)
{
    Start([](Player& player) {
        InstantiateYaml(R"(
name: Pens
children:
  - {name: Short, prefab: timed_zone, PreyZone: {m_TimedObjectPoolKey: Snail Pool, m_TimedRespawnInterval: 3600}}
  - {name: Long, prefab: timed_zone, position: [12, 0, 0],
     PreyZone: {m_TimedObjectPoolKey: Snail Pool, m_TimedRespawnInterval: 3601}})");
        player.Advance(0.2);
        KillOne("Short");
        KillOne("Long");
        player.Advance(0.2);
        const auto reads = [](std::string_view path) {
            return SceneObject::Find(path)->GetComponent<Text>()->GetText();
        };
        // After 0.2 seconds, 3599.8 are left for Short and 3600.8 for Long. Dropping the fraction
        // gives 59:59 and 01:00:00.
        EXPECT_EQ(reads("Short/Countdown/Time"), "59:59");
        EXPECT_EQ(reads("Long/Countdown/Time"), "01:00:00");
        EXPECT_TRUE(Zone("Long")->HasTimedUnitWaitingForRespawn());
    });
}

TEST_F(Zones, TimedSlotsOfTheSecondChapterSaveUnderItsNumber)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        const std::vector<Ref<PreyZone>> zones = FindComponents<PreyZone>();
        const auto timed = std::ranges::find_if(zones, [](const Ref<PreyZone>& zone) { return zone->IsTimed(); });
        ASSERT_NE(timed, zones.end());
        const Ref<PreyZone> zone = *timed;
        // The second chapter is written as "ch1". Area and sibling index are taken from the zone
        // found, so the check holds for whichever timed zone comes first.
        EXPECT_EQ(zone->GetRespawnKey(1), fmt::format("RespawnKey_ch1_{}-{}_timed_1", zone->ParentArea()->AreaNumber,
                                                      zone->GetTransform()->SiblingIndex()));
    });
}

TEST_F(Zones, ABorderTellsTheAreaAndHoldsItsPopupBack)
{
    Start([](Player& player) {
        const Ref<AreaDetectorManager> areas = AreaDetectorManager::Instance;
        // The wall would bar the walk between z 19 and 27, where the border lies.
        SceneObject::Find("Wall 2")->SetActive(false);
        Teleport(player, {0, 0, 19});
        player.WalkTo({0, 0, 27});
        EXPECT_EQ(areas->CurrentArea.AreaNumber, 2);
        EXPECT_TRUE(areas->ShouldShowPopupForCurrentAreaChange);
        player.WalkTo({0, 0, 19});
        EXPECT_EQ(areas->CurrentArea.AreaNumber, 1);
        EXPECT_EQ(areas->PreviousArea.AreaNumber, 2);
        EXPECT_FALSE(areas->ShouldShowPopupForCurrentAreaChange);
    });
}

TEST_F(ZoneRules, TheRectangleIsOpenAndInWorldAxesAndItsPointsStandAtTwiceTheHeight)
{
    // The ranges are full widths: x 4 around 2 spans 0 to 4, and z 2 around -3 spans -4 to -2.
    const Ref<PreyZone> zone =
        InstantiateYaml("{position: [2, 5, -3], rotation: [0, 45, 0], PreyZone: {m_XRange: 4, m_ZRange: 2}}")
            ->GetComponent<PreyZone>();
    const struct {
        Vec3 point;
        bool inside;
    } cases[] = {
        {{2, 100, -3}, true},     // height does not count
        {{3.9f, 0, -2.1f}, true}, // a corner the rotation would have turned away
        {{4, 0, -3}, false},      // on the edges
        {{0, 0, -3}, false},      {{2, 0, -2}, false}, {{2, 0, -4}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zone->CheckIfIsInsideZone(c.point), c.inside) << fmt::format("{} {}", c.point.x, c.point.z);

    // Starts as true, so a false afterwards proves that the call wrote it. A zone without spawn
    // points has none to give.
    bool isSuccess = true;
    EXPECT_EQ(zone->GetEmptySpawnTrans(isSuccess), PointWithRotation::Identity());
    EXPECT_FALSE(isSuccess);

    const Ref<PreyZone> flat =
        InstantiateYaml("{position: [2, 5, -3], PreyZone: {m_XRange: 0, m_ZRange: 0}}")->GetComponent<PreyZone>();
    // Zero ranges leave nothing to chance: x and z are the centre's, and the height of 5 comes out
    // as 10.
    EXPECT_EQ(flat->GetRandomPos(), Vec3(2, 10, -3));
}

} // namespace
} // namespace Pelanor
