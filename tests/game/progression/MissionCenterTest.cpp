/*
 * Plays the mission screen the way a player meets it: the unlock, the lesson, claiming tasks, the
 * chest ladder, the gift days and the season clock. A test seeds saved keys first, because the
 * game reads them at its start, then runs a script that taps, lets time pass and looks at the
 * screen. Beside the screen, the scripts read the mission manager, the saved keys and the gameplay
 * records, so a screen that looks right over wrong data still fails. Calendar time is moved
 * through the clock, which makes seasons roll over without waiting.
 */
#include "engine/core/DateTime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/rewards/SimpleRewardPreviewUI.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/records/RecordType.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/AchievementWidgets.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

TEST_F(GameTest, MissionsTeachThemselvesOnceUnlocked)
{
    Start([](Player& player) {
        player.Advance(4);
        // Unlocks the missions without the experience they normally need, so that this test is
        // about the lesson alone.
        MissionCenterManager::Instance->ForceUnlock();
        player.Advance(8);
        player.Screenshot("mission-tutorial");
        player.Tap("Mission Button");
        player.Advance(2);
        player.Screenshot("mission-tutorial-task");
        player.Tap("Mission Screen/Daily/Claim");
        // While the coins fly, the chest waits, and nothing may leave the lesson: no tab, no close.
        player.Advance(0.5);
        EXPECT_FALSE(player.CanTap("Mission Screen/Daily/Chest"));
        EXPECT_FALSE(player.CanTap("Mission Screen/Weekly Tab"));
        EXPECT_FALSE(player.CanTap("Mission Screen/Close"));
        player.Advance(1.5);
        player.Screenshot("mission-tutorial-chest");
        player.Tap("Mission Screen/Daily/Chest");
        player.Advance(1);
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(2);
        // The key marks the lesson as over. Together with the claimed first chest and the tab that
        // can be tapped again, it shows that the lesson both finished and let go of the screen.
        EXPECT_TRUE(SaveSystem::HasKey("MissionCenterOnboardingKey"));
        EXPECT_TRUE(MissionCenterManager::Instance->DailyAchievements->Rewards[0].IsClaimed());
        EXPECT_TRUE(player.CanTap("Mission Screen/Weekly Tab"));

        // Closing shrinks the popup into its button, and the next showing is whole again.
        player.Tap("Mission Screen/Close");
        player.Advance(0.5);
        // The panel is looked up once and kept, so the same transform is measured in the middle of
        // the shrinking and again after the popup is hidden.
        const Ref<Transform> panel = MissionCenterUI::Instance->GetTransform()->FindDescendant("Panel");
        EXPECT_LT(panel->LocalScale().x, 0.6f);
        player.Screenshot("mission-closing");
        player.Advance(1.5);
        EXPECT_FALSE(MissionCenterUI::Instance->IsVisible());
        // The scale has to be back at 1 while the popup is hidden; left small, the next showing
        // would start from the shrunken panel.
        EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
        EXPECT_TRUE(player.CanTap("Mission Button"));
    });
}

TEST_F(GameTest, EnoughExperienceOpensTheMissionsAtTheNextVisitToTheNest)
{
    // With 1400 saved and 200 granted further down, the player holds 1600 before going to the
    // nest. The grant alone must not unlock anything, which ties the unlock to the visit.
    Seed("Experience_save_data", "1400");
    // The shop and the diary opened before and their lessons are over: lesson hands take turns, and theirs would come
    // first.
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("DiaryTutorialKey", "1");
    Start([](Player& player) {
        player.Advance(4);
        EXPECT_FALSE(MissionCenterManager::Instance->IsUnlocked);
        CurrencyManager::Instance->XpCurrency->AddToAccount(200);
        player.Advance(1);
        EXPECT_FALSE(MissionCenterManager::Instance->IsUnlocked) << "away from the nest nothing happens";

        const Vec3 nest = PlayerBaseOperations::Instance->DefaultPlayerBase()->GetTransform()->Position();
        // The player is first put 12 units away from the nest and then onto it, so the second move
        // is an arrival even if the start was already close by.
        Teleport(player, nest + Vec3(0, 0, 12));
        player.Advance(1);
        Teleport(player, nest);
        // At most 30 rounds of half a second, 15 seconds in all, and fewer once the hand shows.
        // Running out of rounds is no failure in itself; the checks after the loop decide.
        for (int i = 0; i < 30 && !player.Sees("Mission Button/Hand"); ++i) {
            // An offer that opens by itself after the level-up covers the button, and its hand with it, until closed.
            for (const char* button : {"Level Up Reward/Claim", "Reward Panel/Collect", "Movie Night/Close"})
                if (player.CanTap(button))
                    player.Tap(button);
            player.Advance(0.5);
        }
        EXPECT_TRUE(MissionCenterManager::Instance->IsUnlocked);
        // The unlock must also be in the save, since this is the key that lets a later launch
        // start with the missions open.
        EXPECT_TRUE(SaveSystem::GetBool("SSK_MissionCenterUnlocked"));
        EXPECT_TRUE(player.Sees("Mission Button/Hand")) << "the unlock plays, then the lesson points at the button";
        player.Screenshot("missions-unlocked");
    });
}

