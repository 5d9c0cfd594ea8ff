/*
 * Exercises the dungeon feature in three layers: plain arithmetic on budgets and times, rules
 * checked against a small authored dungeon in a bare engine, and whole visits played through the
 * real game. The fixtures share one pattern: content, save values and the clock are put in place
 * first, then the object that reads them is created, then time is stepped by hand and the result
 * is compared. Zones register themselves as they are created, so they have to exist before the run
 * that divides its budget among them. The play tests reach the dungeon through the manager or the
 * gate and check what the player sees, holds and has paid.
 */
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/ShineOnInteractable.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levels/ZodeStartPositionSetter.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/data/currencies/Currency.h"
#include "game/dungeons/DungeonEnemyEntityData.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRewardAmounts.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/DungeonStartPoint.h"
#include "game/dungeons/screens/DungeonDetailPanel.h"
#include "game/dungeons/screens/DungeonHubMap.h"
#include "game/dungeons/screens/DungeonHubUI.h"
#include "game/dungeons/screens/DungeonHubUIFx.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/dungeons/world/DungeonRoom.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/cargo/CargoStorage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

// Stands in for a group of enemies without spawning any. A run needs only its head count, its
// weights and whether it is a boss zone, so kills are reported by hand in the tests. Each enemy
// weighs 1 for the regular reward and 0 for the primary one, which makes regular shares equal and
// primary shares zero.
class TestZone : public Component, public IDungeonZone {
    ENGINE_TYPE(TestZone, Component)

public:
    int Count() const override { return count; }
    bool IsBoss() const override { return boss; }
    int RegularWeight() const override { return 1; }
    int PrimaryWeight() const override { return 0; }
    std::vector<Ref<Entity>> LivingEnemies() const override { return {}; }
    // Adds the zone to the shared list on creation, which is how a run built afterwards finds it
    // without being handed any zones.
    void OnCreate() override { LoadedZones.push_back(this); }

    // With no field given a zone holds two enemies, so a test that adds "boss: true" alone has two
    // bosses to kill.
    int count = 2;
    bool boss = false;
};
// Makes both fields settable from YAML under these names; AddZone depends on it.
REGISTER(TestZone, count, boss);

Ref<TestZone> AddZone(std::string_view fields)
{
    // The doubled braces are literal and the inner pair takes the fields: "count: 3" becomes
    // "TestZone: {count: 3}", and an empty string becomes "TestZone: {}", which keeps the
    // defaults.
    return InstantiateYaml(fmt::format("TestZone: {{{}}}", fields))->GetComponent<TestZone>();
}

// Adds the dungeon that most tests here use. Tier 0 is left empty and so keeps the default
// multipliers, while tier 1 pays 1.5 times the regular budget of 10, which is 15, and doubles
// health. The start point is off the origin so that a test can tell that the player was really
// placed there.
void AddCave()
{
    Content::AddFile("test/Cave.scene.yaml", R"(objects:
  - {name: Floor, NavFloor: {size: [30, 1, 30]}}
  - {name: Start, position: [3, 0, 4], DungeonStartPoint: {}})");
    // The three second limit is short enough for a play test to wait out in full. Expected values
    // elsewhere come from these numbers, so changing one means revisiting those tests.
    Content::AddFile("test/Cave.yaml", R"(asset: DungeonLevel
m_TimeLimitSeconds: 3
m_HomeArea: {AreaNumber: 2}
m_EssentialSceneRef: Cave
m_TierSet: {m_Tiers: [{}, {RegularRewardMultiplier: 1.5, HealthAndDamageMultiplier: 2}]}
m_RegularRewardCurrency: Meat Currency
m_RegularRewardBudget: 10
m_SpecialRewardAmount: 5
m_TicketCurrency: Gem Currency)");
    // Appends the cave to the existing manager asset instead of replacing it, so the game's own
    // dungeons stay listed beside it.
    Content::AddFile("test/cave.add.yaml", "- {asset: DungeonManager, append: {m_Dungeons: [test/Cave]}}");
}

// Halves round to the even neighbour: 5 x 0.5 = 2.5 gives 2, while 7 x 0.5 = 3.5 gives 4. A
// negative budget gives 0, a product beyond 64 bits stops at the largest value, and an infinite
// multiplier gives 0 instead of that largest value.
TEST(DungeonBudget, ScalesToEvenAndSaturates)
{
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    const std::tuple<int64_t, float, int64_t> cases[] = {{5, 0.5f, 2},       {7, 0.5f, 4},  {-10, 1, 0},
                                                         {1000, 1.5f, 1500}, {max, 2, max}, {5, Math::Infinity, 0}};
    for (const auto& [budget, multiplier, scaled] : cases)
        EXPECT_EQ(DungeonLevel::ScaleBudget(budget, multiplier), scaled) << budget << " x " << multiplier;
}

// Each input pair is a head count and a weight per head, and each inner list holds one share per
// head. The shares add up to the budget unless every weight is zero, in which case nobody gets
// anything.
TEST(DungeonBudget, SplitsByWeightWithoutLosingAny)
{
    using Shares = std::vector<std::vector<int64_t>>;
    constexpr int64_t huge = 4'000'000'000'000'000'000;
    // Three equal heads get 10 / 3 = 3 each, and the one left over goes to the earliest head.
    EXPECT_EQ(DungeonRun::Allocate({{2, 1}, {1, 1}}, 10), (Shares{{4, 3}, {3}}));
    // The exact shares are 30 / 7 = 4.29 and 40 / 7 = 5.71. Rounding down leaves one over, and it
    // goes to the larger fraction, not to the first head.
    EXPECT_EQ(DungeonRun::Allocate({{1, 3}, {1, 4}}, 10), (Shares{{4}, {6}}));
    EXPECT_EQ(DungeonRun::Allocate({{2, 0}, {3, 2}}, 7), (Shares{{0, 0}, {3, 2, 2}}));
    EXPECT_EQ(DungeonRun::Allocate({{2, 0}}, 5), (Shares{{0, 0}}));
    // The budget of 8e18 fits in 64 bits, but multiplied by the weight of 1000 it would not, so
    // the division must not go through a plain 64-bit product.
    EXPECT_EQ(DungeonRun::Allocate({{2, 1000}}, 2 * huge), (Shares{{huge, huge}}));
}

// Rule tests run on the bare engine with the cave loaded. Because the content is added in the
// constructor, a test body can load the dungeon manager and find the cave already in its list.
class DungeonRules : public EngineTest {
protected:
    DungeonRules()
    {
        // Has to come before the load below, which looks the asset up by the path registered here.
        AddCave();
        cave = Assets::Load<DungeonLevel>("test/Cave");
    }

