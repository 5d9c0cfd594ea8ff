/*
 * Plays the foraging loop through a simulated player: a spot is spawned by force, broken by
 * hunting it, and the reward panel that follows is read, topped up and collected. Payment is
 * judged by account balances noted before a tap and compared after it, so the order of note, tap
 * and wait matters. The chapter-wide tests share one routine that breaks a spot and clears its
 * panel, while the last test drives the spawn check itself and looks only at which spots are
 * active.
 */
#include "engine/render/ParticleSystem.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/foraging/ForageManager.h"
#include "game/world/foraging/ForageRewardReceiveUI.h"
#include "game/world/foraging/ForagingManager.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

// The test bodies run in lambdas that capture nothing, so the shared routine is static and can be
// called there without a fixture object.
class Foraging : public GameTest {
protected:
    // The last argument is the world position where the crab waits while the area spawns. A failed
    // ASSERT inside ends this routine only, so a caller's loop still goes on to its next area.
    static void BreakASpotOf(Player& player, const Ref<ForageArea>& area, Vec3 away);
};

TEST_F(Foraging, ABrokenBushPaysItsFindAndAnAdAddsTwoRewards)
{
    Start([](Player& player) {
        const Ref<ForageArea> area = FindComponent<ForageArea>();
        area->SpawnForcefully();
        ASSERT_EQ(area->GetCurrentActiveSpawnersCount(), 1);
        // The count asserted above guarantees a match, so the search result can be dereferenced
        // without comparing it to the end.
        const Ref<ForageSpawner> spot =
            *std::ranges::find_if(area->ForageSpawners(), [](auto each) { return each->IsActive; });
        // From afar the spot glints to be noticed.
        Teleport(player, spot->GetTransform()->Position() - Vec3{0, 0, 8});
        const Ref<ParticleSystem> hint = spot->GetTransform()->Find("Hint")->GetComponent<ParticleSystem>();
        EXPECT_TRUE(player.StepUntil([hint] { return hint->IsPlaying(); }, 11));
        Teleport(player, spot->GetTransform()->Position() - Vec3{0, 0, 4});
        player.Screenshot("forage");
        ASSERT_TRUE(player.HuntUntil(spot->Name(), [spot] { return !spot->IsActive; }, 20));
        // The panel opens with a delay: it is still hidden 1.3 after the break and must be
        // readable by 4.3. Checking both sides catches a panel that comes too early as well as one
        // that never comes.
        player.Advance(1.3);
        EXPECT_FALSE(ForageRewardReceiveUI::ForageInstance->IsVisible());
        player.Advance(3);
        // The label shows the ads left, not those used: none used gives (3/3), and the next test,
        // with three used, reads (0/3).
        EXPECT_EQ(player.Reads("Forage Panel/Watch/Label"), "(3/3)");
        player.Screenshot("forage_panel");

        const CurrencyManager& currencies = *CurrencyManager::Instance;
        // Noted after the break and before any tap, so the checks below can tell what the ad
        // changes from what Collect changes.
        const int64_t gems = currencies.GemCurrency->CurrencyInAccount();
        currencies.SkipKeyCurrency->AddToAccount(1);
        player.Tap("Forage Panel/Watch");
        player.Advance(3);
        EXPECT_EQ(SaveSystem::GetInt("Foraging_DailyAdCount"), 1);
        EXPECT_GE(currencies.MeatCurrency->CurrencyInAccount(), 40);
        // The five gems are still owed at this point; they reach the account only with Collect.
        EXPECT_EQ(currencies.GemCurrency->CurrencyInAccount(), gems);
        player.Tap("Forage Panel/Collect");
        player.Advance(3);
        EXPECT_EQ(currencies.GemCurrency->CurrencyInAccount(), gems + 5);

        // The designers' sample: one find, two bonuses, each on a line of its own.
        Assets::Load<ForagingDroppableConfig>("Forage Finds")->PrintRewards();
        ForagingManager::Instance->PrintRewards();
        EXPECT_EQ(player.Logged("Bonus Reward - "), 1);
        EXPECT_EQ(player.Logged("Reward - "), 2);
    });
}

TEST_F(Foraging, WithTheDaysAdsUsedTheBonusIsBoughtAndPaidOnlyAtCollect)
{
    // Seeds come before Start so that the game finds them when it loads. Three used ads are the
    // whole daily allowance.
    Seed("Foraging_DailyAdCount", "3");
    // Stamping the last reset with the present keeps the seeded count in force; an old stamp would
    // let the new day clear it.
    Seed("Foraging_LastResetTick", std::to_string(Clock::UtcNow().ticks));
    Seed("Diamond_save_data", "20");
    Start([](Player& player) {
        const Ref<ForageArea> area = FindComponent<ForageArea>();
        area->SpawnForcefully();
        const Ref<ForageSpawner> spot =
            *std::ranges::find_if(area->ForageSpawners(), [](auto each) { return each->IsActive; });
        Teleport(player, spot->GetTransform()->Position() - Vec3{0, 0, 4});
        ASSERT_TRUE(player.HuntUntil(spot->Name(), [spot] { return !spot->IsActive; }, 20));
        player.Advance(4);
        EXPECT_EQ(player.Reads("Forage Panel/Watch/Label"), "(0/3)");
        EXPECT_TRUE(player.Sees("Forage Panel/Reset"));

        const CurrencyManager& currencies = *CurrencyManager::Instance;
        const int64_t gems = currencies.GemCurrency->CurrencyInAccount();
        player.Tap("Forage Panel/Buy");
        player.Advance(3);
        // The price leaves the account at the tap, 20 - 5 = 15 diamonds, while the gems wait for
        // Collect.
        EXPECT_EQ(currencies.DiamondCurrency->CurrencyInAccount(), 5);
        EXPECT_EQ(currencies.GemCurrency->CurrencyInAccount(), gems);
        // One purchase per panel: a second tap must not be able to spend diamonds again.
        EXPECT_FALSE(player.CanTap("Forage Panel/Buy"));
        player.Screenshot("forage_bought");
        player.Tap("Forage Panel/Collect");
        player.Advance(3);
        EXPECT_EQ(currencies.GemCurrency->CurrencyInAccount(), gems + 5);
        EXPECT_FALSE(ForageRewardReceiveUI::ForageInstance->IsVisible());
    });
}