TEST_F(GameTest, ClosingTheMissionsMidLessonEndsItForGood)
{
    Start([](Player& player) {
        player.Advance(4);
        MissionCenterManager::Instance->ForceUnlock();
        player.Advance(8);
        player.Tap("Mission Button");
        player.Advance(2);
        ASSERT_TRUE(player.Sees("Tutorial Overlay/Dim")) << "the task is in the spotlight";
        // PlayHide is called directly because the lesson keeps the close button out of reach.
        // However the screen is hidden, the lesson has to count as over.
        MissionCenterUI::Instance->PlayHide();
        player.Advance(2);
        EXPECT_TRUE(SaveSystem::HasKey("MissionCenterOnboardingKey"));
        EXPECT_FALSE(player.Sees("Tutorial Overlay/Dim"));
        // The task list must scroll after a lesson that was cut short; with the scroll view left
        // disabled, the tasks further down could no longer be reached.
        EXPECT_TRUE(MissionCenterUI::Instance->GetTransform()
                        ->FindDescendant("Tasks")
                        ->GetComponent<ScrollView>()
                        ->IsEnabled());
        player.Tap("Mission Button");
        player.Advance(2);
        EXPECT_FALSE(player.Sees("Tutorial Overlay/Dim")) << "never again";
        EXPECT_TRUE(player.CanTap("Mission Screen/Close"));
        player.Tap("Mission Screen/Close");
        player.Advance(2);

        // Opened over the upgrades, it closes them.
        PlayerUpgradeUI::Instance->PlayShow();
        player.Advance(0.5);
        // Only the mission screen is told to show here. The upgrades get no call to hide, so their
        // disappearance must come from the opening itself.
        MissionCenterUI::Instance->PlayShow();
        player.Advance(1);
        EXPECT_FALSE(PlayerUpgradeUI::Instance->IsVisible());
    });
}

/// The screen opens by itself at a launch while a reward waits. Closed untouched, it has taught nothing, and the lesson
/// stays for the button; closed after a claim, the player has found the missions alone.
class MissionsOpenedByThemselves : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(MissionsOpenedByThemselves, EndTheLessonOnlyOnceSomethingWasClaimed)
{
    const bool claims = GetParam();
    Seed("SSK_MissionCenterUnlocked", "1");
    Start([&](Player& player) {
        player.Advance(4);
        ASSERT_TRUE(MissionCenterUI::Instance->IsVisible());
        player.Advance(1.5f);
        if (claims) {
            player.Tap("Mission Screen/Daily/Claim");
            player.Advance(1.5f);
        }
        player.Tap("Mission Screen/Close");
        player.Advance(2);
        // All three checks turn on the same flag. After a claim the key is saved and neither hand
        // nor spotlight appears; untouched, the key is missing, the hand points at the button, and
        // the tap on it starts the lesson.
        EXPECT_EQ(SaveSystem::HasKey("MissionCenterOnboardingKey"), claims);
        EXPECT_EQ(player.Sees("Mission Button/Hand"), !claims);
        player.Tap("Mission Button");
        player.Advance(2);
        EXPECT_EQ(player.Sees("Tutorial Overlay/Dim"), !claims) << "the lesson puts an open task in the spotlight";
    });
}