    Ref<DungeonLevel> cave;
};

TEST(DungeonDetailPanel, ResetTimesShowAtMost99Hours)
{
    const auto ticks = [](int64_t hours, int64_t minutes, int64_t seconds) {
        // Adds one tick less than a full second, so each expected text also proves that the
        // fraction is cut off and not rounded up.
        return ((hours * 60 + minutes) * 60 + seconds) * TimeSpan::TicksPerSecond + 9'999'999;
    };
    EXPECT_EQ(DungeonDetailPanel::FormatResetTime(ticks(5, 3, 9)), "05:03:09");
    // Only the hours are capped. 130:00:01 keeps its minutes and seconds and reads 99:00:01.
    EXPECT_EQ(DungeonDetailPanel::FormatResetTime(ticks(130, 0, 1)), "99:00:01");
    EXPECT_EQ(DungeonDetailPanel::FormatResetTime(0), "00:00:00");
}

TEST_F(DungeonRules, TheLastBossEarnsTheWholeBudget)
{
    const auto minions = AddZone("count: 3");
    AddZone("boss: true");
    // Tier 9 does not exist. The run settles on the last authored tier, as the health multiplier
    // of 2 shows.
    const auto run = std::make_shared<DungeonRun>(cave, 9, true, true);
    EXPECT_EQ(run->EnemyTier.HealthMultiplier, 2);
    // Starting from -1 shows that GetShare writes both outputs, even when the answer is zero.
    int64_t regular = -1, primary = -1;
    run->GetShare(minions, 2, regular, primary);
    EXPECT_EQ(regular, 3);
    // Valid enemy indexes in a zone of three are 0 to 2. Index 3 gets nothing instead of reading
    // past the shares.
    run->GetShare(minions, 3, regular, primary);
    EXPECT_EQ(regular, 0);
    EXPECT_EQ(primary, 0);

    run->ReportKill(3, 0, true);
    // One boss of two is down, so the run goes on and the special reward stays at zero until the
    // clear.
    EXPECT_TRUE(run->IsInRun());
    EXPECT_EQ(run->SpecialReward(), 0);
    run->ReportKill(3, 0, true);
    // A kill or a failure reported after the clear changes nothing: the state stays Cleared, the
    // earnings stay 15 and the kill count stays at the full five.
    run->ReportKill(3, 0, false);
    run->MarkFailed(DungeonFailReason::Defeated);
    EXPECT_EQ(run->State(), DungeonRunState::Cleared);
    EXPECT_EQ(run->EarnedRegular(), 15);
    EXPECT_EQ(run->KilledEnemies(), 5);
    // The cave's data names a currency for the regular reward but none for the special one, and
    // the primary amount is zero, so a single entry results.
    EXPECT_EQ((DungeonRewardAmounts{cave, run->EarnedRegular(), 0, run->SpecialReward()}.ToRewardData().size()), 1u);
}

// Without a boss zone the run ends when each zone has been reported cleared. Such a clear does not
// top up the earnings: one kill worth 3 leaves 3 of the budget of 10.
TEST_F(DungeonRules, WithoutBossesTheLastZoneClearsTheRun)
{
    const auto first = AddZone(""), second = AddZone("");
    const auto run = std::make_shared<DungeonRun>(cave, 0, false, true);
    run->ReportKill(3, 0, false);
    run->ReportZoneCleared(first);
    // Reporting the same zone twice must count once, otherwise two reports for one zone would end
    // a run that has two.
    run->ReportZoneCleared(first);
    EXPECT_TRUE(run->IsInRun());
    run->ReportZoneCleared(second);
    EXPECT_EQ(run->State(), DungeonRunState::Cleared);
    EXPECT_EQ(run->EarnedRegular(), 3);
    EXPECT_FALSE(run->ChargesEntry);
}

TEST_F(DungeonRules, TheHubFollowsDiscoveryPlayAndClears)
{
    using enum DungeonHubOpenSource;
    DungeonManager& manager = *Assets::Load<DungeonManager>("DungeonManager");
    EXPECT_FALSE(manager.CanEnterFromHub(cave, 0, Entrance));
    EXPECT_TRUE(manager.DiscoverDungeon(cave));
    // Returns true only for the call that makes the discovery, so a caller can tell a first find
    // from a repeat.
    EXPECT_FALSE(manager.DiscoverDungeon(cave));
    EXPECT_TRUE(manager.CanEnterFromHub(cave, 0, Entrance));
    // The same tier can be entered from the gate but not yet from the bar. After a clear of tier 0
    // is saved, the bar opens tier 1 as well.
    EXPECT_FALSE(manager.CanEnterFromHub(cave, 0, Hud));
    EXPECT_FALSE(manager.IsTierUnlocked(cave, 1));
    // Writes the save directly, so the manager has to read progress when asked and cannot rely on
    // a copy taken at load. The key uses the last part of the asset path, "Cave".
    SaveSystem::SetInt("Dungeon_Cave_HighestClearedTier", 0);
    EXPECT_TRUE(manager.CanEnterFromHub(cave, 1, Hud));

    // A clear count means something only together with the start of the window it was made in, so
    // both are written. A count without a matching start would not be at the limit.
    SaveSystem::SetLong("Dungeon_Cave_Tier0_ClearWindowStart", manager.GetCurrentClearWindowStart());
    SaveSystem::SetInt("Dungeon_Cave_Tier0_ClearCount", 2);
    EXPECT_TRUE(manager.IsTierAtClearLimit(cave, 0));
    // Twelve hours is one full window, so the stored start is out of date whatever the time of day
    // at which the test began.
    Minimise(12 * 3600);
    EXPECT_FALSE(manager.IsTierAtClearLimit(cave, 0));

    // With no dungeon given, the answers are the empty ones: no tier cleared (-1), nothing
    // unlocked, no ticket affordable and a count of zero.
    EXPECT_EQ(manager.GetHighestClearedTier({}), -1);
    EXPECT_FALSE(manager.IsTierUnlocked({}, 0) || manager.CanAffordTicket({}) || manager.GetTierClearCount({}, 0));
}

