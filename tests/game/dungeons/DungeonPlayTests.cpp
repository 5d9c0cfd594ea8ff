/*
 * Plays dungeons from start to finish through the real UI: finding a gate, using the hub map,
 * running, clearing, failing, leaving and sweeping. A test seeds save keys, then calls Start with
 * a script that taps buttons by name and steps the game, and checks the outcome in screen texts,
 * currencies and the save. DungeonManager holds the current run, which the scripts reach through
 * Dungeons() to kill enemies or push the clock. Entering loads a scene, so scripts call AwaitRun
 * before acting in a run and GoHome before checking the world outside.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/ads/DailyAdsHandler.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "tests/analytics/Recorded.h"
#include "tests/support/GameTest.h"
#include "tests/support/WorldLabelProbe.h"

namespace Pelanor {
namespace {

DungeonManager& Dungeons() { return *DungeonManager::Instance; }
Ref<DungeonLevel> Grotto() { return Assets::Load<DungeonLevel>("Glowcap Grotto"); }
int64_t Tickets() { return CurrencyManager::Instance->DungeonTicketCurrency->CurrencyInAccount(); }
int64_t Meat() { return CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(); }

class DungeonVisit : public GameTest {
protected:
    // Puts the save in the state after one clear of the first tier, with the hub and its button
    // unlocked. Tiers are stored from zero, so "0" means the first tier is cleared and the second
    // is open. Tests call it before Start so that the game loads these values.
    void SeedFirstClear()
    {
        for (const char* key : {"Dungeon_HubUnlocked", "Dungeon_Glowcap Grotto_Discovered", "SSK_DungeonButtonUnlock"})
            Seed(key, "1");
        Seed("Dungeon_Glowcap Grotto_HighestClearedTier", "0");
    }

    // Waits until a run exists and its clock is going, then until the player can be steered. The
    // run is tested for null first because the wait begins before there is one. A failed
    // ASSERT_TRUE leaves only this helper, and the calling script goes on.
    static void AwaitRun(Player& player)
    {
        ASSERT_TRUE(
            player.StepUntil([] { return Dungeons().CurrentRun() && Dungeons().CurrentRun()->IsClockRunning(); }));
        WaitForControl(player);
    }

    // Leaves through the hub's back button. Being out of the dungeon is not enough: the wait also
    // lasts until the manager would accept another switch, so that checks made afterwards do not
    // run in the middle of one.
    static void GoHome(Player& player)
    {
        player.Tap("Dungeon Hub/Button_Back", 6);
        ASSERT_TRUE(player.StepUntil([] { return !LevelManager::Instance->IsInDungeon() && Dungeons().CanSwitch(); }));
    }
};

TEST_F(DungeonVisit, ACreaturesWordFadesUnderTheRunsNameAndClock)
{
    SeedFirstClear();
    Start([](Player& player) {
        Teleport(player, {9, 0, 55});
        player.Advance(1);
        player.Tap("Glowcap Grotto Gate/Button");
        player.Advance(1.2);
        player.Tap("Enter Button");
        AwaitRun(player);
        WorldLabelProbe label("Easy");
        const Ref<Transform> hud = SceneObject::Find("Run HUD")->GetTransform();
        for (const char* piece : {"Clock", "Dungeon Name"}) {
            // On its left part, clear of the HUD's other pieces near the middle of the top.
            const Rect box = RectOf(hud->FindDescendant(piece))->ScreenRect();
            // The point lies 30 percent in from the left edge at mid-height: on a box 200 wide
            // starting at x 100, that is x 160.
            label.ExpectHiddenUnderThenBack(player, {box.x + box.width * 0.3f, box.Center().y}, piece);
        }
    });
}

// Nothing is seeded here, so discovery, the first clear and the hub button must all come from
// play. Standing near the gate is what marks the dungeon as discovered.
TEST_F(DungeonVisit, IsFoundEnteredClearedAndPaidThreefold)
{
    Start([](Player& player) {
        Teleport(player, {9, 0, 55});
        player.Advance(1);
        EXPECT_TRUE(SaveSystem::GetBool("Dungeon_Glowcap Grotto_Discovered"));
        player.Screenshot("dungeon_gate");
        player.Tap("Glowcap Grotto Gate/Button");
        player.Advance(1.2);
        player.Screenshot("dungeon_hub");
        player.Tap("Enter Button");
        AwaitRun(player);
        // The limit is three minutes. The clock is already running when AwaitRun returns, so one
        // second may have gone.
        EXPECT_THAT(player.Reads("Run HUD/Countdown"), testing::AnyOf("03:00", "02:59"));
        // The event counts tiers from one, while the save keys checked further down count the same
        // tier as zero.
        EXPECT_THAT(EventNames(Services::DesignEvents::Backend),
                    testing::Contains(testing::StartsWith("dungeon:Glowcap Grotto:1:started:")));

        // Walking forward from z 9 has to be stopped before z 11, since no enemy has been killed
        // yet.
        Teleport(player, {0, 0, 9});
        player.Steer({0, 1}, 0.8);
        player.Screenshot("dungeon_door");
        EXPECT_LT(player.Position().z, 11);
        // Holding the run itself lets its final state be read after it has ended.
        const DungeonRunPtr run = Dungeons().CurrentRun();
        bool sawMarker = false;
        // Each round kills whatever is alive and walks on for a second. The 90 rounds only bound
        // the loop, so a run that never ends fails at the state check instead of hanging.
        for (int second = 0; second < 90 && run->IsInRun(); ++second) {
            Dungeons().KillAllDungeonEnemies();
            // The sideways part steers back to the middle line: at x 4 it is -0.5, at x -4 it is
            // 0.5.
            player.Steer({-player.Position().x / 8, 1}, 1);
            if (second == 4)
                player.Screenshot("dungeon_waves");
            // Markers are visible only for a while, so both are looked for in every round until
            // one has been seen.
            if (!sawMarker && (player.Sees("Spawn Marker - 0/Cone") || player.Sees("Spawn Marker - 1/Cone"))) {
                sawMarker = true;
                player.Screenshot("dungeon_markers");
            }
        }
        ASSERT_EQ(run->State(), DungeonRunState::Cleared);
        EXPECT_TRUE(sawMarker);

        // Read before the reward is collected, so that the later difference is the payout alone.
        const int64_t meat = Meat();
        player.Advance(2.2);
        player.Screenshot("dungeon_cleared");
        EXPECT_EQ(Audio::TimesPlayed("victory"), 1);
        EXPECT_EQ(player.Reads("Bonus Count"), "3/3");
        EXPECT_EQ(player.Reads("Cleared Screen/Title"), "Cleared!");
        // The bonus button is offered once while it stays available, not on every frame it shows.
        EXPECT_EQ(std::ranges::count_if(EventNames(Services::DesignEvents::Backend),
                                        [](const std::string& name) {
                                            return name.starts_with("RV_Ad:RV_DUNGEON_CLEAR_BONUS:Suggested");
                                        }),
                  1);
        player.Tap("Cleared Screen/Bonus");
        player.Tap("Reward Panel/Collect", 15);
        GoHome(player);
        // The bonus triples the reward: one sweep of this tier pays 300, and three times that is
        // 900.
        EXPECT_EQ(Meat(), meat + 900);
        EXPECT_EQ(Tickets(), 3);
        // The bonus button used one of the three ads for the day.
        EXPECT_EQ(Dungeons().ClearAdBonusDailyAds().RemainingAds(), 2);
        EXPECT_EQ(SaveSystem::GetInt("Dungeon_Glowcap Grotto_HighestClearedTier", -1), 0);
        EXPECT_EQ(SaveSystem::GetInt("Dungeon_Glowcap Grotto_Tier0_ClearCount"), 1);
        // Coming home puts the player back near the gate, not at the usual start.
        EXPECT_NEAR(player.Position().z, 52.4, 1);
        EXPECT_TRUE(player.StepUntil([&] { return player.CanTap("Dungeon Button"); }));
    });
}

TEST_F(DungeonVisit, TheHudButtonOpensTheMapOfTheChapterBeingPlayedAndAnEmptyMapSaysSo)
{
    SeedFirstClear();
    // Two chapters are unlocked and the current one is stored from zero, so "1" is shown as
    // "Chapter 2".
    Seed("SSK_TotalUnlockedChapters", "2");
    Seed("CurrentChapterKey", "1");
    Start([](Player& player) {
        player.Tap("Dungeon Button");
        player.Advance(1.5);
        EXPECT_EQ(player.Reads("Chapter Stepper/Plate/Value"), "Chapter 2");
        // Nothing is found across the sea yet: the map says how a dungeon gets onto it.
        EXPECT_TRUE(player.Sees("Empty Hint"));
        // After a look at the coast's map, the next opening is back on the chapter being played.
        player.Tap("Chapter Stepper/Left");
        player.Advance(1);
        EXPECT_EQ(player.Reads("Chapter Stepper/Plate/Value"), "Chapter 1");
        EXPECT_FALSE(player.Sees("Empty Hint"));
        player.Tap("Dungeon Hub/Button_Back", 3);
        player.Advance(1);
        player.Tap("Dungeon Button");
        player.Advance(1.5);
        EXPECT_EQ(player.Reads("Chapter Stepper/Plate/Value"), "Chapter 2");
    });
}

TEST_F(DungeonVisit, WithTodaysBonusAdsUsedUpTheBonusButtonOnlyExplains)
{
    SeedFirstClear();
    Start([](Player& player) {
        DailyAdsHandler& bonusAds = Dungeons().ClearAdBonusDailyAds();
        // TryConsumeAd does the work in the condition, and the loop ends at the first refusal with
        // no ads left.
        while (bonusAds.TryConsumeAd()) {
        }
        player.Tap("Dungeon Button");
        player.Tap("Enter Button");
        AwaitRun(player);
        const DungeonRunPtr run = Dungeons().CurrentRun();
        for (int second = 0; second < 90 && run->IsInRun(); ++second) {
            Dungeons().KillAllDungeonEnemies();
            player.Steer({-player.Position().x / 8, 1}, 1);
        }
        ASSERT_EQ(run->State(), DungeonRunState::Cleared);
        player.Advance(2.2);
        EXPECT_EQ(player.Reads("Bonus Count"), "0/3");
        EXPECT_TRUE(player.Sees("Bonus Timer"));
        // Still pressable, so that the press can say why nothing comes of it.
        player.Tap("Cleared Screen/Bonus");
        EXPECT_TRUE(player.StepUntil([&] { return player.Reads("Slots").starts_with("No bonus left today."); }, 2));
        // A refused bonus must not use up the reward. The plain claim has to stay open, and only
        // that one marks the run as claimed.
        EXPECT_FALSE(run->IsRewardClaimed());
        EXPECT_TRUE(player.CanTap("Cleared Screen/Claim"));
        player.Tap("Cleared Screen/Claim");
        player.Tap("Reward Panel/Collect", 15);
        EXPECT_TRUE(run->IsRewardClaimed());
    });
}

TEST_F(DungeonVisit, SweepsCostTicketsAndStopAtTheWindowsLimit)
{
    SeedFirstClear();
    Start([](Player& player) {
        // The hub opens on the second tier, the first one not yet cleared, so this sweep must be
        // refused without taking a ticket.
        player.Tap("Dungeon Button");
        player.Tap("Sweep Button");
        EXPECT_EQ(Tickets(), 3) << "the second tier is not cleared yet";
        player.Step(6);
        EXPECT_EQ(player.Reads("Button Notice"), "Clear this tier before you sweep it.");
        EXPECT_THAT(player.Reads("Ticket Balance/Amount"), testing::HasSubstr("3"));
        player.Screenshot("dungeon_sweep_refused");
        // One step left selects the first tier, which is cleared and can be swept.
        player.Tap("Tier Stepper/Left");
        player.Advance(1);
        for (int sweep = 0; sweep < 2; ++sweep) {
            player.Tap("Sweep Button", 5);
            player.Tap("Reward Panel/Collect", 6);
        }
        player.Advance(2);
        // Two sweeps fill the limit of the window, and it counts for entering as well as sweeping.
        // A ticket is still left, so the refusal is about clears, not tickets.
        for (const char* button : {"Sweep Button", "Enter Button"}) {
            player.Tap(button, 5);
            player.Step(6);
            // The window lasts twelve hours and only moments have passed. Matching just "11:5"
            // accepts any time from 11:50 to 11:59, so the exact number of frames does not matter.
            EXPECT_THAT(player.Reads("Button Notice"), testing::HasSubstr("No clears left. More in 11:5")) << button;
            player.Advance(2);
        }
        // Three tickets less two sweeps leaves one, and two rewards of 300 make 600. The refused
        // taps changed neither.
        EXPECT_EQ(Tickets(), 1);
        EXPECT_EQ(Meat(), 600);
        EXPECT_FALSE(Dungeons().CurrentRun());
        EXPECT_THAT(player.Reads("Reset Timer"), testing::HasSubstr("11:5"));

        // Twelve hours, given in ticks, end the window and take its timer off the screen.
        Dungeons().FastForwardClearLimit(12 * TimeSpan::TicksPerHour);
        EXPECT_FALSE(player.Sees("Reset Timer"));
        // Spending the last ticket leaves clears but no tickets, so Enter must offer a top-up and
        // start no run.
        CurrencyManager::Instance->DungeonTicketCurrency->DeductFromAccount(1);
        player.Tap("Enter Button", 5);
        EXPECT_TRUE(player.StepUntil([&] { return player.Sees("Top-up"); }, 3));
        player.Screenshot("dungeon_top_up");
        EXPECT_FALSE(Dungeons().CurrentRun());
    });
}

// Its cost line is white while the button would do what it says; the button itself always takes the tap.
bool LooksOpen(const char* button)
{
    const Ref<SceneObject> found = SceneObject::Find(std::string("Detail Panel/Buttons/") + button);
    // The button's own state is only checked here. What is returned depends on the colour of the
    // price alone.
    EXPECT_TRUE(found->GetComponent<Button>()->IsInteractable()) << button;
    return SceneObject::Find(std::string("Detail Panel/Buttons/") + button + "/Cost/Price")
               ->GetComponent<Text>()
               ->GetColor() == Color::White;
}

TEST_F(DungeonVisit, ATiersCostLinesWarnUntilItIsOpenAndItsButtonsStillSayWhy)
{
    SeedFirstClear();
    Start([](Player& player) {
        player.Tap("Dungeon Button");
        player.Advance(1.5);
        struct Step {
            const char* tap;
            bool enterOpen, sweepOpen;
        };
        // It opens on the second tier: cleared the first, so it can be entered but not swept.
        for (const Step& step : {Step{nullptr, true, false}, Step{"Right", false, false}, Step{"Left", true, false},
                                 Step{"Left", true, true}, Step{"Right", true, false}}) {
            // The first entry has no tap: it checks the tier the hub chose by itself.
            if (step.tap) {
                player.Tap(std::string("Tier Stepper/") + step.tap);
                player.Advance(1);
            }
            const std::string tier = player.Reads("Tier Stepper/Value");
            EXPECT_EQ(LooksOpen("Enter Button"), step.enterOpen) << tier;
            EXPECT_EQ(LooksOpen("Sweep Button"), step.sweepOpen) << tier;
        }
        player.Tap("Tier Stepper/Right");
        player.Advance(1);
        // The locked tier's button still takes the tap, which must lead to an explanation and not
        // to a run.
        player.Tap("Enter Button");
        player.Step(6);
        EXPECT_EQ(player.Reads("Button Notice"), "This tier is still locked.");
        player.Advance(1);
        EXPECT_FALSE(Dungeons().CurrentRun());
    });
}

TEST_F(DungeonVisit, ADungeonThatIsOnlyFoundCannotBeEnteredFromTheMap)
{
    SeedFirstClear();
    // Discovered but without a cleared tier, which is the state in which the map shows a dungeon
    // and sends the player to its gate.
    Seed("Dungeon_Smugglers Hold_Discovered", "1");
    Start([](Player& player) {
        player.Tap("Dungeon Button");
        player.Advance(0.5);
        player.Screenshot("dungeon_hub_entry");
        player.Advance(1);
        EXPECT_EQ(player.Reads("Area Name Text"), "Glowcap Grotto");
        player.Drag("Marker 2", {-60, 40});
        player.Tap("Marker 5");
        player.Advance(1);
        player.Screenshot("dungeon_hub_found");
        EXPECT_EQ(player.Reads("Detail Panel/Message"), "Enter it at its gate in area 5.");
        EXPECT_FALSE(LooksOpen("Enter Button"));
        // One dot for each of its tiers, grown from the first; only the chosen one is lit.
        std::vector<bool> lit;
        // Inactive dots are skipped, so the length of the list checks the number of tiers, six
        // here, along with which dot is lit.
        for (const Ref<Transform>& dot : SceneObject::Find("Detail Panel/Dots")->GetTransform()->Children())
            if (dot->GetSceneObject()->IsActiveSelf())
                lit.push_back(dot->Find("Lit")->GetComponent<Image>()->IsEnabled());
        EXPECT_EQ(lit, (std::vector<bool>{true, false, false, false, false, false}));
        player.Tap("Enter Button");
        player.Advance(1);
        EXPECT_FALSE(Dungeons().CurrentRun());
    });
}

TEST_F(DungeonVisit, ATierSlideCutShortByAnotherDungeonLeavesTheCardAtRest)
{
    SeedFirstClear();
    Seed("Dungeon_Smugglers Hold_Discovered", "1");
    Start([](Player& player) {
        player.Tap("Dungeon Button");
        player.Advance(1.5);
        // Position and scale are compared together, because a tween that is cut off could leave
        // either of them part of the way.
        struct Pose {
            Vec2 position;
            Vec3 scale;
        };
        const auto poseOf = [](const char* name) {
            const Ref<RectTransform> part = RectOf(SceneObject::Find(name));
            return Pose{part->AnchoredPosition(), part->LocalScale()};
        };
        const char* const parts[] = {"Detail Panel/Tier Slot", "Area Name Text", "Enter Button"};
        std::vector<Pose> rest;
        // The resting poses are taken after the hub has had 1.5 seconds to settle. Taken earlier,
        // they could record its opening movement.
        for (const char* name : parts)
            rest.push_back(poseOf(name));
        // The creature never stands still, so it is kept apart from the parts that must return to
        // an exact pose.
        const Vec2 creature = poseOf("Detail Panel/Creature").position;

        // After 0.05 seconds the slide is under way but not over. The check that the slot has
        // moved matters: without it the test could pass with no slide to interrupt.
        player.Tap("Tier Stepper/Right");
        player.Advance(0.05);
        EXPECT_NE(poseOf(parts[0]).position, rest[0].position) << "the tier picture is sliding out";
        player.Tap("Marker 5");
        player.Advance(1.5);
        ASSERT_EQ(player.Reads("Area Name Text"), "Smugglers’ Hold");
        for (size_t i = 0; i < std::size(parts); ++i) {
            EXPECT_LT(Math::Distance(poseOf(parts[i]).position, rest[i].position), 1e-3f) << parts[i];
            EXPECT_LT(Math::Distance(poseOf(parts[i]).scale, rest[i].scale), 1e-4f) << parts[i];
        }
        // The slide must not leave the tier picture partly faded either.
        EXPECT_NEAR(SceneObject::Find("Detail Panel/Tier Slot")->GetComponent<CanvasGroup>()->Alpha(), 1, 1e-4f);
        // The creature breathes about its home again.
        EXPECT_NEAR(poseOf("Detail Panel/Creature").position.x, creature.x, 1e-3f);
        // The breathing moves it up and down, so the height may be from 0.01 below the first
        // sample to 6.01 above it, while x has to match closely.
        EXPECT_NEAR(poseOf("Detail Panel/Creature").position.y, creature.y + 3, 3.01f);
        EXPECT_TRUE(SceneObject::Find("Tier Stepper")->GetComponent<CanvasGroup>()->Interactable)
            << "tier input is back on";
    });
}

TEST_F(DungeonVisit, TimeUpCostsOneTicketAndLeavingNone)
{
    SeedFirstClear();
    Start([](Player& player) {
        player.Tap("Dungeon Button");
        player.Tap("Enter Button");
        AwaitRun(player);
        // Kills at the start give the run some earnings, which the failed screen must still pay
        // out.
        Dungeons().KillAllDungeonEnemies();
        // Partial seconds round up, and the warning starts at ten whole seconds, not above them.
        const Ref<Text> countdown = SceneObject::Find("Clock/Countdown")->GetComponent<Text>();
        const float limit = Dungeons().CurrentRun()->TimeLimitSeconds;
        // With 10.2 seconds left the clock shows 11 and stays white; with 9.6 it shows 10 and
        // warns. The times go downwards because the clock can only be moved forward.
        for (const auto& [left, text, warns] :
             {std::tuple{75.f, "01:15", false}, {10.2f, "00:11", false}, {9.6f, "00:10", true}}) {
            // TickClock takes a step, not a target. For 75 seconds left of 180 the target is 105
            // elapsed, so the seconds already elapsed are taken off.
            Dungeons().CurrentRun()->TickClock(limit - left - Dungeons().CurrentRun()->ElapsedSeconds());
            player.Step();
            EXPECT_EQ(player.Reads("Run HUD/Countdown"), text) << left;
            EXPECT_EQ(countdown->GetColor() != Color::White, warns) << left;
        }
        // 171 of 180 seconds leave 9. After another 0.2 seconds 8.8 remain, which rounds up to 9
        // again.
        Dungeons().CurrentRun()->TickClock(171 - Dungeons().CurrentRun()->ElapsedSeconds());
        player.Advance(0.2);
        EXPECT_EQ(player.Reads("Run HUD/Countdown"), "00:09");
        player.Screenshot("dungeon_time_warning");
        // One second is left, and advancing 1.2 lets the clock run out by itself.
        Dungeons().CurrentRun()->TickClock(179 - Dungeons().CurrentRun()->ElapsedSeconds());
        player.Advance(1.2);
        // Running out of time took one of the three tickets.
        EXPECT_EQ(Tickets(), 2);
        // The ended run is still the current one here, so its earnings can be read before the next
        // run replaces it.
        const int64_t earned = Dungeons().CurrentRun()->EarnedRegular();
        EXPECT_GT(earned, 0);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Failed Screen/Claim"); }, 4));
        EXPECT_EQ(player.Reads("Failed Screen/Title"), "Run Over");
        player.Screenshot("dungeon_failed");
        player.Tap("Failed Screen/Claim");
        EXPECT_EQ(Audio::TimesPlayed("defeat"), 1);
        player.Tap("Reward Panel/Collect", 6);

        // Straight into the next run, from the hub over the last.
        player.Tap("Enter Button", 6);
        player.Advance(1);
        AwaitRun(player);
        // The kills of the failed run must not carry over.
        EXPECT_EQ(Dungeons().CurrentRun()->KilledEnemies(), 0);
        player.Tap("Run Pause");
        EXPECT_EQ(Time::Scale(), 0);
        for (const auto& [label, text] : {std::pair{"Run Pause Screen/Title", "Paused"},
                                          {"Run Pause Screen/Leave", "Leave"},
                                          {"Run Pause Screen/Continue", "Continue"}})
            EXPECT_EQ(player.Reads(label), text);
        player.Tap("Run Pause Screen/Leave");
        GoHome(player);
        // Still two: the second run was left and cost nothing. The meat below is likewise only
        // what the first run earned.
        EXPECT_EQ(Tickets(), 2);
        EXPECT_EQ(Meat(), earned);
        // Neither failing nor leaving may raise the highest cleared tier.
        EXPECT_EQ(Dungeons().GetHighestClearedTier(Grotto()), 0);
    });
}

TEST_F(DungeonVisit, AKillInTheOldSceneDoesNotCountForTheNextRun)
{
    SeedFirstClear();
    Start([](Player& player) {
        // The large health bonus keeps the player alive while enemies are left standing, so the
        // run ends by the clock and a live enemy remains.
        Assets::Load<UpgradableStatSo>("Player Health")->AddExtraAddition(1e6);
        player.Tap("Dungeon Button");
        player.Tap("Enter Button");
        AwaitRun(player);
        ASSERT_TRUE(player.StepUntil([] { return !EnemyMonitor::Instance->AliveEnemies.empty(); }, 5));
        // Taken while the first run is going, so it belongs to that run's scene.
        const Ref<EnemyEntity> straggler = EnemyMonitor::Instance->AliveEnemies.front();
        const DungeonRunPtr first = Dungeons().CurrentRun();
        first->TickClock(179 - first->ElapsedSeconds());
        player.Advance(1.2);
        ASSERT_FALSE(first->IsInRun());
        // Nothing was earned, so the hub follows at once.
        player.Tap("Failed Screen/Claim", 4);

        // The next run begins while the last one's scene, and the straggler in it, are still loaded.
        player.Tap("Enter Button", 6);
        // The test needs the short time in which the new run exists but the old scene is not yet
        // gone, so it waits for the run to change and not for its clock.
        ASSERT_TRUE(player.StepUntil([&] { return Dungeons().CurrentRun() != first; }, 3));
        const DungeonRunPtr second = Dungeons().CurrentRun();
        ASSERT_TRUE(second);
        // The enemy must still be loaded, active and alive. Otherwise no kill would happen and the
        // zeros checked below would prove nothing.
        ASSERT_TRUE(straggler && straggler->IsActiveAndEnabled() && !straggler->IsDead);
        // Damage over time, say, that finishes it off.
        straggler->TakeDamage(straggler->m_Health->Health, HealthComponent::DamageType::Normal);
        ASSERT_TRUE(straggler->IsDead);
        EXPECT_EQ(second->KilledEnemies(), 0);
        EXPECT_EQ(second->EarnedRegular() + second->EarnedPrimary(), 0);
        // Checked again once the second run is under way, in case the old kill is counted late.
        AwaitRun(player);
        EXPECT_EQ(Dungeons().CurrentRun()->KilledEnemies(), 0);
    });
}

// Kills everything and walks to the end of two more dungeons in a row, in one session. The health
// bonus keeps a stray hit from ending a run early.
TEST_F(DungeonVisit, EveryDungeonCanBeWalkedToItsEnd)
{
    WriteSettings("downloads: {preinstalled: true}");
    Start([](Player& player) {
        Assets::Load<UpgradableStatSo>("Player Health")->AddExtraAddition(1e6);
        for (const char* name : {"Smugglers Hold", "Ember Deep"}) {
            // Enter is called on the level itself, so neither the gate nor the hub map takes part.
            Assets::Load<DungeonLevel>(name)->Enter();
            player.Advance(1);
            AwaitRun(player);
            const DungeonRunPtr run = Dungeons().CurrentRun();
            player.Screenshot(std::string("dungeon_") + name);
            // 400 steps of a quarter second allow 100 seconds. The short steps kill new enemies
            // and correct the sideways drift four times a second.
            for (int step = 0; step < 400 && run->IsInRun(); ++step) {
                Dungeons().KillAllDungeonEnemies();
                player.Steer({-player.Position().x / 8, 1}, 0.25);
            }
            EXPECT_EQ(run->State(), DungeonRunState::Cleared) << name;
            // The reward is claimed and collected before the next round enters another dungeon
            // from where this one ended.
            player.Tap("Cleared Screen/Claim", 4);
            player.Tap("Reward Panel/Collect", 6);
            player.Advance(2);
        }
    });
}

} // namespace
} // namespace Pelanor
