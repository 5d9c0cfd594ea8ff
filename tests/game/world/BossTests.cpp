/*
 * Plays boss fights from the approach through the intro and the kill to the reward and the paid
 * return of the boss. Bosses are reached through their BossPreyZone and killed with one huge hit
 * each, so the tests are about what a death sets off and not about combat. Several tests use two
 * Start calls, where the first run beats the boss and is cut off with Kill, and the second sees
 * only what was saved. Others cover the tiers read from the save, the place of the offer on screen
 * and the screens that open over one another.
 */
#include "engine/content/Content.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/liveops/raredoubling/RareItemCollectUI.h"
#include "game/objectives/bosses/BossScreens.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/ui/camera/BossFocusController.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/bosses/BossResummonHandler.h"
#include "game/world/bosses/BossResummonManager.h"
#include "game/world/bosses/BossResummonUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using Bosses = GameTest;

// Looks the zone up on every call, so it also works in a second run, where the objects of the
// first are gone. It needs the chapter that contains the King Lobster to be loaded.
Ref<BossPreyZone> Zone() { return SceneObject::Find("King Lobster Zone")->GetComponent<BossPreyZone>(); }

// Hits only the first entity, and at() throws if the zone is empty, so the boss must be present. A
// zone with a pair needs one such hit for each of the two.
void KillTheBoss() { Zone()->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal); }

TEST_F(Bosses, ABeatenBossStaysAwayUntilSummonedAndEachWinOpensATier)
{
    Seed("SSK_BossResummonUnlocked", "1");
    // The older key counts tiers from 1, so 2 stands for index 1. The summon in the second run is
    // therefore for tier 1, not for the lowest.
    Seed("BossResummon_King Lobster Data_HighestUnlockedTier", "2");
    Start([](Player& player) {
        KillTheBoss();
        // Ends the run straight after the kill, so whatever the next Start knows about it must
        // already have been saved.
        player.Kill();
    });
    Start([](Player& player) {
        EXPECT_TRUE(Zone()->Entities().empty());
        const Ref<Currency> tokens = CurrencyManager::Instance->ResummonCurrency;
        tokens->AddToAccount(2);
        // Noted after the two tokens are added, so the check below measures the price alone,
        // whatever the account held before.
        const int64_t before = tokens->CurrencyInAccount();

        Teleport(player, Zone()->GetTransform()->Position() - Vec3{0, 0, 4});
        player.Advance(1);
        player.Screenshot("boss_offer");
        player.Tap("King Lobster Zone/Offer/Button");
        player.Advance(1);
        player.Screenshot("boss_resummon");
        player.Tap("Resummon Screen/Summon");
        ASSERT_TRUE(player.StepUntil([] { return !Zone()->Entities().empty(); }, 2));
        EXPECT_EQ(tokens->CurrencyInAccount(), before - 2);
        // Tier 1 doubles the boss's health, which shows that the highest unlocked tier was the one
        // summoned.
        EXPECT_EQ(Zone()->Entities()[0].As<EnemyEntity>()->RuntimeData.MaxHealth, 2 * Zone()->BossData->m_Health);

        KillTheBoss();
        // Winning at index 1 opens index 2, and the result goes to the newer key. The kill total
        // is also 2, made up of the first run's kill and this one.
        EXPECT_EQ(SaveSystem::GetInt("BossResummon_King Lobster Data_HighestUnlockedTierV2"), 2);
        EXPECT_EQ(SaveSystem::GetInt("SSK_KingLobsterKilled_total"), 2);
    });
}