// Bool yields false and true, so the test runs twice. The naming function ends the test names in
// Untouched and AfterAClaim instead of the indices 0 and 1.
INSTANTIATE_TEST_SUITE_P(Missions, MissionsOpenedByThemselves, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterAClaim" : "Untouched"; });

TEST_F(GameTest, WithoutTheTutorialOverlayTheMissionsLessonStillEndsAtAClose)
{
    Start([](Player& player) {
        player.Advance(4);
        MissionCenterManager::Instance->ForceUnlock();
        player.Advance(8);
        player.Tap("Mission Button");
        player.Advance(2);
        ASSERT_TRUE(player.Sees("Tutorial Overlay/Dim")) << "the task is in the spotlight";
        // The overlay goes away while it holds a task in the spotlight. The half second after it
        // lets the destruction take effect before the screen closes, so the lesson has to end
        // without its overlay.
        Destroy(WorldUITutorialHandler::Instance->GetSceneObject());
        player.Advance(0.5);
        MissionCenterUI::Instance->PlayHide();
        player.Advance(2);
        EXPECT_TRUE(SaveSystem::HasKey("MissionCenterOnboardingKey"));
        EXPECT_FALSE(MissionCenterUI::Instance->IsVisible());
    });
}

TEST_F(GameTest, MissionsPayPointsForChestsAndStartOverTheNextDay)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    Start([](Player& player) {
        const Ref<AchievementCollection> daily = MissionCenterManager::Instance->DailyAchievements;
        player.Advance(4);
        EXPECT_TRUE(MissionCenterUI::Instance->IsVisible());
        player.Advance(1.5f);
        player.Tap("Mission Screen/Daily/Claim");
        player.Advance(1.5f);
        player.Screenshot("missions");
        EXPECT_EQ(daily->RewardCurrency->CurrencyInAccount(), 20);
        // The collected task drops below the ones still open.
        EXPECT_NE(player.Reads("Mission Screen/Daily/Task/Name"), "Visit the beach");
        player.Tap("Mission Screen/Gifts Tab");
        player.Advance(0.5f);
        player.Screenshot("mission-gifts");
        player.Tap("Mission Screen/Daily Tab");
        player.Tap("Mission Screen/Daily/Chest");
        // The 20 points of the single claimed task are enough for the first chest.
        EXPECT_TRUE(daily->Rewards[0].IsClaimed());

        // 365 whole days and a half go by at once. The season rolls over to the latest full day,
        // so half of its 24 hours are used up and about 12 remain; the tolerance covers the
        // seconds played. Attendance moves by one day only, from 1 to 2, however many were missed.
        Clock::Advance(TimeSpan::FromDays(365.5));
        player.Advance(1);
        EXPECT_EQ(daily->RewardCurrency->CurrencyInAccount(), 0);
        EXPECT_FALSE(daily->Rewards[0].IsClaimed());
        EXPECT_NEAR(TimeSpan{daily->RemainingTicks}.TotalHours(), 12, 0.1);
        EXPECT_EQ(daily->CountCollectableRewards(), 1);
        EXPECT_EQ(MissionCenterManager::Instance->AttendanceBonusCollection->TodaysDayNo(), 2);

        // Set back a year, the day neither waits a year nor loses its points.
        daily->RewardCurrency->AddToAccount(5);
        Clock::Advance(TimeSpan::FromDays(-365));
        player.Advance(1);
        EXPECT_EQ(daily->RewardCurrency->CurrencyInAccount(), 5);
        // The saved season start now lies about 364.5 days ahead, and taken literally it would
        // leave about 365.5 days to wait. The wait is cut to one day instead, and the 5 points
        // survive because this is no new season.
        EXPECT_LE(TimeSpan{daily->RemainingTicks}.TotalHours(), 24.01);
        EXPECT_GT(TimeSpan{daily->RemainingTicks}.TotalHours(), 23.9);
    });
}

