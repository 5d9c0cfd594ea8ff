/*
 * Plays the buildings that the crab pays for or visits: the meat farm, the cage, the ship, and a
 * key lying about. A test seeds the save before it calls Start, teleports the crab to a plot, lets
 * time pass and reads the currencies, the screen or the save. Where a test calls Start more than
 * once, the later session works on what the earlier one saved, except for keys seeded again in
 * between. Payments are watched through the currency's update event, which gives the sizes of the
 * batches and not just their sum.
 */
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"

#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/farms/MeatFarm.h"
#include "game/world/farms/MeatFarmUI.h"
#include "game/world/farms/MeatFarmUpgradeData.h"
#include "game/world/structures/ChapterNavigatorShip.h"
#include "game/world/structures/PlayerTriggerZone.h"
#include "game/world/structures/StructureUnlocker.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using Structures = GameTest;

int64_t Meat() { return CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(); }

// A spot 1.8 units south of the plot's own position, close enough for the farm and the cage to
// take payment. The tests step out of reach by going 8 or 10 units further south.
Vec3 InFrontOf(std::string_view plot) { return SceneObject::Find(plot)->GetTransform()->Position() - Vec3{0, 0, 1.8f}; }

TEST_F(Structures, TheFarmIsPaidInGrowingBatchesAndRemembersTheRest)
{
    Seed("Meat_save_data", "100");
    Start([](Player& player) {
        std::vector<int64_t> batches;
        // Declared after the list, so it is destroyed first, while the list that the callback
        // writes to still exists.
        const Lifetime watching;
        CurrencyManager::Instance->MeatCurrency->CurrencyInAccountUpdated.Subscribe(
            &watching, [&](int64_t before, int64_t after) { batches.push_back(before - after); });
        Teleport(player, InFrontOf("Meat Farm"));
        player.Advance(2);
        player.Screenshot("farm_locked");
        // Each batch doubles the last: 5, 10, 20 and 40 make 75, and the fifth, which would be 80,
        // is cut to the 25 meat left.
        EXPECT_EQ(batches, (std::vector<int64_t>{5, 10, 20, 40, 25}));
        player.Kill();
    });
    Seed("Meat_save_data", "50");
    Start([](Player& player) {
        Teleport(player, InFrontOf("Meat Farm"));
        player.Advance(3);
        // The farm takes only 20 of the 50, so the 100 paid before the kill still count towards a
        // price of 120.
        EXPECT_EQ(Meat(), 30);
        EXPECT_TRUE(player.CanTap("Meat Farm/Interaction/Button"));
        EXPECT_LT(FindComponent<MeatFarm>()->CurrentMeatAmount, 2);
        player.Screenshot("farm");
    });
}

TEST_F(Structures, AVisitStartsAgainAtTheFirstBatchAfterTheFullStay)
{
    Seed("Meat_save_data", "1000");
    Start([](Player& player) {
        std::vector<std::pair<double, int64_t>> batches;
        const Lifetime watching;
        CurrencyManager::Instance->MeatCurrency->CurrencyInAccountUpdated.Subscribe(
            &watching, [&](int64_t before, int64_t after) { batches.emplace_back(Time::Now(), before - after); });
        Teleport(player, InFrontOf("Meat Farm"));
        player.Advance(1.25);
        ASSERT_FALSE(batches.empty());
        Teleport(player, InFrontOf("Meat Farm") - Vec3{0, 0, 8});
        player.Advance(3);
        // What the first visit paid is dropped only after the crab has left, so the list then
        // holds the second visit alone.
        batches.clear();
        const double back = Time::Now();
        Teleport(player, InFrontOf("Meat Farm"));
        ASSERT_TRUE(player.StepUntil([&] { return !batches.empty(); }, 2));
        // Nearly a full second passes before the first batch, and it is 5 again: neither the stay
        // nor the batch size carries over from the visit before.
        EXPECT_GE(batches.front().first - back, 0.95);
        EXPECT_EQ(batches.front().second, 5);
    });
}