// Windows last twelve hours and are counted from the manager's reset hour, which is 0 by default
// and 5 in the second asset. That gives starts at 0:00 and 12:00 for one and at 5:00 and 17:00 for
// the other.
TEST_F(DungeonRules, ClearWindowsAlignToTheirResetHourAndACountLapsesWithItsWindow)
{
    Content::AddFile("test/Windows.yaml", "asset: DungeonManager\nm_ClearWindowResetHourUtc: 5\n");
    DungeonManager& midnight = *Assets::Load<DungeonManager>("DungeonManager");
    DungeonManager& five = *Assets::Load<DungeonManager>("test/Windows");
    const struct {
        DungeonManager& manager;
        int hour, minute;
        // Hours from midnight of the test day, negative when the window began the day before. At
        // 4:00 with resets at 5:00 and 17:00, the window began at 17:00 yesterday, which is -7.
        int startHour;
        int64_t untilReset;
    } cases[] = {
        {midnight, 13, 0, 12, 11 * TimeSpan::TicksPerHour},
        {midnight, 11, 59, 0, TimeSpan::TicksPerMinute},
        {five, 4, 0, -7, TimeSpan::TicksPerHour},
        {five, 5, 0, 5, 12 * TimeSpan::TicksPerHour},
        {five, 18, 30, 17, 10 * TimeSpan::TicksPerHour + 30 * TimeSpan::TicksPerMinute},
    };
    const DateTime day = DateTime::FromDate(2024, 5, 1);
    for (const auto& c : cases) {
        Clock::Set(day + TimeSpan::FromHours(c.hour) + TimeSpan::FromMinutes(c.minute));
        EXPECT_EQ(c.manager.GetCurrentClearWindowStart(), (day + TimeSpan::FromHours(c.startHour)).ticks)
            << c.hour << ":" << c.minute;
        EXPECT_EQ(c.manager.GetTimeUntilClearWindowReset(), c.untilReset) << c.hour << ":" << c.minute;
    }

    // Two clears at 11:59 belong to the morning's window and are gone at noon.
    Clock::Set(day + TimeSpan::FromHours(11) + TimeSpan::FromMinutes(59));
    // Stores the count together with the window current at 11:59. One minute later the window
    // differs and the count reads as zero, though nothing has deleted it in between.
    midnight.SetTierClearCount(cave, 0, 2);
    EXPECT_TRUE(midnight.IsTierAtClearLimit(cave, 0));
    Clock::Set(day + TimeSpan::FromHours(12));
    EXPECT_EQ(midnight.GetTierClearCount(cave, 0), 0);
    EXPECT_FALSE(midnight.IsTierAtClearLimit(cave, 0));
}

// Values out of range are corrected on reading: a time limit under one second becomes 1, while
// negative rewards and weights become 0. The cave's ordinary values are checked beside them to
// show that valid data passes through unchanged.
TEST_F(DungeonRules, AuthoredOddsFallBackToSafeValues)
{
    Content::AddFile("test/Shore.scene.yaml", "objects: []");
    Content::AddFile("test/Odd.yaml", R"(asset: DungeonLevel
m_TimeLimitSeconds: 0.25
m_OtherSceneRefs: [Cave, Shore]
m_SpecialRewardAmount: -4
m_TierSet: {m_Tiers: [{}, {}, {SpecialRewardMultiplier: 2}]})");
    Content::AddFile("test/Crab.yaml", "asset: DungeonEnemyEntityData\nm_RegularWeight: -3\nm_PrimaryWeight: 2\n");
    const Ref<DungeonLevel> odd = Assets::Load<DungeonLevel>("test/Odd");
    EXPECT_EQ(odd->TimeLimitSeconds(), 1);
    EXPECT_EQ(cave->TimeLimitSeconds(), 3);
    EXPECT_EQ(odd->SpecialRewardAmount(), 0);
    EXPECT_EQ(odd->GetSpecialReward(2), 0);
    EXPECT_EQ(cave->GetSpecialReward(0), 5);

    // Without an essential scene the others still load, in their order; with one it comes last.
    EXPECT_EQ(odd->GetAllSceneRefs(), (std::vector<SceneRef>{{"Cave"}, {"Shore"}}));
    EXPECT_EQ(cave->GetAllSceneRefs(), (std::vector<SceneRef>{{"Cave"}}));

    EXPECT_EQ(odd->TierCount(), 3);
    EXPECT_FALSE(odd->IsValidTier(7));
    // An index past the end gets a multiplier of 1 here, not the last tier's 2.
    EXPECT_EQ(odd->GetTier(7).SpecialRewardMultiplier, 1);
    EXPECT_EQ(odd->GetTier(2).SpecialRewardMultiplier, 2);
    // Indexes past the fifth tier, and negative ones, share the highest rarity, so a dungeon may
    // have more tiers than there are rarities.
    const std::pair<int, Rarity> rarities[] = {{0, Rarity::Common},
                                               {3, Rarity::Epic},
                                               {4, Rarity::Legendary},
                                               {7, Rarity::Legendary},
                                               {-1, Rarity::Legendary}};
    for (const auto& [index, rarity] : rarities)
        EXPECT_EQ(DungeonTier::GetDisplayRarity(index), rarity) << index;

    const Ref<DungeonEnemyEntityData> crab = Assets::Load<DungeonEnemyEntityData>("test/Crab");
    EXPECT_EQ(crab->RegularWeight(), 0);
    EXPECT_EQ(crab->PrimaryWeight(), 2);
    // The setter applies the same lower bound as loading does, so a weight changed at run time
    // cannot go negative either.
    crab->SetPrimaryWeight(-1);
    EXPECT_EQ(crab->PrimaryWeight(), 0);
}

// Skipped hours are kept as an offset in the save and added to the real clock. Three skips from
// 10:00 make it 13:00, which falls in the window starting at 12:00, so the count made in the
// morning has lapsed.
TEST_F(DungeonRules, TheClearLimitClockKeepsItsSkipsUntilTheLimitsAreReset)
{
    const DateTime day = DateTime::FromDate(2024, 5, 1);
    Clock::Set(day + TimeSpan::FromHours(10));
    DungeonManager& manager = *Assets::Load<DungeonManager>("DungeonManager");
    manager.SetTierClearCount(cave, 0, 2);
    for (int i = 0; i < 3; ++i)
        manager.FastForwardClearLimitByAnHour();
    EXPECT_EQ(manager.GetCurrentClearWindowStart(), (day + TimeSpan::FromHours(12)).ticks);
    EXPECT_EQ(manager.GetTierClearCount(cave, 0), 0);
    manager.SetTierClearCount(cave, 1, 2);

    // A second manager stands for the next launch: it reads the skipped time back from the save.
    Content::AddFile("test/Later.yaml", "asset: DungeonManager\n");
    DungeonManager& later = *Assets::Load<DungeonManager>("test/Later");
    // The clock itself still says 10:00. With the saved offset it is 13:00, and the next reset at
    // midnight is 11 hours away; without it the answer would be 2.
    EXPECT_EQ(later.GetTimeUntilClearWindowReset(), 11 * TimeSpan::TicksPerHour);
    EXPECT_TRUE(later.IsTierAtClearLimit(cave, 1));

    // Set so that the last check can show that resetting the limits removes counts and the offset
    // but leaves progress alone.
    SaveSystem::SetInt("Dungeon_Cave_HighestClearedTier", 1);
    manager.ResetTierClearLimits();
    EXPECT_FALSE(SaveSystem::HasKey("Dungeon_ClearLimitTimeOffset"));
    EXPECT_FALSE(SaveSystem::HasKey("Dungeon_Cave_Tier1_ClearCount"));
    EXPECT_EQ(manager.GetCurrentClearWindowStart(), day.ticks);
    EXPECT_EQ(manager.GetHighestClearedTier(cave), 1);
}