// Spots in view stay as they are, so the crab looks away first.
void Foraging::BreakASpotOf(Player& player, const Ref<ForageArea>& area, Vec3 away)
{
    // This runs once per area in a loop, so the number goes into the failure trace and the
    // screenshot name to tell the runs apart.
    const std::string number = std::to_string(area->AreaId().AreaNumber);
    SCOPED_TRACE("area " + number);
    // Spots lie among creatures far above a new crab; it is the spot that is under test.
    LevelController::Instance->PlayerEntity->GetComponent<HealthComponent>()->SetAsInvincible(true);
    Teleport(player, away);
    area->SpawnForcefully();
    const auto active = std::ranges::find_if(area->ForageSpawners(), [](auto each) { return each->IsActive; });
    // Guards the dereference below, since an area that spawned nothing would leave the search at
    // the end.
    ASSERT_NE(active, area->ForageSpawners().end());
    const Ref<ForageSpawner> spot = *active;
    Teleport(player, spot->GetTransform()->Position() - Vec3{0, 0, 3.5f});
    // One is added to the enum's value to get the chapter in the file name: value 1 in area 3
    // gives forage_ch2_3.
    player.Screenshot(fmt::format("forage_ch{}_{}", static_cast<int>(area->AreaId().Chapter) + 1, number));
    ASSERT_TRUE(player.HuntUntil(spot->Name(), [spot] { return !spot->IsActive; }, 20));
    player.Advance(2);
    EXPECT_TRUE(ForageRewardReceiveUI::ForageInstance->IsVisible());
    // Collecting hides the panel, so the next area's visibility check speaks for its own spot and
    // not for a panel left open.
    player.Tap("Forage Panel/Collect");
    player.Advance(2);
}

std::vector<Ref<ForageArea>> ForageAreasInOrder()
{
    std::vector<Ref<ForageArea>> areas = FindComponents<ForageArea>();
    // The search promises no order that the tests could lean on, so the areas are sorted by
    // number; the empty argument keeps the default ascending comparison.
    std::ranges::sort(areas, {}, [](const Ref<ForageArea>& area) { return area->AreaId().AreaNumber; });
    return areas;
}

TEST_F(Foraging, EveryKindOfChapterTwoBreaksAndPays)
{
    Start([](Player& player) {
        // The areas are looked up only after the chapter has loaded and the crab can be steered,
        // so that they belong to chapter 2.
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        const std::vector<Ref<ForageArea>> areas = ForageAreasInOrder();
        ASSERT_EQ(areas.size(), 5u);
        for (const Ref<ForageArea>& area : areas)
            BreakASpotOf(player, area, {0, 0, area->AreaId().AreaNumber == 1 ? 60.0f : -6.0f});
    });
}

// Pots, cacti, floating boxes and both chests; the cove's bush has a test of its own.
TEST_F(Foraging, TheOtherKindsOfChapterOneBreakToo)
{
    Start([](Player& player) {
        // Several spots lie near a boss, whose introduction would stop the hunt.
        for (const Ref<BossPreyZone>& boss : FindComponents<BossPreyZone>())
            boss->GetTransform()->Find("Intro")->SetObjectActive(false);
        const std::vector<Ref<ForageArea>> areas = ForageAreasInOrder();
        // The loop below turns a number into an index, so number 3 is element 2. That holds only
        // for areas numbered 1 to 10 without gaps, and a missing one is caught here.
        ASSERT_EQ(areas.size(), 10u);
        for (const int number : {3, 4, 6, 7, 10})
            BreakASpotOf(player, areas.at(number - 1), {0, 0, -6});
    });
}

// The regular check rolls only for spots out of sight, and stops at the area's limit of one.
TEST_F(Foraging, ARegularCheckFillsOneHiddenSpotAndLeavesTheOneInSight)
{
    Start([](Player& player) {
        // The manager is switched off so that the only checks made are those in the loop below.
        ForageManager::Instance->SetEnabled(false);
        const Ref<ForageArea> area = ForageAreasInOrder().at(0);
        const std::vector<Ref<ForageSpawner>>& spots = area->ForageSpawners();
        // One spot has to be in sight and at least one other free to be filled.
        ASSERT_GE(spots.size(), 2u);
        for (const Ref<ForageSpawner>& spot : spots)
            spot->RemoveForageItem();
        ASSERT_EQ(area->GetCurrentActiveSpawnersCount(), 0);
        Teleport(player, spots[0]->GetTransform()->Position() - Vec3{0, 0, 3.5f});
        // Lets the view catch up with the teleport before it is asked what it sees.
        player.Step(2);
        ASSERT_TRUE(ForageManager::IsInView(*spots[0]));
        // Past the wait that every area starts with.
        area->ResetTime();

        // A check is a roll and may fill nothing, so a single one would prove little. Over sixty,
        // the spot in sight must stay empty each time, and the count of one at the end shows both
        // that a hidden spot was filled and that the limit held.
        for (int check = 0; check < 60; ++check) {
            area->CheckForSpawning();
            ASSERT_FALSE(spots[0]->IsActive);
        }
        EXPECT_EQ(area->GetCurrentActiveSpawnersCount(), 1);
    });
}

} // namespace

} // namespace Pelanor