TEST_F(Structures, TheInteractionPanelPopsUpInsideAndShrinksAwayOutside)
{
    Seed("SSK_FarmUnlocked", "1");
    Start([](Player& player) {
        const Ref<MeatFarm> farm = FindComponent<MeatFarm>();
        const Ref<Transform> panel = farm->GetTransform()->FindDescendant("Interaction");
        Teleport(player, InFrontOf("Meat Farm"));
        player.Advance(1);
        EXPECT_TRUE(farm->IsInteracting);
        EXPECT_NEAR(panel->LocalScale().x, 1, 0.01);

        Teleport(player, InFrontOf("Meat Farm") - Vec3{0, 0, 8});
        player.Advance(0.1);
        // Leaving starts the shrink but does not end the interaction. After 0.1 seconds the panel
        // is still partly there, and by 0.35 in all it is gone and inactive.
        EXPECT_TRUE(farm->IsInteracting) << "until the shrink ends";
        EXPECT_GT(panel->LocalScale().x, 0.1);
        player.Advance(0.25);
        EXPECT_FALSE(farm->IsInteracting);
        EXPECT_FALSE(panel->GetSceneObject()->IsActiveSelf());

        Teleport(player, InFrontOf("Meat Farm"));
        // Stops at the first step in which the panel is active, so that its scale is read before
        // it has grown.
        EXPECT_TRUE(player.StepUntil([&] { return panel->GetSceneObject()->IsActiveSelf(); }, 1));
        EXPECT_LT(panel->LocalScale().x, 0.3) << "it pops up from nothing";
    });
}

TEST_F(Structures, ADeliveryBotIsNoVisitorButTheCrabIs)
{
    Start([](Player&) {
        const Ref<SceneObject> bot = InstantiateYaml("{name: Probe, prefab: world/bots/bot}");
        EXPECT_TRUE(PlayerTriggerZone::IsBot(*bot->GetComponent<Collider>()));
        const Ref<SceneObject> crab = LevelController::Instance->PlayerEntity->GetSceneObject();
        EXPECT_FALSE(PlayerTriggerZone::IsBot(*crab->GetComponentInChildren<Collider>()));
    });
}

TEST_F(Structures, TheCageCameraTakesOverOnlyWhileTheCrabStandsAtTheCage)
{
    Start([](Player& player) {
        const Ref<VirtualCamera> cage =
            SceneObject::Find("Cage")->GetTransform()->FindDescendant("Cage Camera")->GetComponent<VirtualCamera>();
        const Ref<VirtualCamera> gameplay = CameraController::Instance->GameplayCam();
        Teleport(player, InFrontOf("Cage"));
        player.Advance(1.5);
        // The camera is judged by priority, so the cage's must be above the gameplay camera's here
        // and below it once the crab has walked off.
        EXPECT_GT(cage->Priority(), gameplay->Priority());
        player.Screenshot("cage_camera");
        Teleport(player, InFrontOf("Cage") - Vec3{0, 0, 10});
        player.Advance(1.5);
        EXPECT_GT(gameplay->Priority(), cage->Priority());
    });
}

TEST_F(Structures, TheCageTakesItsSecondCurrencyOnlyOnceTheCrabHasNoneOfTheFirstAndOffersBoth)
{
    Seed("Meat_save_data", "10");
    Seed("Gem_save_data", "5");
    Start([](Player& player) {
        const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        const Ref<Currency> gem = CurrencyManager::Instance->GemCurrency;
        std::vector<std::pair<std::string, int64_t>> batches;
        const Lifetime watching;
        // Both currencies write to one list, which shows the order between them. Each callback
        // keeps its own copy of the reference, as the loop variable is gone when a payment comes
        // in.
        for (const Ref<Currency>& currency : {meat, gem})
            currency->CurrencyInAccountUpdated.Subscribe(&watching, [&, currency](int64_t before, int64_t after) {
                batches.emplace_back(currency->Name(), before - after);
            });
        const auto unlocker = SceneObject::Find("Cage")->GetComponent<StructureUnlockerWithCurrency>();
        Teleport(player, InFrontOf("Cage"));
        player.Advance(2);
        // The meat runs out at the second batch, so the third, already grown to 20, is cut to the 5 gems owed.
        const std::vector<std::pair<std::string, int64_t>> expected{
            {meat->Name(), 5}, {meat->Name(), 5}, {gem->Name(), 5}};
        EXPECT_EQ(batches, expected);
        EXPECT_FALSE(unlocker->IsUnlocked);
        // A currency paid in full is still one that the structure asks for.
        EXPECT_EQ(unlocker->GetCurrenciesInUseForAdOffer(), (std::vector<Ref<Currency>>{meat, gem}));
        EXPECT_TRUE(unlocker->IsCurrentlyActiveForAdOfferCurrency());
        player.Kill();
    });
    Start([](Player&) {
        const auto unlocker = SceneObject::Find("Cage")->GetComponent<StructureUnlockerWithCurrency>();
        std::vector<int64_t> owed;
        for (const auto& [item, amount] : unlocker->NeededCurrencyToUnlockRuntime)
            owed.push_back(amount);
        // The price is 800 meat and 5 gems: 10 meat paid leave 790, and the gems stay in the list
        // at 0 instead of dropping out of it.
        EXPECT_EQ(owed, (std::vector<int64_t>{790, 0}));
    });
}