TEST_F(Bosses, TheHighestTierOnOfferComesFromEitherSaveKeyOrTheDirectSwitch)
{
    Start([](Player&) {
        const Ref<BossResummonHandler> handler =
            SceneObject::Find("King Lobster Zone/Summoning")->GetComponent<BossResummonHandler>();
        constexpr auto Newer = "BossResummon_King Lobster Data_HighestUnlockedTierV2";
        constexpr auto Older = "BossResummon_King Lobster Data_HighestUnlockedTier";
        // A null key stands for one that is missing from the save. That differs from "0", which is
        // present and must not end up below the lowest tier.
        struct Case {
            const char *newer, *older;
            bool direct;
            int highest;
        };
        // The collection holds tiers 0 to 4; the older key counts them from 1.
        for (const Case& c : {Case{nullptr, nullptr, false, 0}, Case{nullptr, nullptr, true, 1},
                              Case{nullptr, "3", false, 2}, Case{nullptr, "0", false, 0}, Case{nullptr, "9", false, 4},
                              Case{"3", "1", false, 3}, Case{"7", nullptr, false, 4}, Case{"2", nullptr, true, 2}}) {
            // The cases share one save, so both keys are removed first; otherwise a value from the
            // case before would decide this one.
            SaveSystem::DeleteKey(Newer);
            SaveSystem::DeleteKey(Older);
            if (c.newer)
                SaveSystem::SetString(Newer, c.newer);
            if (c.older)
                SaveSystem::SetString(Older, c.older);
            // Set before Initialize, so that each pass works out the tier from its own keys and
            // switch. The switch lifts an empty save from 0 to 1 but leaves a stored 2 alone.
            BossResummonManager::Instance->CanSummonHigherTierDirectly = c.direct;
            handler->Initialize(Zone());
            // The older key loses one and the result is held within 0 to 4: "3" gives 2, "0" gives
            // 0 and "9" gives 4. When both keys exist the newer one wins, so "3" beside an older
            // "1" gives 3, and a newer "7" is cut to 4.
            EXPECT_EQ(handler->GetHighestUnlockedTierIndex(), c.highest)
                << (c.newer ? c.newer : "-") << " " << (c.older ? c.older : "-") << " " << c.direct;
            EXPECT_EQ(handler->SelectedTierIndex(), c.highest);
        }
        // Puts the shared manager's switch back once the cases are done.
        BossResummonManager::Instance->CanSummonHigherTierDirectly = false;
    });
}

// Shared by two screen shapes: the derived fixture changes only the window size, and the same walk
// round the zone is then repeated. The check is static so that it can be handed to Start as the
// body of a run.
class OfferPlacement : public Bosses {
protected:
    /// Wherever in the zone the crab stands, the offer floats clear of the HUD: a tap on its middle is the offer's.
    static void ExpectTheOfferInTheClear(Player& player)
    {
        // Four places 4.8 units from the zone's centre, one on each side, since the offer's place
        // on screen may change with where the crab stands.
        for (const Vec3 side : {Vec3{0, 0, -4.8f}, Vec3{0, 0, 4.8f}, Vec3{-4.8f, 0, 0}, Vec3{4.8f, 0, 0}}) {
            Teleport(player, Zone()->GetTransform()->Position() + side);
            // What opens on the first day (the summons' own unlock) has its turn first.
            (void)player.StepUntil([&] { return player.CanTap("King Lobster Zone/Offer/Button"); }, 8);
            Ref<Button> offer;
            for (const Ref<Button>& button : FindComponents<Button>())
                if (button->GetSceneObject()->Path().find("King Lobster Zone/Summoning/Offer") != std::string::npos)
                    offer = button;
            // Without an offer there is nothing to measure, so this leaves the function at once
            // and the remaining sides are not tried. The message gives the side that failed.
            ASSERT_TRUE(offer) << fmt::format("no offer with the crab at {}, {}", side.x, side.z);
            // Sends a ray through the middle of the offer's rectangle and requires the object it
            // meets to belong to the offer. If a HUD element lay over it, that element would be
            // hit instead and named in the message.
            const Ref<SceneObject> hit = Pointer::Raycast(offer->GetRectTransform().ScreenRect().Center());
            EXPECT_TRUE(hit && hit->GetTransform()->IsChildOf(offer->GetTransform())) << fmt::format(
                "with the crab at {}, {}, {} takes the tap", side.x, side.z, hit ? hit->Path() : "nothing");
        }
    }

    void BeatTheLobsterAndWalkRoundItsZone()
    {
        // Two runs are needed: the offer appears only for a beaten boss, and the second run starts
        // with the kill already in the save.
        Seed("SSK_BossResummonUnlocked", "1");
        Start([](Player& player) {
            KillTheBoss();
            player.Kill();
        });
        Start(ExpectTheOfferInTheClear);
    }
};

class OfferPlacementOnATallScreen : public OfferPlacement {
protected:
    // The size is set in the constructor, before the test body calls Start. At 540 by 1260 the
    // window has a ratio of 9 to 21.
    OfferPlacementOnATallScreen() { options.size = Vec2i(540, 1260); }
};