// The room has no zones and so clears on its first frame, which starts the gate's drop to -4 over
// one second. Gate has no obstacle component, and the door must work without one.
TEST_F(DungeonRules, DoorsOpenWithoutAnObstacleAndStopWhenDestroyed)
{
    const Ref<SceneObject> root = InstantiateYaml(R"(children:
  - {name: Gate}
  - {name: Room, DungeonRoom: {}}
  - {name: Door, DungeonDoorDrop: {m_Room: $Room, m_Door: $Gate, m_YPos: -4, m_Duration: 1}})");
    const Ref<SceneObject> gate = root->GetTransform()->Find("Gate")->GetSceneObject();
    const Ref<SceneObject> door = root->GetTransform()->Find("Door")->GetSceneObject();
    Advance(0.4);
    // Destroys the door part way through the drop. The gate is a separate object and survives, so
    // the movement has to end with the door that runs it.
    Destroy(door);
    Step();
    const float stopped = gate->GetTransform()->Position().y;
    EXPECT_LT(stopped, -0.5f);
    // Long enough for the whole drop to have finished, so an exactly equal height proves that
    // nothing moves the gate any more.
    Advance(1);
    EXPECT_EQ(gate->GetTransform()->Position().y, stopped);
}

// Nothing to fight clears a room on its first frame, whether it has started or not; its trigger waits for the crab.
TEST_F(DungeonRules, ARoomWithoutZonesClearsUnstartedAndItsTriggerIgnoresStrangers)
{
    const Ref<SceneObject> root = InstantiateYaml(R"(children:
  - {name: Trigger, BoxCollider: {trigger: true}, TriggerEventLauncher: {}}
  - {name: Stone, SphereCollider: {}}
  - {name: Room, DungeonRoom: {m_AutoStartRoom: false, m_StartTrigger: $Trigger}})");
    const Ref<DungeonRoom> room = root->GetTransform()->Find("Room")->GetComponent<DungeonRoom>();
    const Ref<SceneObject> trigger = root->GetTransform()->Find("Trigger")->GetSceneObject();
    const Ref<Collider> stone = root->GetTransform()->Find("Stone")->GetComponent<Collider>();
    Lifetime owner;
    int started = 0, cleared = 0;
    room->Started.Subscribe(&owner, [&](Ref<DungeonRoom>) { ++started; });
    room->Cleared.Subscribe(&owner, [&](Ref<DungeonRoom>) { ++cleared; });
    Step();
    EXPECT_TRUE(room->IsCleared());
    EXPECT_FALSE(room->IsStarted());
    // Raises the event directly, without any physics contact. The stone is not the player, so the
    // room must ignore it.
    trigger->GetComponent<TriggerEventLauncher>()->OnTriggerEnterEvent.Raise(trigger, stone);
    Step();
    EXPECT_FALSE(room->IsStarted());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(cleared, 1);
    // The room's own subscription is the one counted. It has to remain after a stranger's entry,
    // or the player could no longer start the room.
    EXPECT_EQ(trigger->GetComponent<TriggerEventLauncher>()->OnTriggerEnterEvent.Count(), 1) << "still waiting";
}

TEST_F(DungeonRules, TheLastStartPointLoadedIsUsedAndTheFirstLeavingDoesNotUnsetIt)
{
    // Announced before the second point is created, because creating it logs the error at once.
    ExpectError("More than one start point is loaded; using 'Second'.");
    const Ref<SceneObject> first = InstantiateYaml("{name: First, DungeonStartPoint: {}}");
    const Ref<SceneObject> second = InstantiateYaml("{name: Second, DungeonStartPoint: {}}");
    EXPECT_EQ(Logged(LogLevel::Error, "More than one start point"), 1);
    EXPECT_EQ(DungeonStartPoint::Instance()->GetSceneObject(), second);
    // The first point is no longer the current one, so its removal must leave the second in place.
    // Only the current point unsets the instance when it goes.
    Destroy(first);
    Step();
    EXPECT_EQ(DungeonStartPoint::Instance()->GetSceneObject(), second);
    Destroy(second);
    Step();
    EXPECT_FALSE(DungeonStartPoint::Instance());
}