// The tasks hear of a login once per daily season, and of a full daily ladder at most once per season.
TEST_F(GameTest, EachDailySeasonCountsOneLoginAndOneFullLadder)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    Start([](Player& player) {
        const Ref<GameplayRecords> records = GameplayRecords::Instance;
        const Ref<AchievementCollection> daily = MissionCenterManager::Instance->DailyAchievements;
        player.Advance(4);
        EXPECT_EQ(records->GetRecord(RecordType::DailyLogin), 1) << "the first season";
        // The first grant tops the account up to exactly the last chest's total, and the second
        // goes 30 beyond it. The record must count the first and ignore the second. The list needs
        // one common element type, hence int64_t{30}.
        for (const int64_t points :
             {daily->MaxRequiredPoint() - daily->RewardCurrency->CurrencyInAccount(), int64_t{30}}) {
            daily->RewardCurrency->AddToAccount(points);
            player.Advance(0.1f);
        }
        EXPECT_EQ(records->GetRecord(RecordType::CompleteAllDailyAchievements), 1) << "further points count nothing";

        // One day later a new season runs. The login record rises at once, while the ladder record
        // stays at 1 until the ladder is filled again.
        Clock::Advance(TimeSpan::FromDays(1));
        player.Advance(1);
        EXPECT_EQ(records->GetRecord(RecordType::DailyLogin), 2);
        EXPECT_EQ(records->GetRecord(RecordType::CompleteAllDailyAchievements), 1);
        // The rollover emptied the account, so adding the full total reaches the last chest
        // exactly.
        daily->RewardCurrency->AddToAccount(daily->MaxRequiredPoint());
        player.Advance(0.1f);
        EXPECT_EQ(records->GetRecord(RecordType::CompleteAllDailyAchievements), 2) << "the next season counts it again";
    });
}

// Day 1 unlocks on the first visit; a day that cannot be taken with several rewards lets each reward show itself.
TEST_F(GameTest, TheGiftDaysShowTodayAndTomorrowAndOnlyALockedDayOfSeveralRewardsPreviewsEach)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    Start([](Player& player) {
        // A reward waits at this launch, so the screen has opened by itself and finished its
        // entrance by now; no tap on the mission button is needed.
        player.Advance(5.5);
        player.Tap("Mission Screen/Gifts Tab");
        player.Advance(0.5);
        player.Screenshot("mission-gift-days");
        const Ref<Transform> gifts = MissionCenterUI::Instance->GetTransform()->FindDescendant("Gifts");
        const auto day = [&gifts](std::string_view path) { return gifts->Find(path); };
        // What a card should show: ready and tomorrow are its two markers, pressable is the button
        // of the whole card, and rewardTappable says whether its first reward reacts to a tap of
        // its own.
        struct Case {
            std::string_view card;
            bool ready, tomorrow, pressable, rewardTappable;
        };
        // Cards count from 0, so Day 0 is the first day. A locked card with one reward stays
        // pressable as a whole. The last day holds several, so its own button is off and the
        // rewards take the taps instead.
        const Case cases[] = {{"Days/Day 0", true, false, true, false},
                              {"Days/Day 1", false, true, true, false},
                              {"Days/Day 2", false, false, true, false},
                              {"Last Day", false, false, false, true}};
        for (const Case& c : cases) {
            // Names the card in a failure message, since the cases share the same lines.
            SCOPED_TRACE(c.card);
            ASSERT_TRUE(day(c.card));
            EXPECT_EQ(day(c.card)->Find("Ready")->GetSceneObject()->IsActiveSelf(), c.ready);
            EXPECT_EQ(day(c.card)->Find("Tomorrow")->GetSceneObject()->IsActiveSelf(), c.tomorrow);
            EXPECT_EQ(day(c.card)->GetComponent<Button>()->Interactable(), c.pressable);
            EXPECT_EQ(player.CanTap(day(c.card)->Find("Rewards/Reward 1").As<RectTransform>()), c.rewardTappable);
        }
    });
}