TEST_F(OfferPlacement, TheOfferFloatsClearOfTheHud) { BeatTheLobsterAndWalkRoundItsZone(); }
TEST_F(OfferPlacementOnATallScreen, TheOfferFloatsClearOfTheHud) { BeatTheLobsterAndWalkRoundItsZone(); }

TEST_F(Bosses, NothingHurtsTheCrabWhileTheIntroHoldsItStill)
{
    Start([](Player& player) {
        const Ref<HealthComponent> health = LevelController::Instance->PlayerEntity->Health();
        Teleport(player, Zone()->GetTransform()->Position() - Vec3{0, 0, 4});
        // Coming within reach of the zone starts the intro by itself, and the damage below must
        // land while it is still showing.
        ASSERT_TRUE(player.StepUntil([] { return BossFocusController::Instance->IsShowingBossIntro(); }, 3));
        const int whole = health->Health;
        LevelController::Instance->PlayerEntity->TakeDamage(10, HealthComponent::DamageType::Normal);
        EXPECT_EQ(health->Health, whole);
        player.Tap("Boss Intro/Fight", 8);
        ASSERT_TRUE(player.StepUntil([] { return !BossFocusController::Instance->IsShowingBossIntro(); }, 3));
        // The same ten points of damage are tried again 1.2 seconds after the close-up ends, and
        // this time they must count. That shows the protection ends with the intro and that the
        // hit itself is a valid one.
        player.Advance(1.2);
        LevelController::Instance->PlayerEntity->TakeDamage(10, HealthComponent::DamageType::Normal);
        EXPECT_EQ(health->Health, whole - 10);
    });
}

TEST_F(Bosses, ABossBeatenDuringItsIntroEndsTheCloseUp)
{
    // One before its banner drops, one with the banner up.
    for (const auto& [zoneName, before] : {std::pair{"King Lobster Zone", 0.5}, std::pair{"Snapper Zone", 5.0}}) {
        SCOPED_TRACE(zoneName);
        // Each zone gets a fresh run, so the second intro does not depend on how the first one
        // ended.
        Start([&](Player& player) {
            const Ref<BossPreyZone> zone = SceneObject::Find(zoneName)->GetComponent<BossPreyZone>();
            Teleport(player, zone->GetTransform()->Position() - Vec3{0, 0, 4});
            ASSERT_TRUE(player.StepUntil([] { return BossFocusController::Instance->IsShowingBossIntro(); }, 3));
            // Half a second falls before the banner, five seconds while it is up. The close-up has
            // to end by itself in both cases, as nobody presses the fight button.
            player.Advance(before);
            for (const auto& boss : zone->Entities())
                boss->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
            ASSERT_TRUE(player.StepUntil([] { return !BossFocusController::Instance->IsShowingBossIntro(); }, 3));
            player.Advance(1);
            // The flag alone is not enough: the banner must be hidden and the zone's own camera
            // switched off as well.
            EXPECT_FALSE(BossIntroUI::Instance->IsVisible());
            EXPECT_FALSE(zone->BossIntroCamera()->GetSceneObject()->IsActiveSelf());
            player.Screenshot(fmt::format("boss_beaten_in_intro_{}", before));
        });
    }
}