// Checks the poses before, during and after the hub's animations. The entry brings parts from
// their offset poses back to their authored ones, and the exit leaves the fade opaque and the map
// slightly enlarged.
TEST_F(DungeonRules, TheHubsEntryAndExitFindTheirPartsByNameAndSkipWhatIsMissing)
{
    const Ref<SceneObject> hub = InstantiateYaml(R"(rect: {}
Canvas: {}
DungeonHubUIFx: {}
children:
  - {name: Title}
  - {name: Body, rect: {}, children: [{name: Header, rect: {at: [0, 500]}}, {name: Title, rect: {}}]}
  - {name: Map, rect: {}}
  - {name: Fade, rect: {}, CanvasGroup: {}}
  - name: Steps
    rect: {}
    UIArrowStepper: {m_LeftButton: bigLEFT, m_RightButton: Next}
    children:
      - {name: bigLEFT, rect: {at: [-100, 0]}, Image: {}, Button: {}}
      - {name: Next, rect: {at: [100, 0]}, Image: {}, Button: {}}
      - {name: Spare, rect: {at: [0, 50]}, children: [{name: Icon, rect: {at: [0, 0]}, Image: {}}], Button: {}})");
    const Ref<DungeonHubUIFx> fx = hub->GetComponent<DungeonHubUIFx>();
    const auto arrowAt = [&](const char* path) { return RectOf(hub->GetTransform()->Find(path))->AnchoredPosition(); };
    const Ref<Transform> map = hub->GetTransform()->Find("Map");
    const Ref<RectTransform> header = RectOf(hub->GetTransform()->Find("Body/Header"));
    const Ref<CanvasGroup> fade = hub->GetTransform()->Find("Fade")->GetComponent<CanvasGroup>();

    const Ref<RectTransform> laterTitle = RectOf(hub->GetTransform()->Find("Body/Title"));

    fx->PrepareEntry();
    // The header is authored at y 500 and starts its entry 330 higher.
    EXPECT_EQ(header->AnchoredPosition(), Vec2(0, 830));
    EXPECT_EQ(laterTitle->LocalScale(), Vec3(1)) << "the first \"Title\" is no UI rectangle, so none is taken";
    EXPECT_EQ(header->LocalScale().x, 0);
    EXPECT_EQ(fade->Alpha(), 1);
    EXPECT_EQ(map->LocalScale(), Vec3(1.14f));
    bool entered = false;
    fx->PlayEntry({Owner::Process(), [&] { entered = true; }});
    // The timeline lasts 1.6 seconds and plays at 1.5 times speed, so it ends after about 1.07
    // seconds; the 0.1 is margin.
    Advance(1.6 / 1.5 + 0.1);
    EXPECT_TRUE(entered);
    EXPECT_EQ(header->AnchoredPosition(), Vec2(0, 500));
    EXPECT_EQ(fade->Alpha(), 0);
    EXPECT_EQ(map->LocalScale(), Vec3(1));
    // Each arrow nudges on its own; a name with "left" in any case goes left, and the image may sit below the button.
    Advance(0.6 - (1.6 / 1.5 + 0.1 - 0.6 * 2));
    // The waits so far add up to 1.8 seconds, three swings of 0.6: out, back and out again. The
    // arrows are therefore at their furthest, 5 units from rest.
    EXPECT_NEAR(arrowAt("Steps/bigLEFT").x, -105, 0.05f);
    EXPECT_NEAR(arrowAt("Steps/Next").x, 105, 0.05f);
    // The button itself has no image, so its child icon is what moves. The stepper does not refer
    // to this button, yet it is nudged like the others.
    EXPECT_NEAR(arrowAt("Steps/Spare/Icon").x, 5, 0.05f);

    bool exited = false;
    fx->PlayExit({Owner::Process(), [&] { exited = true; }});
    Advance(0.5);
    EXPECT_FALSE(exited);
    Advance(0.1);
    EXPECT_TRUE(exited);
    EXPECT_EQ(fade->Alpha(), 1);
    EXPECT_EQ(map->LocalScale(), Vec3(1.12f));
    EXPECT_EQ(arrowAt("Steps/bigLEFT"), Vec2(-100, 0)) << "the exit puts the arrows back";
    EXPECT_EQ(arrowAt("Steps/Spare/Icon"), Vec2(0, 0));
}

// The last marker ends at 0.82 + (n - 1) x 0.075 + 0.52. Four markers give 1.565, below the
// minimum of 1.6, so the minimum holds; twelve give 2.165, or about 1.44 seconds of real time.
TEST_F(DungeonRules, TheHubsEntryLastsAtLeastItsMinimumAndWaitsForItsLastMarker)
{
    // Timeline seconds at speed 1.5: from five markers on, the last one's entry sets the length.
    for (const auto [markers, seconds] : {std::pair{0, 1.6}, {4, 1.6}, {12, 0.82 + 11 * 0.075 + 0.52}}) {
        std::string yaml = "rect: {}\nCanvas: {}\nDungeonHubUIFx: {}\nchildren:\n";
        for (int i = 0; i < markers; ++i)
            yaml += "  - {name: Marker, prefab: dungeons/marker, rect: {}}\n";
        // With no markers the "children" key would have nothing under it, so a text without that
        // key is used.
        const Ref<SceneObject> hub = InstantiateYaml(markers ? yaml : "rect: {}\nCanvas: {}\nDungeonHubUIFx: {}");
        const Ref<DungeonHubUIFx> fx = hub->GetComponent<DungeonHubUIFx>();
        bool entered = false;
        fx->PrepareEntry();
        fx->PlayEntry({Owner::Process(), [&] { entered = true; }});
        // Looks 0.03 seconds before and after the expected end, which pins the length from both
        // sides.
        Advance(seconds / 1.5 - 0.03);
        EXPECT_FALSE(entered) << markers << " markers";
        Advance(0.06);
        EXPECT_TRUE(entered) << markers << " markers";
        Destroy(hub);
    }
}

// Animations overlap and get cut short, so each must return to the authored pose and not to
// wherever the marker was when it began. The odd scale of 1.3 and the position (50, 20) would
// expose a reset to plain defaults.
TEST_F(DungeonRules, AMarkerComesBackToItsAuthoredPoseAfterEveryAnimation)
{
    const Ref<SceneObject> map = InstantiateYaml(R"(rect: {}
Canvas: {}
children: [{name: Marker, prefab: dungeons/marker, scale: 1.3, rect: {at: [50, 20]}}])");
    const auto marker = map->GetComponentInChildren<DungeonHubMarker>();
    const Ref<RectTransform> root = RectOf(marker);
    const Ref<RectTransform> visual = RectOf(root->Find("VisualState"));
    // Checks the root and its visual child separately, since a leftover offset in either one would
    // shift the marker on the map.
    const auto expectAtRest = [&](const char* after) {
        EXPECT_NEAR(root->LocalScale().x, 1.3f, 1e-4f) << after;
        EXPECT_NEAR(root->LocalScale().y, 1.3f, 1e-4f) << after;
        EXPECT_NEAR(Math::Distance(root->AnchoredPosition(), Vec2(50, 20)), 0, 1e-3f) << after;
        EXPECT_NEAR(visual->LocalScale().x, 1, 1e-4f) << after;
        EXPECT_NEAR(Math::Length(visual->AnchoredPosition()), 0, 1e-3f) << after;
    };
    marker->Setup(cave, DungeonHubState::Available);
    marker->SetSelected(true, true);
    Advance(1.2);
    marker->SetSelected(false, true);
    Advance(0.5);
    expectAtRest("a bounce and a settle");
    marker->SetSelected(true, true);
    // Starts the entry in the same frame as the selection bounce, so the two compete for the same
    // marker.
    marker->PlayEntry(0, 1.5f);
    Advance(1.5);
    marker->SetSelected(false, false);
    expectAtRest("an entry");
    marker->PlayExit(0, 1.5f);
    Advance(0.1);
    // Stops the exit after 0.1 seconds. Passing true also puts the pose back, which a bare stop in
    // mid-movement would not do.
    marker->StopAnimations(true);
    expectAtRest("a cut-short exit");

    // The marker stays unseen through its delay, then fades in with its first step.
    const Ref<CanvasGroup> group = marker->GetComponent<CanvasGroup>();
    marker->PlayEntry(0.3f, 1);
    Advance(0.2);
    EXPECT_EQ(group->Alpha(), 0);
    Advance(0.2);
    EXPECT_GT(group->Alpha(), 0.5f);
    Advance(0.3);
    EXPECT_NEAR(group->Alpha(), 1, 1e-4f);
}