TEST_F(GameTest, TheSeasonClockDropsDaysAndHoursAsTheEndNears)
{
    Start([](Player&) {
        constexpr int64_t minute = TimeSpan::TicksPerMinute, hour = TimeSpan::TicksPerHour, day = TimeSpan::TicksPerDay;
        // A unit is dropped at its boundary, not below it: exactly one day reads 24h 00m 00s and
        // exactly one hour 60m 00s, while five ticks above the hour already read 01h 00m 00s.
        // Above a day the seconds are left out, so a day and 90 minutes give 1d 01h 30m.
        const std::pair<int64_t, std::string_view> cases[] = {{day + 90 * minute, "1d 01h 30m"}, {day, "24h 00m 00s"},
                                                              {hour + 5, "01h 00m 00s"},         {hour, "60m 00s"},
                                                              {59 * minute, "59m 00s"},          {0, "00m 00s"}};
        for (const auto& [ticks, shown] : cases) {
            const std::string text = AchievementSeasonTimerUI::Format(ticks);
            // Only the ending is compared, so words in front of the coloured time do not matter
            // here.
            EXPECT_TRUE(text.ends_with("<color=yellow>" + std::string(shown) + "</color>")) << text;
        }
    });
}

} // namespace

// German and Arabic set their short units off from the number by a narrow space; English writes them close.
TEST_F(GameTest, TheSeasonClockSpacesItsUnitsAsEachLanguageWritesThem)
{
    // A day less 8 seconds is 23:59:52, which puts hours, minutes and seconds into one text.
    constexpr int64_t left = TimeSpan::TicksPerDay - TimeSpan::TicksPerSecond * 8;
    const std::pair<const char*, const char*> cases[] = {
        {"en", "23h 59m 52s"}, {"de", "23\u202fStd 59\u202fMin 52\u202fSek"}, {"ar", "23\u202fس 59\u202fد 52\u202fث"}};
    for (const auto& [language, shown] : cases) {
        SCOPED_TRACE(language);
        // The language is written before Start, so the loop starts the game anew for each one.
        // Doubled braces are fmt's escape: for German the line reads device: {language: de}.
        WriteSettings(fmt::format("device: {{language: {}}}\n", language));
        Start([&](Player&) {
            const std::string text = AchievementSeasonTimerUI::Format(left);
            EXPECT_TRUE(text.ends_with("<color=yellow>" + std::string(shown) + "</color>")) << text;
        });
    }
}

TEST_F(GameTest, PointsThatCrossTwoChestsLightThemOneAfterTheOtherAsTheBarFills)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    // With the lesson marked as over, nothing locks the screen or covers the ladder during the
    // checks.
    Seed("MissionCenterOnboardingKey", "1");
    Start([](Player& player) {
        player.Advance(1);
        MissionCenterUI::Instance->OpenFromButton();
        player.Advance(1.5);
        const Ref<AchievementCollection> daily = MissionCenterManager::Instance->DailyAchievements;
        // Keeps just the widgets of the first two daily chests, recognised by the address of the
        // reward they point to. The checks below take the order of the hierarchy as the order of
        // the ladder, so steps[0] must be the lower chest.
        std::vector<Ref<AchievementRewardUI>> steps;
        for (const Ref<AchievementRewardUI>& step :
             MissionCenterUI::Instance->GetComponentsInChildren<AchievementRewardUI>())
            if (step->Reward == &daily->Rewards[0] || step->Reward == &daily->Rewards[1])
                steps.push_back(step);
        ASSERT_EQ(steps.size(), 2u);
        // Reads the glow's own active flag, so the answer does not depend on whether its parents
        // are shown.
        const auto lit = [](const Ref<AchievementRewardUI>& step) {
            return step->GetTransform()->Find("Glow")->GetSceneObject()->IsActiveSelf();
        };
        ASSERT_FALSE(lit(steps[0]) || lit(steps[1]));

        // Five points more than the second chest asks for, so a single grant passes both
        // thresholds.
        const int64_t points = daily->Rewards[1].TotalRequiredPoints + 5;
        daily->RewardCurrency->AddToAccount(points);
        EXPECT_FALSE(lit(steps[0])) << "the first chest lights only when the bar reaches it";
        ASSERT_TRUE(player.StepUntil([&] { return lit(steps[0]); }, 3));
        // Checked in the very step in which the first chest lit up. If both lit together, as the
        // account alone would allow, this fails.
        EXPECT_FALSE(lit(steps[1]));
        ASSERT_TRUE(player.StepUntil([&] { return lit(steps[1]); }, 3));
        player.Advance(1);
        const Ref<Image> fill =
            steps[0]->GetTransform()->Parent()->Parent()->Find("Ladder/Fill")->GetComponent<Image>();
        ASSERT_TRUE(fill);
        // The bar must come to rest at the progress of the whole grant, which holds because the
        // account was empty before it.
        EXPECT_NEAR(fill->FillAmount(), daily->GetProgress(points), 0.001f);
    });
}