TEST_F(Bosses, APairCountsOneKillAndItsFirstFindSurvivesAQuit)
{
    // Loads the item on each call because it is asked for in two separate runs, and a reference
    // taken in the first would not do for the second.
    const auto bottle = [] { return Assets::Load<MainQuestItem>("Bottle5"); };
    Start([&](Player& player) {
        // Far from the road, so that nothing else meets them; the find is saved as dropped before the kill is.
        Content::AddFile("t/TwinsKilled.yaml", "asset: SaveSystemBoolKey");
        const Ref<BossPreyZone> twins =
            InstantiateYaml(
                "{prefab: world/bosses/boss_zone, position: [0, 0, 300], BossPreyZone: {m_SaveSystemBoolKey: "
                "t/TwinsKilled, m_FirstTimeKillRewardItem: !asset Bottle5, m_TimedObjectPoolKey: Giant Pool, "
                "m_TimedObjectCount: 2}}")
                ->GetComponent<BossPreyZone>();
        player.Step(2);
        // The count of 2 in the YAML makes this zone a pair, and everything below depends on both
        // being there.
        ASSERT_EQ(twins->Entities().size(), 2u);
        twins->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        // With one of the two still alive, the boss does not count as beaten and nothing has
        // dropped.
        EXPECT_FALSE(twins->HasBossBeenKilled());
        EXPECT_EQ(bottle()->CurrentStatus(), MainQuestItem::Status::None);
        // Index 0 again, because a dead entity leaves the list and the survivor moves up to the
        // front.
        twins->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        EXPECT_TRUE(twins->HasBossBeenKilled());
        // The pair adds one to the total, not two. The save key is made from the last part of the
        // asset's name, so t/TwinsKilled becomes SSK_TwinsKilled.
        EXPECT_EQ(SaveSystem::GetInt("SSK_TwinsKilled_total"), 1);
        EXPECT_EQ(bottle()->CurrentStatus(), MainQuestItem::Status::Dropped);
        // Gone before its panel is collected.
        player.Kill();
    });
    // The next load hands it back.
    Start([&](Player&) { EXPECT_NE(bottle()->CurrentStatus(), MainQuestItem::Status::None); });
}

TEST_F(Bosses, TheCrownsSerpentPairFallsAsOneBossAndGivesUpItsBottle)
{
    const auto bottle = [] { return Assets::Load<MainQuestItem>("Sun Crown Bottle"); };
    Seed("SSK_BossResummonUnlocked", "1");
    // A crab grown enough for the crown, so that the kill raises no level-up screen over the panel.
    Seed("Experience_save_data", "5000000");
    Start([&](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        // Health far beyond the normal keeps the crab alive beside two live serpents during the
        // waits and screenshots.
        LevelController::Instance->PlayerEntity->Health()->SetHealth(1'000'000);
        const Ref<BossPreyZone> serpents = SceneObject::Find("Magma Serpents Zone")->GetComponent<BossPreyZone>();
        ASSERT_EQ(serpents->Entities().size(), 2u);
        EXPECT_EQ(serpents->BossData->m_EnemyName, "Magma Serpent");
        EXPECT_FALSE(serpents->BossIntroCamera()->GetSceneObject()->IsActiveSelf());
        int entered = 0, left = 0, emptied = 0;
        // Declared after the counters, so it is destroyed before them. The handlers tied to it
        // hold references to those counters, and this order must be kept.
        const Lifetime watching;
        serpents->OnBossAreaEnterEvent.Subscribe(&watching, [&] { ++entered; });
        serpents->OnBossAreaExitEvent.Subscribe(&watching, [&] { ++left; });
        serpents->AllEntitiesDeathEvent.Subscribe(&watching, [&] { ++emptied; });

        Teleport(player, serpents->GetTransform()->Position() + Vec3{0, 0, -3});
        ASSERT_TRUE(player.StepUntil([] { return BossFocusController::Instance->IsShowingBossIntro(); }, 2));
        EXPECT_EQ(entered, 1);
        player.Advance(1.5);
        player.Screenshot("magma_serpents_introduction");
        // Calls the button's handler directly instead of tapping it, so the test does not depend
        // on when the banner has finished dropping.
        BossFocusController::Instance->OnFightButtonPressed();
        ASSERT_TRUE(player.StepUntil([] { return !BossFocusController::Instance->IsShowingBossIntro(); }, 3));
        player.Advance(1);
        player.Screenshot("magma_serpents");

        // The first death must leave both the flag and the total untouched; the second sets the
        // flag and drops the bottle.
        serpents->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        EXPECT_FALSE(serpents->HasBossBeenKilled());
        EXPECT_EQ(SaveSystem::GetInt("SSK_MagmaSerpentsKilled_total"), 0);
        serpents->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        EXPECT_TRUE(SaveSystem::GetBool("SSK_MagmaSerpentsKilled"));
        EXPECT_EQ(bottle()->CurrentStatus(), MainQuestItem::Status::Dropped);
        player.Advance(3);
        player.Screenshot("magma_serpents_bottle");
        // The event comes once, when the last of the pair is dead, and not once for each death.
        EXPECT_EQ(emptied, 1);
        EXPECT_EQ(SaveSystem::GetInt("SSK_MagmaSerpentsKilled_total"), 1);
        EXPECT_NE(bottle()->CurrentStatus(), MainQuestItem::Status::None);
        player.Tap("Collect");
        player.Advance(2);
        // On the crab's back, the bottle has the camera show where it goes, the landing's map boat, and come back.
        ASSERT_TRUE(player.StepUntil([] { return FocusObjectController::Instance->IsFocusing(); }, 3));
        ASSERT_TRUE(player.StepUntil([] { return !FocusObjectController::Instance->IsFocusing(); }, 6));
        player.Advance(1);

        // Beaten, the pair can be called back from its volume, and comes back whole.
        EXPECT_TRUE(serpents->CanOfferReSummon());
        const Ref<Currency> tokens = CurrencyManager::Instance->ResummonCurrency;
        tokens->AddToAccount(5);
        // The crab goes out to 8 units and then back in to 2, so that it enters the volume anew;
        // it was already close to the centre when the pair died.
        Teleport(player, serpents->GetTransform()->Position() + Vec3{0, 0, 8});
        player.Advance(0.5);
        Teleport(player, serpents->GetTransform()->Position() + Vec3{0, 0, -2});
        player.Advance(1);
        player.Screenshot("magma_serpents_offer");
        player.Tap("Magma Serpents Zone/Offer/Button");
        player.Advance(1);
        player.Screenshot("magma_serpents_resummon");
        player.Tap("Resummon Screen/Summon");
        // The pair must come back complete, so the wait is for two entities and not merely for a
        // zone that is no longer empty.
        ASSERT_TRUE(player.StepUntil([&] { return serpents->Entities().size() == 2; }, 2));
        for (int i = 0; i < 2; ++i)
            serpents->Entities().at(0)->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        // The second win over the pair again adds only one. No tier was seeded in this test, so
        // the summoned fight was at index 0 and winning it opens index 1.
        EXPECT_EQ(SaveSystem::GetInt("SSK_MagmaSerpentsKilled_total"), 2);
        EXPECT_EQ(SaveSystem::GetInt("BossResummon_Magma Serpent Data_HighestUnlockedTierV2"), 1);

        // The way out is the road to the east.
        Teleport(player, SceneObject::Find("Magma Serpents Zone/Outro")->GetTransform()->Position());
        player.Advance(0.5);
        // Only the way out through the outro counts as leaving. The earlier jump to 8 units from
        // the centre raised no exit event, otherwise this would be 2.
        EXPECT_EQ(left, 1);
    });
}