// The marker's own area is 3 while the cave's home area is 2, so the label also shows that Setup
// keeps the area authored on the marker. The key must survive too, since plain text would not
// change with the language.
TEST_F(DungeonRules, AMarkersAreaLabelKeepsItsLanguageThroughSetup)
{
    const Ref<SceneObject> map = InstantiateYaml(R"(rect: {}
Canvas: {}
children: [{name: Marker, prefab: dungeons/marker, DungeonHubMarker: {m_Area: {Chapter: 1, AreaNumber: 3}}}])");
    const auto marker = map->GetComponentInChildren<DungeonHubMarker>();
    const Ref<Text> label = RectOf(marker)->Find("VisualState")->Find("Area")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "Area 3");
    marker->Setup(cave, DungeonHubState::Available);
    EXPECT_EQ(label->GetText(), "Area 3");
    EXPECT_EQ(label->Key().key, "dungeon/area") << "the label still follows the player's language";
    EXPECT_EQ(marker->Dungeon(), cave);
    EXPECT_EQ(marker->State(), DungeonHubState::Available);
}

class HubMapPan : public EngineTest {
protected:
    // Builds a 400 by 400 window over content of the given size, turned by the given degrees.
    // Content may move (size - 400) / 2 from the centre on each axis: 400 units for 1200, and none
    // for 300.
    Ref<RectTransform> Map(int contentWidth, int contentHeight = 1200, float turn = 0)
    {
        InstantiateYaml(fmt::format(R"(rect: {{}}
Canvas: {{}}
children:
  - name: Viewport
    rect: {{size: [400, 400]}}
    Image: {{}}
    DungeonHubMapPan: {{m_Viewport: ., m_Content: Content}}
    children: [{{name: Content, rotation: [0, 0, {}], rect: {{size: [{}, {}]}}, Image: {{}}}}])",
                                    turn, contentWidth, contentHeight));
        // One frame has to pass before the content is handed out, so that the pan component has
        // been through a first update.
        Step();
        return RectOf(SceneObject::Find("Content"));
    }

    /// The content's move over the next frame.
    Vec2 NextMove(const Ref<RectTransform>& content)
    {
        const Vec2 before = content->AnchoredPosition();
        Step();
        return content->AnchoredPosition() - before;
    }
};

TEST_F(HubMapPan, AFlickGlidesAtMost3500AndASideStopsOnlyItsAxis)
{
    const Ref<RectTransform> content = Map(1200);
    // Far faster than the cap, left and a little up.
    Drag("Viewport", {-300, 60}, 0.05);
    const Vec2 first = NextMove(content);
    // At 60 frames a second the cap allows 3500 / 60 = 58.3 units in one frame. The tolerance
    // leaves room for the glide slowing down.
    EXPECT_NEAR(Math::Length(first), 3500.f / 60, 1.5f);
    Step(4);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -400) << "the right edge holds the map";
    const Vec2 later = NextMove(content);
    EXPECT_FLOAT_EQ(later.x, 0);
    EXPECT_GT(later.y, 5) << "it still glides up";

    // Returns the map to the centre and ends the glide, so that the wheel step is measured from
    // zero.
    content->GetComponentInParent<DungeonHubMapPan>()->ResetToHome({0, 0});
    Step();
    Scroll(Vec2(RectOf(SceneObject::Find("Viewport"))->WorldCenter()), 1);
    EXPECT_NEAR(std::abs(content->AnchoredPosition().y), 35, 0.01f);
    EXPECT_FLOAT_EQ(NextMove(content).y, 0) << "a wheel step does not glide";
}

// A width of 300 in a window of 400 leaves no room to pan, so neither the drag nor a glide after
// it may move the content sideways.
TEST_F(HubMapPan, ContentNarrowerThanTheWindowStaysCentred)
{
    const Ref<RectTransform> content = Map(300);
    Drag("Viewport", {-150, 0}, 0.2);
    Step(10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
}

TEST_F(HubMapPan, ATurnedMapIsBoundedByItsWholeOutline)
{
    // Tall and narrow, turned a quarter: 1200 wide and 300 high on screen.
    const Ref<RectTransform> content = Map(300, 1200, 90);
    // Judged by its unturned width of 300 the map would be locked at x 0, so any sideways movement
    // shows that the bounds use the turned outline.
    Drag("Viewport", {-150, 0}, 0.2);
    Step(10);
    EXPECT_LT(content->AnchoredPosition().x, -100) << "it pans sideways";
    // A home far outside the bounds is clamped on each axis: x stops at -(1200 - 400) / 2 = -400,
    // and y at 0 because the turned height of 300 fits in the window.
    content->GetComponentInParent<DungeonHubMapPan>()->ResetToHome({-5000, 5000});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -400) << "its far edge holds";
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "and it is centred up and down";
}

// These tests play the full game. The helpers report failure through their return value, so each
// caller has to assert on it before using the run.
class DungeonPlay : public GameTest {
protected:
    /// Enters the grotto on a ticket of its own and waits until its clock runs and the crab can move; none if it never
    /// starts.
    static DungeonRunPtr EnterGrotto(Player& player)
    {
        DungeonManager& manager = *DungeonManager::Instance;
        const auto grotto = Assets::Load<DungeonLevel>("Glowcap Grotto");
        // Entering costs a ticket, so one is added first and the test does not depend on what a
        // new account holds.
        grotto->TicketCurrency()->AddToAccount(1);
        manager.EnterDungeon(grotto, 0, true);
        if (!player.StepUntil([&] { return manager.CurrentRun() && manager.CurrentRun()->IsClockRunning(); }, 30))
            return nullptr;
        WaitForControl(player);
        return manager.CurrentRun();
    }

    /// Lets the run's clock run out and waits for its "Run Over" panel to settle.
    static bool RunOutTheClock(Player& player, const DungeonRunPtr& run, std::string_view screenshot)
    {
        // Moves the clock to 0.05 seconds before the limit and lets ordinary frames do the rest,
        // so the run ends the same way as it does in play.
        run->TickClock(run->TimeLimitSeconds - 0.05f - run->ElapsedSeconds());
        if (!player.StepUntil([&] { return player.Sees("Failed Screen/Claim"); }, 8))
            return false;
        player.Advance(1);
        player.Screenshot(std::string(screenshot));
        return true;
    }
};