TEST_F(Structures, TheFarmProducesWhileClosedAndLevelsUp)
{
    Seed("SSK_FarmUnlocked", "1");
    Seed("Meat_save_data", "1000");
    Seed("Gem_save_data", "5");
    // This session only moves the last collection two minutes into the past, so that the next one
    // starts as if the farm had worked that long while closed.
    Start([](Player&) {
        SaveSystem::SetLong("MeatFarm_1_LastCollectionTick", Clock::Now().AddSeconds(-120).ticks);
        SaveSystem::Save();
    });
    Start([](Player& player) {
        Teleport(player, InFrontOf("Meat Farm"));
        player.Tap("Meat Farm/Interaction/Button");
        player.Tap("Farm Screen/Collect");
        player.Advance(2);
        // The farm makes half a meat a second, so 120 seconds give 60 on top of the 1000. The
        // rest, and the tolerance, cover the seconds of play until the tap.
        EXPECT_NEAR(Meat(), 1062, 3);

        const Ref<MeatFarmUpgradeData> data = FindComponent<MeatFarmUpgradeController>()->UpgradeData();
        for (int i = 0; i < 5; ++i)
            data->UpgradeStat(data->GetCurrentCapacity());
        for (int i = 0; i < 5; ++i)
            player.Tap("Farm Screen/Rows/Buy");
        // Five steps made on the data and five bought on the screen add up to 10, so both ways
        // raise the same saved level.
        EXPECT_EQ(SaveSystem::GetInt("MeatFarm_1_Level"), 10);
        player.Screenshot("farm_screen");
        player.Tap("Level Up/Buy");
        EXPECT_EQ(player.Reads("Farm Screen/Progress/Label"), "10/20");
        EXPECT_EQ(FindComponent<MeatFarm>()->BoostedIncome(), 90);
        player.Tap("Farm Screen/Close");
        WaitForControl(player);
    });
}

TEST_F(Structures, TheCageOpensTheOutpostForGoodAndLetsTheShipSail)
{
    // Exactly the price of the cage, so the meat must come down to 0 and nothing may be left
    // owing.
    Seed("Meat_save_data", "800");
    Seed("Gem_save_data", "5");
    Start([](Player& player) {
        Teleport(player, SceneObject::Find("Ship")->GetTransform()->Position());
        EXPECT_FALSE(player.Sees("Ship/Button"));
        player.Screenshot("ship_locked");
        Teleport(player, InFrontOf("Cage"));
        player.Screenshot("cage");
        player.Advance(3);
        EXPECT_EQ(Meat(), 0);
        player.Kill();
    });
    // Tall, where the view is narrower in world units and a button off to one side reaches the edge sooner.
    options.size = Vec2i(540, 1260);
    Start([](Player& player) {
        EXPECT_TRUE(SceneObject::Find("Coralie's Nest")->GetComponent<PlayerBase>()->IsUnlocked);
        Teleport(player, SceneObject::Find("Outpost")->GetTransform()->Position());
        player.Screenshot("outpost");
        Teleport(player, SceneObject::Find("Ship")->GetTransform()->Position());
        player.Tap("Ship/Button");
        // Waits up to a minute, a second at a time, and accepts the download whenever its popup
        // can be tapped. If the ship never sails the loop just ends, and the chapter check below
        // fails.
        for (int i = 0; i < 60 && !ChapterNavigatorShip::HasUsedShip; ++i) {
            player.Advance(1);
            if (player.CanTap("Download Popup/Action"))
                player.Tap("Download Popup/Action");
        }
        player.Advance(1);
        WaitForControl(player);
        EXPECT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        EXPECT_EQ(Audio::TimesPlayed("ship_horn"), 1);
        EXPECT_LT(glm::distance(player.Position(), ChapterNavigatorShip::Instance->DropPosition()->Position()), 1);
        player.Screenshot("landing");
        // Come from the nest, to the west of the ship's ring, its button stood far enough right to go under the
        // right sidebar, which covered its end.
        const Vec3 ship = SceneObject::Find("Ship")->GetTransform()->Position();
        // Two steps are needed: the first puts the crab outside the ring, so that the second
        // brings it in from the west and not from the landing.
        Teleport(player, ship - Vec3(8, 0, 0));
        player.Advance(1);
        Teleport(player, ship - Vec3(2.9f, 0, 0));
        player.Advance(2);
        ASSERT_TRUE(player.Sees("Ship/Button"));
        const Rect button = RectOf(SceneObject::Find("Ship")->GetTransform()->FindDescendant("Button"))->ScreenRect();
        // The sidebars' columns and their badges take nearly a fifth of the width at each side.
        EXPECT_GE(button.x, Screen::Width() * 0.18f);
        // On a screen 540 wide the button has to lie between about 97 and 443.
        EXPECT_LE(button.XMax(), Screen::Width() * 0.82f);
    });
}