TEST_F(GameTest, TheNextChestsPreviewPointsAtThatChest)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    Seed("MissionCenterOnboardingKey", "1");
    Start([](Player& player) {
        player.Advance(1);
        MissionCenterUI::Instance->OpenFromButton();
        player.Advance(1.5);
        ASSERT_TRUE(player.Sees("Mission Screen/Chest Preview/Bubble"));
        const auto steps = MissionCenterUI::Instance->GetComponentsInChildren<AchievementRewardUI>();
        ASSERT_FALSE(steps.empty());
        // Nothing is earned yet, so it is the first chest's rewards, shown at that chest and not between two.
        const Vec2 chest = RectOf(steps.front()->ClaimButton())->ScreenCenter();
        const Vec2 preview =
            RectOf(MissionCenterUI::Instance->GetComponentInChildren<SimpleRewardPreviewUI>())->ScreenCenter();
        EXPECT_NEAR(preview.x, chest.x, 2);

        // Its bubble stands below its chest, where it hides no chest of the ladder, also at the ladder's far end.
        const Ref<Transform> shown =
            MissionCenterUI::Instance->GetComponentInChildren<SimpleRewardPreviewUI>()->GetTransform()->Find("Bubble");
        // Evaluated anew at each call, because the bubble moves when another chest is tapped
        // further down.
        const auto bubble = [&] { return RectOf(shown)->ScreenRect(); };
        const auto hidesNoChest = [&] {
            for (const Ref<AchievementRewardUI>& step : steps)
                if (bubble().Overlaps(RectOf(step->ClaimButton())->ScreenRect()))
                    return false;
            return true;
        };
        EXPECT_NEAR(bubble().Center().x, chest.x, 2);
        // Screen heights grow upwards here, so a top edge lower than the chest's bottom edge means
        // the bubble is below it.
        EXPECT_LT(bubble().YMax(), RectOf(steps.front()->ClaimButton())->ScreenRect().y);
        EXPECT_TRUE(hidesNoChest());
        // Its cards are small: the amount keeps to a strip under the icon, which stays mostly in sight.
        for (const Ref<Transform>& card : shown->Children()) {
            const Ref<Transform> icon = card->Find("Icon"), amount = card->Find("Amount");
            if (!icon || !amount || !card->IsActiveInHierarchy())
                continue;
            const Rect seen = RectOf(icon)->ScreenRect();
            const Rect covered = seen.Intersection(RectOf(amount)->ScreenRect());
            // The amount may cover less than a quarter of the icon: of a 40 by 40 icon, under 400
            // of its 1600. Both sides are held at zero or more first, as two negative sides would
            // multiply into a positive area.
            EXPECT_LT(std::max(0.0f, covered.width) * std::max(0.0f, covered.height), seen.width * seen.height / 4)
                << card->GetSceneObject()->Path();
        }
        const Vec2 last = RectOf(steps.back()->ClaimButton())->ScreenCenter();
        // With no points earned, the last chest cannot be claimed, so the tap moves the preview to
        // it. At this end the bubble could run off the right edge, which the last check rules out.
        player.TapAt(last);
        player.Advance(1);
        ASSERT_TRUE(player.Sees("Mission Screen/Chest Preview/Bubble"));
        EXPECT_NEAR(bubble().Center().x, last.x, 2);
        EXPECT_TRUE(hidesNoChest());
        EXPECT_LE(bubble().XMax(), Screen::Width());
    });
}

} // namespace Pelanor