TEST_F(DungeonPlay, ATimeUpTakesOneTicketAndTheWayOutLeadsToTheChapter)
{
    // The cave has to be registered before the game starts, so that the manager's list already
    // includes it when it loads.
    beforeStart = [](Player&) { AddCave(); };
    Start([](Player& player) {
        DungeonManager& manager = *DungeonManager::Instance;
        const auto cave = Assets::Load<DungeonLevel>("test/Cave");
        manager.UnlockHub();
        // Empties the account so that the first attempt is refused for want of a ticket. The later
        // count of tickets then starts from a known amount.
        cave->TicketCurrency()->DeductFromAccount(cave->TicketCurrency()->CurrencyInAccount());
        manager.EnterDungeon(cave, 0, true);
        EXPECT_EQ(player.Logged("the ticket is missing"), 1);

        cave->TicketCurrency()->AddToAccount(2);
        manager.EnterDungeon(cave, 0, true);
        const DungeonRunPtr run = manager.GetOrCreateCurrentRun();
        WaitForControl(player);
        EXPECT_NEAR(glm::distance(player.Position(), Vec3(3, 0, 4)), 0, 0.1);
        // The scene has loaded and the player has control, yet almost no time has passed: loading
        // does not use up the three seconds.
        EXPECT_LT(run->ElapsedSeconds(), 0.1);

        int results = 0;
        manager.RunResultReady.Subscribe(Owner::Process(), [&] { ++results; });
        player.Advance(3.1);
        // Reported after the time ran out, so the first reason stands. The one ticket left of two
        // shows that the entry was charged once.
        manager.ReportPlayerDied();
        EXPECT_EQ(run->FailReason(), DungeonFailReason::TimeUp);
        EXPECT_EQ(cave->TicketCurrency()->CurrencyInAccount(), 1);
        EXPECT_TRUE(manager.HasPlayedDungeon(cave));
        // The result is announced a little after the run ends, not in the same moment, and then
        // exactly once.
        EXPECT_EQ(results, 0);
        player.Advance(2);
        EXPECT_EQ(results, 1);

        manager.ExitDungeon();
        WaitForControl(player);
        EXPECT_EQ(Scenes::Active()->Name(), "Chapter1");
        // Both must be cleared on the way out, or the next placement of the player would still
        // follow the finished visit.
        EXPECT_FALSE(manager.HasPendingExit() || manager.CurrentRun());
    });
}

// Walking in discovers the dungeon and brings up the gate's button; walking away closes the hub only when the gate
// opened it.
TEST_F(DungeonPlay, TheGateDiscoversItsDungeonAndClosesOnlyTheHubItOpened)
{
    // Unlocks the hub in the save but leaves the dungeon undiscovered, because the discovery
    // itself is under test.
    Seed("Dungeon_HubUnlocked", "1");
    Start([](Player& player) {
        WaitForControl(player);
        const auto grotto = Assets::Load<DungeonLevel>("Glowcap Grotto");
        const Ref<DungeonEntrance> gate = DungeonEntrance::Find(grotto);
        ASSERT_TRUE(gate);
        ASSERT_FALSE(DungeonManager::Instance->IsDungeonDiscovered(grotto));
        const Vec3 at = gate->GetTransform()->Position();
        const Vec3 away = at + Vec3{0, 0, -12};
        const std::string button = gate->GetSceneObject()->Name() + "/Interaction/Button";
        const auto hubShows = [] { return DungeonHubUI::Instance() && DungeonHubUI::Instance()->IsVisible(); };

        // Starts six units away and walks in, so the gate sees the player arrive.
        Teleport(player, at + Vec3{0, 0, -6});
        (void)player.TryWalkTo(at, 1.5f, 10);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap(button); }, 5));
        EXPECT_TRUE(DungeonManager::Instance->IsDungeonDiscovered(grotto));
        player.Tap(button);
        ASSERT_TRUE(player.StepUntil(hubShows, 5));
        // The hub remembers which gate opened it, and this is what decides whether walking away
        // closes it.
        EXPECT_TRUE(DungeonHubUI::Instance()->IsOpenFromEntranceOf(grotto));
        Teleport(player, away);
        EXPECT_TRUE(player.StepUntil([&] { return !hubShows(); }, 3)) << "the gate's hub closes behind the crab";

        Teleport(player, at);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap(button); }, 5));
        // Opens the same dungeon's hub while the player stands at the gate, but as if from the
        // bar. Only the source differs from the first half.
        DungeonHubUI::Instance()->Open(grotto, DungeonHubOpenSource::Hud);
        ASSERT_TRUE(player.StepUntil(hubShows, 5));
        Teleport(player, away);
        player.Advance(2);
        EXPECT_TRUE(hubShows()) << "a hub opened from the bar stays";
    });
}

// The sweep button shines only where a tap would sweep: a cleared tier below its clear limit.
TEST_F(DungeonPlay, TheSweepButtonShinesOnlyForASweepableTierBelowItsLimit)
{
    Seed("Dungeon_HubUnlocked", "1");
    Seed("Dungeon_Glowcap Grotto_Discovered", "1");
    Seed("Dungeon_Glowcap Grotto_FirstEntryUsed", "1");
    // Tier 0 counts as cleared, so the hub opens on tier 1, the first one not yet cleared. That is
    // why the test steps left to reach a tier that can be swept.
    Seed("Dungeon_Glowcap Grotto_HighestClearedTier", "0");
    Start([](Player& player) {
        WaitForControl(player);
        const auto grotto = Assets::Load<DungeonLevel>("Glowcap Grotto");
        DungeonHubUI::Ensure()->Open(grotto, DungeonHubOpenSource::Hud);
        ASSERT_TRUE(player.StepUntil([] { return DungeonHubUI::Instance()->IsVisible(); }, 5));
        player.Advance(1.5);
        const auto shine = SceneObject::Find("Sweep Button")->GetComponent<Dravenhold::ShineOnInteractable>();
        ASSERT_TRUE(shine);
        EXPECT_FALSE(shine->IsEnabled()) << "the first tier not yet cleared cannot be swept";

        player.Tap("Tier Stepper/Left");
        player.Advance(1.5);
        EXPECT_TRUE(shine->IsEnabled()) << "the cleared tier can";
        // Waits for the middle of a shine, which shows that the effect is moving and gives the
        // screenshot something to capture.
        EXPECT_TRUE(player.StepUntil([&] { return shine->Factor() > 0.4f && shine->Factor() < 0.6f; }, 5));
        player.Screenshot("dungeon_sweep_shine");

        DungeonManager::Instance->UseUpTierClears(grotto, 0);
        player.Advance(0.5);
        EXPECT_FALSE(shine->IsEnabled()) << "not at its clear limit";
    });
}