TEST_F(Structures, AFarmWithABadClockNeitherLosesNorGainsMeat)
{
    Seed("SSK_FarmUnlocked", "1");
    // One value is no number at all and the other lies as far in the future as a date can. The
    // farm's unlocking is seeded once and serves both sessions.
    for (const std::string& ticks : {std::string("soon"), std::to_string(DateTime::MaxTicks)}) {
        Seed("MeatFarm_1_LastCollectionTick", ticks);
        Start([](Player& player) {
            const float before = FindComponent<MeatFarm>()->CurrentMeatAmount;
            // Allows a stock from 0 to 6, so neither a negative amount nor a huge one passes.
            EXPECT_NEAR(before, 3, 3);
            player.Advance(10);
            // Ten seconds at half a meat a second: the farm must go on producing at its usual rate
            // after the bad value.
            EXPECT_NEAR(FindComponent<MeatFarm>()->CurrentMeatAmount - before, 5, 0.1);
        });
    }
}

TEST_F(Structures, TheCageKeyIsPickedUp)
{
    Start([](Player& player) {
        const Ref<SceneObject> key = SceneObject::Find("Cage Key");
        Teleport(player, key->GetTransform()->Position());
        // Nothing is advanced in between, so the key has to be picked up by the time Teleport
        // returns.
        EXPECT_FALSE(key->IsActiveSelf());
        EXPECT_TRUE(SaveSystem::GetBool("HasCageKeyItem"));
    });
}

} // namespace

TEST_F(Structures, TheFarmsButtonAndStockKeepClearOfTheObjectiveFromTheEdgeOfItsZone)
{
    Seed("SSK_FarmUnlocked", "1");
    Start([](Player& player) {
        // The south edge of the zone puts the farm highest on the screen.
        Teleport(player, SceneObject::Find("Meat Farm")->GetTransform()->Position() - Vec3(0, 0, 3.5f));
        player.Advance(2);
        // The button must really be on screen, or the comparison of rectangles below would prove
        // nothing. The same goes for each piece of the objective, which has to be active.
        ASSERT_TRUE(player.Sees("Meat Farm/Interaction/Button"));
        const Ref<Transform> farm = SceneObject::Find("Meat Farm")->GetTransform();
        const Ref<Transform> quests = SceneObject::Find("Quest List")->GetTransform();
        for (const char* hud : {"Objective", "Banner Button"})
            for (const char* piece : {"Button", "Stock"}) {
                const Ref<Transform> above = quests->FindDescendant(hud);
                ASSERT_TRUE(above && above->IsActiveInHierarchy()) << hud;
                EXPECT_FALSE(RectOf(farm->FindDescendant(piece))->ScreenRect().Overlaps(RectOf(above)->ScreenRect()))
                    << piece << " under " << hud;
            }
    });
}

} // namespace Pelanor