TEST_F(Bosses, AFindShownOverTheSummonScreenClosesAloneAndTheScreenStaysOpen)
{
    Seed("SSK_BossResummonUnlocked", "1");
    Start([](Player& player) {
        KillTheBoss();
        player.Kill();
    });
    Start([](Player& player) {
        // Enough tokens for a summon are in the account, so a tap that slipped through to the
        // screen below could really bring the boss back.
        CurrencyManager::Instance->ResummonCurrency->AddToAccount(2);
        Teleport(player, Zone()->GetTransform()->Position() - Vec3{0, 0, 4});
        player.Advance(1);
        player.Tap("King Lobster Zone/Offer/Button");
        player.Advance(1);
        ASSERT_TRUE(BossResummonUI::Instance->IsVisible());

        const auto meat = std::make_shared<CurrencyRewardData>(CurrencyManager::Instance->MeatCurrency, 30);
        // Opens the find on top of the summon screen, which must be visible already for the test
        // to mean anything.
        RareItemCollectUI::Instance->InitAndShow(meat, "World Drop");
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Rare Item/Continue"); }, 4));
        player.Advance(1);
        player.Screenshot("boss_resummon_under_find");
        player.Tap("Rare Item/Continue");
        // Leaves time for the find to close, and for a stray summon or intro to show itself if the
        // tap had reached further than it should.
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Rare Item/Continue"));
        EXPECT_TRUE(BossResummonUI::Instance->IsVisible()) << "the find's tap is the find's alone";
        EXPECT_FALSE(BossFocusController::Instance->IsShowingBossIntro());
        // The empty zone shows that no boss was summoned by the tap that closed the find.
        EXPECT_TRUE(Zone()->Entities().empty());
    });
}

} // namespace

} // namespace Pelanor