// Back from a dungeon the crab stands at its gate's way out, once: the exit is taken, and a placement after a death
// goes by the chapter's own rules.
TEST_F(DungeonPlay, TheWayBackLeadsToTheGateOnce)
{
    Seed("Dungeon_HubUnlocked", "1");
    Seed("Dungeon_Glowcap Grotto_Discovered", "1");
    Start([](Player& player) {
        DungeonManager& manager = *DungeonManager::Instance;
        const auto grotto = Assets::Load<DungeonLevel>("Glowcap Grotto");
        grotto->TicketCurrency()->AddToAccount(1);
        manager.EnterDungeon(grotto, 0, true);
        ASSERT_TRUE(
            player.StepUntil([&] { return manager.CurrentRun() && manager.CurrentRun()->IsClockRunning(); }, 30));
        WaitForControl(player);

        manager.ExitDungeon();
        WaitForControl(player);
        // Looked up after the return, because the entrance belongs to the chapter and not to the
        // dungeon.
        const Ref<Transform> gate = DungeonEntrance::Find(grotto)->ExitPoint();
        EXPECT_LT(glm::distance(player.Position(), gate->Position()), 0.5);
        EXPECT_FALSE(manager.HasPendingExit());

        // Asks for a second placement, as happens after a death. The exit was used up by the
        // first, so the player now goes to the last used base.
        LevelController::Instance->GetComponent<ZodeStartPositionSetter>()->SetPlayerPosition();
        player.Advance(0.5);
        const Ref<PlayerBase> base = PlayerBaseOperations::Instance->GetLastUsedPlayerBaseOrDefault();
        // The gate and the base must lie well apart, otherwise the check below would pass even if
        // the player had been sent to the gate again.
        ASSERT_GT(glm::distance(gate->Position(), base->PlayerSpawnPosition()->Position()), 2);
        EXPECT_LT(glm::distance(player.Position(), base->PlayerSpawnPosition()->Position()), 0.5);
    });
}

TEST_F(DungeonPlay, LootLeftLyingWhenARunIsOverFliesToTheCrabSoTheHoldShowsWhatIsPaid)
{
    Seed("Dungeon_HubUnlocked", "1");
    Seed("Dungeon_Glowcap Grotto_Discovered", "1");
    Start([](Player& player) {
        DungeonManager& manager = *DungeonManager::Instance;
        const DungeonRunPtr run = EnterGrotto(player);
        ASSERT_TRUE(run);

        // The first wave falls at once, far from the crab, and the clock runs out before it can gather the drops.
        manager.KillAllDungeonEnemies();
        player.Step();
        ASSERT_TRUE(RunOutTheClock(player, run, "dungeon/run over"));
        // Without this the comparison below could pass with zero on both sides.
        ASSERT_GT(run->EarnedRegular(), 0);
        const auto& hold = CargoStorage::Instance->CollectibleItemDataToAmount;
        const auto meat = hold.find(Assets::Load<DungeonLevel>("Glowcap Grotto")->RegularRewardCurrency());
        ASSERT_NE(meat, hold.end());
        // Earnings are counted when enemies fall and the hold when loot arrives, so the two agree
        // only if every drop has reached the player.
        EXPECT_EQ(meat->second, run->EarnedRegular());
    });
}

// Meat left lying outside sinks away after a while; in a run it is paid all the same, so it must still be there to
// reach the hold when the clock runs out, or the counter on screen reads less than the panel pays.
TEST_F(DungeonPlay, TheHoldCounterAgreesWithTheRunOverPayoutAfterLootLayLong)
{
    Seed("Dungeon_HubUnlocked", "1");
    Seed("Dungeon_Glowcap Grotto_Discovered", "1");
    Start([](Player& player) {
        DungeonManager& manager = *DungeonManager::Instance;
        const DungeonRunPtr run = EnterGrotto(player);
        ASSERT_TRUE(run);

        manager.KillAllDungeonEnemies();
        player.Advance(3);
        // Makes sure that something is still lying about; if all of it had been gathered already,
        // the long wait would prove nothing.
        ASSERT_TRUE(std::ranges::any_of(FindComponents<BaseCollectible>(),
                                        [](const Ref<BaseCollectible>& pickup) { return !pickup->IsCollected; }));
        // Longer than meat lasts outside a dungeon (40 s), and well inside the run's time limit.
        ASSERT_GT(run->RemainingSeconds(), 60);
        // Waits 50 seconds in steps of one, past the 40 after which meat disappears elsewhere. The
        // check above leaves more than 10 seconds on the clock, so the run is still going.
        for (double waited = 0; waited < 50; waited += 1)
            player.Advance(1);
        ASSERT_TRUE(run->IsInRun());
        ASSERT_TRUE(RunOutTheClock(player, run, "dungeon/run over after a long wait"));

        const std::string paid = player.Reads("Failed Screen/Cards");
        EXPECT_EQ(paid, std::to_string(run->EarnedRegular()));
        // Compares the two texts on screen, so the test also covers how the counter and the panel
        // display the amount.
        EXPECT_EQ(player.Reads("Hold/Rows"), paid);
    });
}

// With nothing earned there is nothing to collect: the one button says so, and leads straight to the hub.
TEST_F(DungeonPlay, ARunOverWithNothingEarnedLeavesWithoutARewardScreen)
{
    Seed("Dungeon_HubUnlocked", "1");
    Seed("Dungeon_Glowcap Grotto_Discovered", "1");
    Start([](Player& player) {
        // No enemy is killed between entering and running out the clock, which keeps the earnings
        // at zero.
        const DungeonRunPtr run = EnterGrotto(player);
        ASSERT_TRUE(run);
        ASSERT_TRUE(RunOutTheClock(player, run, "dungeon/run over with nothing"));
        ASSERT_EQ(run->EarnedRegular(), 0);
        EXPECT_EQ(player.Reads("Failed Screen/Claim"), "Leave");
        EXPECT_FALSE(player.Sees("Failed Screen/Cards/Reward Card"));

        player.Tap("Failed Screen/Claim");
        EXPECT_TRUE(
            player.StepUntil([] { return DungeonHubUI::Instance() && DungeonHubUI::Instance()->IsVisible(); }, 5));
        // Leaving still marks the reward as claimed, so a run that earned nothing does not stay
        // open as unpaid.
        EXPECT_TRUE(run->IsRewardClaimed());
        EXPECT_FALSE(player.Sees("Reward Panel"));
    });
}

} // namespace
} // namespace Pelanor
