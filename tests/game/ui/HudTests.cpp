/*
 * Plays whole games against the HUD: the bottom bar and its unlocks, badges, experience panel,
 * pause menu, popups, diary and camera focus. A test seeds the save or sets options first, then
 * starts a game and acts through the player's taps or directly on the game's controllers. Where
 * something must last, a second Start in the same test reads what the first one saved. Layout
 * tests repeat one check over several window sizes or languages, with a trace to tell which run
 * failed. The order of seeding, starting and advancing matters, since the game takes in the seeds
 * as it starts and animations move on only while the player advances.
 */
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UIWidget.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/stats/StatsManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/catalogue/ItemUpgradeTierConfig.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/badges/CurrencyMonitoringService.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/bottombar/BottomBarButtons.h"
#include "game/ui/bottombar/BottomBarStateController.h"
#include "game/ui/camera/FocusCameraController.h"
#include "game/ui/experience/XpPanelUI.h"
#include "game/ui/feedback/HudCover.h"
#include "game/ui/popups/AlertWindow.h"
#include "game/ui/popups/NoticeUI.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "game/ui/social/SocialMedia.h"
#include "game/ui/tabs/SimpleTabHandler.h"
#include "game/ui/unlock/UnlockFeatureUI.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using HudTest = GameTest;

// The name must belong to an object in the running scene, as the result of Find is used without a
// check. Call it only inside a started game.
Ref<NewFeatureUnlock> BarButton(std::string_view name)
{
    return SceneObject::Find(name)->GetComponent<NewFeatureUnlock>();
}

} // namespace

TEST_F(HudTest, UnlocksPlayInOrderAndAreSavedAsTheyLand)
{
    Start([](Player& player) {
        player.Advance(1);
        EXPECT_FALSE(player.CanTap("Shop Button"));
        BarButton("Shop Button")->UnlockButton();
        BarButton("Research Button")->UnlockButton();
        // The queue logs once, as the first request starts it, with only that request waiting.
        EXPECT_EQ(player.Logged(LogLevel::Info, "[UnlockFeatureUI] Queue processing started. Pending entries: 1"), 1);
        // Leaves out the number of pending entries, so it counts a queue start of any size.
        // Together with the check above it shows that the second request joined the running queue
        // and did not start another.
        EXPECT_EQ(player.Logged(LogLevel::Info, "[UnlockFeatureUI] Queue processing started."), 1);
        player.Advance(1.6);
        player.Screenshot("unlock");
        EXPECT_EQ(player.Reads("Feature Name"), "Shop");
        EXPECT_FALSE(SaveSystem::GetBool("SSK_ShopButtonUnlock"));
        // The save is written when the icon lands, not when the unlock is asked for: the key was
        // still unset above, while the name was on the screen.
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::GetBool("SSK_ShopButtonUnlock"); }));
        EXPECT_FALSE(SaveSystem::GetBool("SSK_ResearchButtonUnlock"));

        // An animation that is cut short must not stall the queue.
        player.Advance(0.5);
        // Takes away the icon of the second unlock in mid flight. The game is ended a moment
        // later, and the next one proves that the research button was saved all the same.
        SceneObject::Find("Bar Icon")->SetActive(false);
        player.Advance(0.1);
        player.Kill();
    });
    Start([](Player& player) {
        const auto bar = FindComponent<BottomBarButtons>();
        player.Advance(1);
        // The sneaky visibility hides the bar for a time without touching the unlocks: both saved
        // buttons come back after it, and the dungeon button, which was never unlocked, does not.
        bar->ActivateSneakyVisibility();
        EXPECT_FALSE(player.CanTap("Shop Button"));
        bar->DeactivateSneakyVisibility();
        EXPECT_TRUE(player.CanTap("Shop Button"));
        EXPECT_TRUE(player.CanTap("Research Button"));
        EXPECT_FALSE(player.CanTap("Dungeon Button"));
        player.Screenshot("hud");
    });
}

TEST_F(HudTest, AnUnlockedFeaturesNameStandsClearOfItsIconAndOfTheCargoBar)
{
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        // Packs the size into one number for the trace: 540 by 960 reads as 5400960.
        SCOPED_TRACE(size.x * 10000 + size.y);
        options.size = size;
        Start([size](Player& player) {
            player.Advance(1);
            // The sidebars are measured before the unlock begins, while they stand in their usual
            // places.
            std::vector<Rect> sidebars;
            for (const char* column : {"Left Sidebar/Column", "Right Sidebar/Column"})
                sidebars.push_back(RectOf(SceneObject::Find(column))->ScreenRect());
            BarButton("Shop Button")->UnlockButton();
            // While the icon stands grown in the middle, before it flies to its button.
            for (const double at : {1.2, 0.4}) {
                // The waits add up, so the layout is looked at 1.2 and 1.6 seconds after the
                // unlock was asked for.
                player.Advance(at);
                const Rect name = HudCover::WordBox(*SceneObject::Find("Feature Name")->GetComponent<Text>());
                EXPECT_FALSE(name.Overlaps(RectOf(SceneObject::Find("Bar Icon/Frame"))->ScreenRect())) << "the icon";
                EXPECT_FALSE(name.Overlaps(RectOf(SceneObject::Find("Hold/Shaker"))->ScreenRect())) << "the cargo bar";
                const Rect title = HudCover::WordBox(*SceneObject::Find("Unlock Title")->GetComponent<Text>());
                for (const Rect& sidebar : sidebars)
                    EXPECT_FALSE(title.Overlaps(sidebar)) << "the title and a sidebar button";
            }
            player.Screenshot(fmt::format("unlocked_feature_{}x{}", size.x, size.y));
        });
    }
}

TEST_F(HudTest, TheBottomBarsCaptionsAndTheQuestCountLeaveAClearGapInEveryLanguageAndShape)
{
    static constexpr const char* Buttons[] = {"Shop Button", "Inventory Button", "Upgrade Button", "Research Button",
                                              "Dungeon Button"};
    // Turns each object name into its save key by dropping the space: "Shop Button" gives
    // "SSK_ShopButtonUnlock". All five are unlocked so that the bar is as crowded as it gets in
    // this test.
    for (const char* button : Buttons)
        Seed(fmt::format("SSK_{}Unlock", Strings::Replace(button, " ", "")), "1");
    for (const char* language : {"en", "de", "ar"})
        for (const Vec2i size : {Vec2i(540, 960), Vec2i(1200, 600)}) {
            SCOPED_TRACE(fmt::format("{} {}x{}", language, size.x, size.y));
            // Language and size are both set before Start, so each of the six combinations gets a
            // game of its own.
            WriteSettings(fmt::format("device: {{language: {}}}\n", language));
            options.size = size;
            Start([](Player& player) {
                player.Advance(1.5);
                std::vector<Rect> words;
                float button = 0;
                for (const char* name : Buttons) {
                    const Ref<SceneObject> label = SceneObject::Find(fmt::format("{}/Label", name));
                    words.push_back(HudCover::WordBox(*label->GetComponent<Text>()));
                    // The width left over from the last button is the measure for the gaps: at 100
                    // pixels wide, captions must stand at least 15 apart.
                    button = RectOf(SceneObject::Find(name))->ScreenRect().width;
                }
                // Neighbours are compared by their place on the screen, so the check does not
                // depend on the order the buttons are listed or laid out in.
                std::ranges::sort(words, {}, &Rect::x);
                // "Ausrüstung" and "Verbessern" once stood four pixels apart and read as one word.
                for (std::size_t i = 1; i < words.size(); ++i)
                    EXPECT_GE(words[i].x - words[i - 1].XMax(), 0.15f * button) << "between captions " << i;

                // The quest list's fold button: "Aufgaben (0)" ran up against its arrow.
                const Rect count = HudCover::WordBox(*SceneObject::Find("Banner/Caption")->GetComponent<Text>());
                const Rect arrow = RectOf(SceneObject::Find("Banner/Fold Arrow"))->ScreenRect();
                // The arrow may stand on either side of the count, depending on the language. With
                // the count from 10 to 60 and the arrow at 70 the gap is 10; if the two overlap it
                // comes out negative and fails.
                const float gap = count.x < arrow.x ? arrow.x - count.XMax() : count.x - arrow.XMax();
                EXPECT_GE(gap, 0.2f * arrow.width) << "between the quest count and its arrow";
            });
        }
}

TEST_F(HudTest, TheTargetFoundBannerGrowsWithTheHudInAWideWindow)
{
    options.size = {1200, 600};
    Start([](Player& player) {
        const Ref<SceneObject> giver = SceneObject::Find("Barnaby");
        // Completes what the giver asks for beforehand, so that the test can go straight to the
        // talk, the quest popup and the banner that follows accepting it.
        giver->GetComponent<SideQuestGiver>()->ForceFullyCompletePrerequisite();
        Teleport(player, giver->GetTransform()->Position() + Vec3(-5, 0, 0));
        Teleport(player, giver->GetTransform()->Position() + Vec3(-1.3f, 0, -0.5f));
        player.Advance(1.5);
        player.Tap("Barnaby/Interaction/Button");
        player.Advance(1);
        player.Tap("Quest Popup/Accept");
        player.Advance(1.5);
        ASSERT_TRUE(player.CanTap("Target Detected/Continue"));
        // The button must be higher than 0.085 * 600 = 51 pixels. A sixteenth of this window would
        // be 37.5.
        const Ref<Transform> button = SceneObject::Find("Target Detected")->GetTransform()->FindDescendant("Continue");
        // A sixteenth of the height, as in a portrait window, was small beside the HUD grown for the wide one.
        EXPECT_GT(RectOf(button)->ScreenRect().height, 0.085f * 600);
    });
}

TEST_F(HudTest, TheHealTipStandsClearOfTheCargoBarAndWhatItCarries)
{
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        SCOPED_TRACE(size.x * 10000 + size.y);
        options.size = size;
        Start([size](Player& player) {
            player.Advance(1);
            PlayerEntity& crab = *LevelController::Instance->PlayerEntity;
            // Takes four fifths of the current health: from 100 the hit is 80. That is low enough
            // for the tip to appear and still leaves the crab alive.
            crab.TakeDamage(crab.Health()->Health * 4 / 5, HealthComponent::DamageType::Normal);
            player.Advance(0.5);
            ASSERT_TRUE(player.Sees("Heal Tip/Label"));
            player.Screenshot(fmt::format("heal_tip_{}x{}", size.x, size.y));
            const Rect tip = RectOf(SceneObject::Find("Heal Tip"))->ScreenRect();
            // The bar and the rows it carries are separate rectangles, and the tip has to clear
            // both.
            for (const char* part : {"Hold/Shaker", "Hold/Rows"})
                EXPECT_FALSE(RectOf(SceneObject::Find(part))->ScreenRect().Overlaps(tip)) << part;
        });
    }
}

TEST_F(HudTest, ALessonHandOnTheHudWaitsUnseenUnderAScreenWithABackdrop)
{
    // The shop button has to be unlocked already, as it is what the hand points at.
    Seed("SSK_ShopButtonUnlock", "1");
    Start([](Player& player) {
        player.Advance(1);
        const Ref<HandUIIndicator> hand = SceneObject::Find("Shop Hand")->GetComponent<HandUIIndicator>();
        hand->ShowHand(HandPosition::Up);
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Shop Hand/Canvas/Body/Hands/From Above"));
        // It points at a button that the popup's backdrop covers.
        AlertWindow::ShowMsg("Hello", "Title");
        player.Advance(1);
        // The hand keeps its own state and is merely not drawn. That is why it returns by itself
        // when the popup closes, with no second call to ShowHand.
        EXPECT_TRUE(hand->IsVisible());
        EXPECT_FALSE(player.Sees("Shop Hand/Canvas/Body/Hands/From Above"));
        player.Tap("Alert/Okay");
        player.Advance(1);
        EXPECT_TRUE(player.Sees("Shop Hand/Canvas/Body/Hands/From Above")) << "back once the popup has gone";
    });
}

// The first request can play no animation and the second one can. The first must still run its
// callback and be saved, and the queue must then reach the second.
TEST_F(HudTest, AnUnlockWithoutItsAnimationStillLandsAndTheQueueGoesOn)
{
    Start([](Player& player) {
        player.Advance(1);
        std::string done;
        // Each callback adds its letter to done, so the string shows which unlocks have landed and
        // in what order.
        const auto note = [&](char call) { return Action(Owner::Process(), [&done, call] { done += call; }); };
        // No panel state has this type: a content mistake that must not hold back later unlocks.
        UnlockFeatureUI::Instance->InitAndShow(BarButton("Shop Button"), static_cast<UnlockIconsType>(99), note('s'));
        UnlockFeatureUI::Instance->InitAndShow(BarButton("Research Button"), UnlockIconsType::bottomBar, note('r'));
        // Three frames are enough for the request without an animation, but the second has only
        // begun, so done holds just the first letter.
        player.Step(3);
        EXPECT_EQ(done, "s");
        EXPECT_TRUE(SaveSystem::GetBool("SSK_ShopButtonUnlock"));
        ASSERT_TRUE(player.StepUntil([&] { return done == "sr"; }));
        EXPECT_TRUE(SaveSystem::GetBool("SSK_ResearchButtonUnlock"));
    });
}

TEST_F(HudTest, AButtonThatHasNeverShownGivesItsPlaceUnseenAndIsLeftAsItWas)
{
    Start([](Player& player) {
        player.Advance(1);
        const Ref<NewFeatureUnlock> button = BarButton("Dungeon Button");
        const Ref<SceneObject> root = button->GetComponent<UIWidget>()->GetSceneObject();
        // Measured while the button is active, as the reference for the measurement taken later
        // with the button switched off.
        const Vec3 shown = button->GetUnlockAnimationTargetPosition();
        Ref<CanvasGroup> group = root->GetComponent<CanvasGroup>();
        if (!group)
            group = root->AddComponent<CanvasGroup>();
        // An alpha of 0.6 is neither hidden nor full. Should the measuring hide the button and
        // then put back a fixed 0 or 1, the last check would notice.
        group->SetAlpha(0.6f);
        root->SetActive(false);
        player.Step();

        const Vec3 measured = button->GetUnlockAnimationTargetPosition();
        EXPECT_LT(Math::Distance(measured, shown), 0.01f);
        // To find the place of an inactive button its layout may have to be woken for a moment, so
        // both the switch and the alpha are checked to be as they were.
        EXPECT_FALSE(root->IsActiveSelf());
        EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);
    });
}

TEST_F(HudTest, ExperienceBeatsEachLevelPassedThenFillsTheNewOne)
{
    // 10 into the second level, which needs 40; the third needs 70 and the fourth 110.
    Seed("Experience_save_data", "30");
    Start([](Player& player) {
        player.Advance(1);
        EXPECT_EQ(player.Reads("Level Star/Number"), "2");
        EXPECT_EQ(player.Reads("Level/Bar/Label"), "10/40");
        // The levels take 20, 40, 70 and 110 points. 30 + 110 = 140 uses up the first three, 130
        // in all, and leaves 10 of 110 in the fourth.
        CurrencyManager::Instance->XpCurrency->AddToAccount(110);
        // The waits are steps from one look to the next. The star is read at 0.3, 0.4, 0.6 and
        // 0.75 seconds, and goes up by one level at a time instead of jumping from 2 to 4.
        const std::pair<double, std::string> beats[] = {{0.3, "2"}, {0.1, "3"}, {0.2, "3"}, {0.15, "4"}};
        for (const auto& [seconds, level] : beats) {
            player.Advance(seconds);
            EXPECT_EQ(player.Reads("Level Star/Number"), level);
        }
        // The number on the star changes before the bar has filled, so the label must not show the
        // final amount yet. It does after another 0.45 seconds.
        EXPECT_NE(player.Reads("Level/Bar/Label"), "10/110");
        player.Advance(0.45);
        EXPECT_EQ(player.Reads("Level/Bar/Label"), "10/110");
        player.Screenshot("xp_panel");
    });
}

TEST_F(HudTest, ExperienceChangedMidwayGoesOnFromTheShownLevelAndStaysFullAtTheLast)
{
    Seed("Experience_save_data", "30");
    Start([](Player& player) {
        player.Advance(1);
        const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
        const Ref<Image> fill =
            FindComponent<XpPanelUI>()->GetTransform()->FindDescendant("Fill")->GetComponent<Image>();
        const std::string max = Localization::ToUpper(LocalizationManager::Instance->CommonFields.Max.Get());
        // With an empty word the comparisons with the label further down would prove nothing about
        // the last level.
        ASSERT_FALSE(max.empty());
        xp->AddToAccount(110);
        player.Advance(0.4);
        ASSERT_EQ(player.Reads("Level Star/Number"), "3");
        // The beat already played is not played again, and the one under way starts over from the shown level. The
        // first chapter's level cap is lifted, or the experience would stop short of the last level.
        xp->SetAddAmountToClampMethod({});
        xp->AddToAccount(10'000'000);
        // One frame after the new amount the star still reads 3: it neither falls back to 2 nor
        // jumps ahead.
        player.Step();
        EXPECT_EQ(player.Reads("Level Star/Number"), "3");
        player.Advance(0.4);
        EXPECT_EQ(player.Reads("Level Star/Number"), "4");
        // Long enough for the beats of the remaining levels to play out one after another.
        player.Advance(30);
        EXPECT_EQ(player.Reads("Level/Bar/Label"), max);
        EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
        // The last level is read from the screen, so the test does not depend on how many levels
        // the game has.
        const std::string level = player.Reads("Level Star/Number");
        xp->AddToAccount(50);
        player.Advance(1);
        EXPECT_EQ(player.Reads("Level/Bar/Label"), max);
        EXPECT_EQ(player.Reads("Level Star/Number"), level);
        player.Screenshot("xp_panel_max");
    });
}

// Counts the updates the service raises, to show that many currency changes in one frame lead to a
// single recount, and that a hidden badge puts its recount off until it is shown again.
TEST_F(HudTest, TheUpgradeBadgeRecountsOnceAFewFramesAfterABurstAndWaitsWhileHidden)
{
    Start([](Player& player) {
        player.Advance(1);
        const auto service = FindComponent<CurrencyMonitoringService>();
        ItemInventory::Instance->AddItem(Assets::Load<ItemData>("Coconut Helmet"), 1, Rarity::Common);
        // The badge needs an equipped item that could be upgraded. The item just added is the last
        // in the list, and it is still read from there for its prices below.
        PlayerEquipment().EquipItem(ItemInventory::Instance->m_AvailableItems.back());
        const std::vector<Ref<Currency>> prices =
            ItemInventory::Instance->m_AvailableItems.back()->ItemDataReference->UpgradeTiers()->Currencies();
        // Without a price currency the burst would change nothing, and the counts would have no
        // cause.
        ASSERT_FALSE(prices.empty());
        int counts = 0;
        service->OnNotificationUpdate.Subscribe(Owner::Process(), [&counts] { ++counts; });
        // Pays each price currency three times with no frame in between, and enough to afford an
        // upgrade.
        const auto burst = [&] {
            for (int i = 0; i < 3; ++i)
                for (const Ref<Currency>& currency : prices)
                    currency->AddToAccount(100'000);
        };

        burst();
        // After two frames nothing has been counted yet, and after four exactly once: the recount
        // waits for the burst to be over.
        player.Step(2);
        EXPECT_EQ(counts, 0);
        player.Step(2);
        EXPECT_EQ(counts, 1);
        EXPECT_GE(service->NumberOfNotification(), 1);

        service->GetSceneObject()->SetActive(false);
        burst();
        // Six frames are more than the four that were enough while the badge was shown, so a count
        // still at 1 means the recount was held back.
        player.Step(6);
        EXPECT_EQ(counts, 1);
        // A routine cannot be started on an inactive object, so the service must remember the
        // change without trying to start one.
        EXPECT_EQ(player.Logged(LogLevel::Warning, "cannot start a routine"), 0);
        service->GetSceneObject()->SetActive(true);
        player.Step(4);
        EXPECT_EQ(counts, 2);
    });
}

// Follows one touch from press to release and then taps the backdrop twice, before and after the
// menu has come in.
TEST_F(HudTest, AButtonGivesUnderTheFingerAndABackdropWaitsForItsScreen)
{
    Start([](Player& player) {
        player.Advance(1);
        const Ref<RectTransform> button = RectOf(SceneObject::Find("Pause Button")->GetTransform());
        const Ref<PauseMenuUI> menu = FindComponent<PauseMenuUI>();
        player.PressAt(button->ScreenCenter());
        player.Advance(0.15);
        EXPECT_FLOAT_EQ(button->LocalScale().x, 0.9f);
        player.Release();
        // The first tap comes in the same moment the menu opens and is ignored, so the game stays
        // paused. The second comes a second later, when the menu stands, and closes it.
        for (const bool staysOpen : {true, false}) {
            EXPECT_EQ(Time::Scale(), 0);
            player.TapAt({5, 5});
            player.Advance(1);
            EXPECT_EQ(menu->IsVisible(), staysOpen);
        }
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
    });
}

TEST_F(HudTest, PausingFreezesTheGameAndSettingsLast)
{
    // The level is shown in tenths with the rest cut off: 0.55 reads as 5.
    Seed("MusicState", "0.55");
    Start([](Player& player) {
        player.Tap("Pause Button");
        player.Tap("Quality/Switch");
        player.Tap("Sound/Switch");
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(player.Reads("Music/Level"), "5");
        player.Advance(0.5);
        player.Screenshot("pause");
        player.TapAt({5, 5});
        EXPECT_EQ(Time::Scale(), 1) << "the backdrop resumes too";
    });
    // A second game on the same save: what was switched in the first one must be found again here.
    Start([](Player& player) {
        int consoleRequests = 0;
        PauseMenuUI::OnDebugConsoleRequested.Subscribe(Owner::Process(), [&] { ++consoleRequests; });
        std::vector<std::string> opened;
        Application::OnUrlOpened.Subscribe(Owner::Process(), [&](const std::string& url) { opened.push_back(url); });
        // Asked before anything is touched in this game, so the answer can only come from the
        // save.
        EXPECT_TRUE(PauseMenuUI::HasUserChangedQualitySettings());
        player.Tap("Pause Button");
        player.Tap("Privacy");
        // The policy is a page of the game's own, so it opens offline.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].starts_with("file://") && opened[0].ends_with("/legal/privacy.en.html")) << opened[0];
        // Ends the subscription before Privacy is tapped again below, as the callback writes into
        // a list that belongs to this function.
        Application::OnUrlOpened.UnsubscribeAll(Owner::Process());
        EXPECT_TRUE(player.Sees("Quality/On"));
        EXPECT_TRUE(player.Sees("Sound/Off"));
        EXPECT_EQ(consoleRequests, 0);
        // The plain tap on Privacy above asked for no console. After the quality switch, the
        // haptics switch and the volume drawn to the left, the same button does.
        player.Tap("Quality/Switch");
        player.Tap("Haptics/Switch");
        player.Drag("Volume", {-400, 0});
        player.Tap("Privacy");
        EXPECT_EQ(consoleRequests, 1);
    });
}

// With no browser on the machine the game shows the policy's words itself.
TEST_F(HudTest, WithoutABrowserThePrivacyPolicyOpensInTheGame)
{
    Start([](Player& player) {
        player.Tap("Pause Button");
        // Copied into a string, because the pointer from getenv may no longer hold once setenv has
        // changed the variable.
        const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", "/nonexistent", 1);
        // Headless mode is lifted for this one tap, so that the game really looks for a browser,
        // and the changed PATH leaves none to be found.
        Application::SetHeadless(false);
        player.Tap("Privacy");
        Application::SetHeadless(true);
        // Both are put back before the ASSERT below, which would leave the function on failure and
        // let the changed PATH reach later tests.
        setenv("PATH", path.c_str(), 1);
        ASSERT_TRUE(player.StepUntil([] { return NoticeUI::Instance->IsVisible(); }, 2));
        player.Advance(0.5);
        player.Screenshot("privacy_in_game");
        EXPECT_EQ(player.Reads("Notice/Ribbon/Title"), "Privacy Policy");
        const std::string words = player.Reads("Notice/Message");
        EXPECT_TRUE(words.starts_with("What stays on your device\nPelanor works")) << words;
        EXPECT_EQ(words.find('<'), std::string::npos) << "no tags of the page";
        EXPECT_NE(words.find("Delete the data folder"), std::string::npos) << "to its end";
    });
}

TEST_F(HudTest, ApplyingALanguageReloadsTheChapter)
{
    Start([](Player& player) {
        player.Tap("Pause Button");
        player.Tap("Choose Language");
        player.Advance(0.5);
        // The language in use is marked when the list opens, so there is nothing to apply until
        // another tile is chosen.
        EXPECT_FALSE(player.CanTap("Apply"));
        // Marking the language in use again leaves nothing to apply.
        player.Tap("Tile 2");
        EXPECT_TRUE(player.CanTap("Apply"));
        player.Tap("Tile 0");
        EXPECT_FALSE(player.CanTap("Apply"));
        player.Tap("Tile 2");
        player.Advance(0.3);
        player.Screenshot("languages");
        player.Tap("Apply");
        player.Advance(1);
        // Applying loads the chapter again, so the checks have to wait until the player has
        // control in the new one.
        WaitForControl(player);
        EXPECT_NE(Localization::Selected().Code, "en");
        // The pause was never ended by hand; the reload has to set the time scale back and leave
        // the menu closed.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(player.Sees("Pause Menu"));
    });
}

TEST_F(HudTest, AFocusThatReplacesAnotherStillGivesTheCameraBack)
{
    Start([](Player& player) {
        // Whoever leads before the first focus has to lead again at the end, even though a second
        // focus took over in between.
        const Ref<VirtualCamera> playCamera = VirtualCamera::Leader();
        const Ref<Transform> point = SceneObject::Create("Focus Point")->GetTransform();
        std::string calls;
        // One letter for each callback: x for the replaced focus, f when the second reaches its
        // point and c when it is over. The string must end as "fc", so the replaced one is never
        // reported.
        const auto note = [&](char call) { return Action(Owner::Process(), [&calls, call] { calls += call; }); };
        FocusCameraController::Focus(std::vector{point, point}, 2, note('x'));
        player.Step(2);
        FocusCameraController::Focus(point, 2, note('c'), note('f'));
        // The second focus ends between 3.9 and 4.1 seconds after its start: two at the point and
        // about two for the ways there and back. Input stays off until then.
        player.Advance(3.9);
        EXPECT_EQ(calls, "f");
        EXPECT_FALSE(JoystickController::Instance->IsInputEnable());
        player.Advance(0.2);
        EXPECT_EQ(calls, "fc");
        EXPECT_EQ(VirtualCamera::Leader(), playCamera);
        EXPECT_TRUE(JoystickController::Instance->IsInputEnable());
    });
}

TEST_F(HudTest, TheFootMakesRoomForTheBanner)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("SSK_InventoryButtonUnlock", "1");
    Start([](Player& player) {
        player.Advance(1);
        const Ref<RectTransform> foot = RectOf(SceneObject::Find("HUD/Bottom"));
        const float home = foot->AnchoredPosition().y;
        player.Screenshot("banner_off");
        AdManager::Instance->ShowBanner();
        player.Advance(0.2);
        // The banner's height is in pixels and the foot's position in canvas units, so it is
        // divided by the canvas scale: 100 pixels at a scale of 0.5 lift the foot by 200 units.
        const float lift = AdManager::GetBannerHeight() / foot->GetCanvas()->ScaleFactor();
        EXPECT_NEAR(foot->AnchoredPosition().y, home + lift, 0.5f);
        EXPECT_TRUE(player.Sees("Banner Room"));
        player.Screenshot("banner_on");
        const Vec2i size(Screen::Size());
        // Keeps the width and makes the window 21 to 9: a width of 540 gives a height of 1260.
        Screen::SetSize({size.x, size.x * 21 / 9});
        Screen::SetSafeInsets(0, 40, 0, 90);
        player.Advance(0.3);
        player.Screenshot("banner_tall");
        // The insets and the size go back first, because the foot's home position was measured
        // with them.
        Screen::SetSafeInsets(0, 0, 0, 0);
        Screen::SetSize(size);
        AdManager::Instance->HideBanner();
        player.Advance(0.2);
        EXPECT_NEAR(foot->AnchoredPosition().y, home, 0.5f);
        EXPECT_FALSE(player.Sees("Banner Room"));
    });
}

TEST_F(HudTest, BarBadgesCountDungeonsAndResearchThePlayerCanStart)
{
    Launch(Preset("Hub Unlocked"), [](Player& player) {
        WaitForControl(player);
        player.Advance(1);
        const auto badge = [](std::string_view button) {
            return SceneObject::Find(button)->GetComponent<INotificationBadge>()->NumberOfNotification();
        };
        // Count again from the game's own rules, to compare.
        const Ref<DungeonManager> dungeons = DungeonManager::Instance;
        // Counts dungeons, not tiers: the break after the first tier that can be entered keeps a
        // dungeon with three open tiers from counting as three.
        const auto open = [&] {
            int count = 0;
            for (const Ref<DungeonLevel>& dungeon : dungeons->Dungeons())
                for (int tier = 0; tier < dungeon->TierCount(); tier++)
                    if (!dungeons->IsTierAtClearLimit(dungeon, tier) && dungeons->CanAffordEntry(dungeon) &&
                        dungeons->CanEnterFromHub(dungeon, tier, DungeonHubOpenSource::Hud)) {
                        count++;
                        break;
                    }
            return count;
        };
        EXPECT_EQ(badge("Dungeon Button"), open());
        // A dungeon played once can be entered from the hub.
        dungeons->MarkPlayed(dungeons->Dungeons()[0]);
        // Raised by hand, since no dungeon is really played here and the badge has to be told that
        // something changed.
        dungeons->DungeonFinished.Raise({});
        player.Advance(0.1);
        // With nothing open, a badge stuck at 0 would pass the comparison that follows.
        ASSERT_GT(open(), 0);
        EXPECT_EQ(badge("Dungeon Button"), open());
        EXPECT_TRUE(player.Sees("Dungeon Button/Notification/Dot"));

        // Every tier cleared for the day puts the badge out.
        for (const Ref<DungeonLevel>& dungeon : dungeons->Dungeons())
            for (int tier = 0; tier < dungeon->TierCount(); tier++)
                dungeons->UseUpTierClears(dungeon, tier);
        player.Advance(0.1);
        EXPECT_EQ(badge("Dungeon Button"), 0);
        // Lifting the limits must bring the badge back by itself, without another dungeon being
        // finished.
        dungeons->ResetTierClearLimits();
        player.Advance(0.1);
        EXPECT_EQ(badge("Dungeon Button"), open());

        // Research: tickets light the badge; a running research puts it out.
        EXPECT_EQ(badge("Research Button"), 0);
        ResearchTreeManager::Instance->UnlockResearchLab();
        ResearchTreeManager::Instance->ResearchTicketCurrency()->AddToAccount(100000);
        player.Advance(0.1);
        EXPECT_GT(badge("Research Button"), 0);
        player.Screenshot("bar_badges");
        // Tries the nodes in turn, skipping empty entries, until one starts. One running research
        // is enough to put the badge out, so the loop stops there.
        for (const ResearchNodeEntry& entry : ResearchTreeManager::Instance->Nodes())
            if (entry.m_Node &&
                ResearchController::Instance->TryStartResearch(entry.m_Node) == ResearchStartResult::Started)
                break;
        player.Advance(0.1);
        EXPECT_EQ(badge("Research Button"), 0);
    });
}

TEST_F(HudTest, ASocialLinkPaysOnceAndThenOnlyOpens)
{
    Start([](Player& player) {
        player.Advance(1);
        std::vector<std::string> opened;
        Application::OnUrlOpened.Subscribe(Owner::Process(),
                                           [&opened](const std::string& url) { opened.push_back(url); });
        const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
        // Kept to compare with twice: the account must be 30 up after the claim, and still 30 up
        // after the second visit.
        const int64_t before = diamonds->CurrencyInAccount();
        player.Tap("Social Button");
        player.Advance(1);
        EXPECT_EQ(player.Reads("Link 0/Title"), "Video Channel");
        EXPECT_EQ(player.Reads("Link 0/Reward/Value"), "30");
        player.Screenshot("social");
        player.Tap("Link 0/Get");
        // Leaves time for the page to open and the reward to be paid before the save, the account
        // and the entry are read.
        player.Advance(2);
        EXPECT_EQ(SaveSystem::GetInt("sns_VideoChannel"), 1);
        EXPECT_EQ(diamonds->CurrencyInAccount(), before + 30);
        EXPECT_EQ(player.Reads("Link 0/Reward/Value"), "CLAIMED");
        EXPECT_FALSE(player.CanTap("Link 0/Get"));
        player.Screenshot("social_claimed");

        // Opening the list again and tapping the claimed entry opens the page once and pays nothing.
        player.Tap("Social Popup/Close");
        player.Advance(1);
        player.Tap("Social Button");
        player.Advance(1);
        player.Tap("Link 0/Claimed");
        player.Advance(1);
        EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/pelanor/videos",
                                                    "https://example.org/pelanor/videos"}));
        EXPECT_EQ(diamonds->CurrencyInAccount(), before + 30);
        // The callback fills a list that lives in this function, so it is removed before the
        // function ends.
        Application::OnUrlOpened.UnsubscribeAll(Owner::Process());
        player.Kill();
    });
    // The claim must outlast the first game, while the next link still offers its reward.
    Start([](Player& player) {
        player.Advance(1);
        player.Tap("Social Button");
        player.Advance(1);
        EXPECT_EQ(player.Reads("Link 0/Reward/Value"), "CLAIMED");
        EXPECT_EQ(player.Reads("Link 1/Reward/Value"), "30");

        // More entries than links: the spare entry hides instead of reading past the list.
        const Ref<SocialMediaDataManager> links = Assets::Load<SocialMediaDataManager>("Social Links");
        // Shortens the loaded list while the popup keeps its entries, and SetupUI then lays it out
        // anew with one entry to spare.
        links->m_SocialMediaLinks.pop_back();
        FindComponent<SocialMediaUIManager>()->SetupUI();
        player.Advance(0.2);
        EXPECT_TRUE(player.Sees("Link 1/Title"));
        EXPECT_FALSE(player.Sees("Link 2/Title"));
    });
}

TEST_F(HudTest, DiaryTabsSwitchPageAndTitleAndIgnoreStrayIndexes)
{
    Seed("SSK_DiaryUnlocked", "1");
    Start([](Player& player) {
        player.Advance(1);
        player.Tap("Diary Button");
        player.Advance(1);
        ASSERT_TRUE(player.Sees("Diary Screen/Creatures"));
        const auto tabs = SceneObject::Find("Diary Screen")->GetComponent<SimpleTabHandler>();
        // The test compares this pointer before and after the stray indexes; were it null, the
        // comparison would hold without any tab being open.
        ASSERT_TRUE(tabs->CurrentData);
        player.Tap("Diary Screen/Gear Tab");
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Diary Screen/Gear"));
        EXPECT_FALSE(player.Sees("Diary Screen/Creatures"));
        const std::string title = player.Reads("Diary Screen/Title");
        const SimpleTabHandler::TabData* gear = tabs->CurrentData;
        // The two tabs have the indexes 0 and 1, so -1 lies just before them, 2 just past them and
        // 99 far outside.
        for (const int stray : {-1, 2, 99})
            tabs->SwitchToTab(stray);
        EXPECT_EQ(tabs->CurrentData, gear);
        EXPECT_EQ(player.Reads("Diary Screen/Title"), title);
        player.Screenshot("diary_gear");
    });
}

TEST_F(HudTest, TheScoreNoteSkipsALevelUpAndAnUnchangedScoreAndThenShowsTheWholeChange)
{
    Start([](Player& player) {
        player.Advance(1);
        StatsManager& stats = *StatsManager::Instance;
        const int before = stats.OverallStatScore;
        // Sets the score, announces it and gives the note half a second to appear, so each call
        // stands for one complete stats update.
        const auto update = [&](int score) {
            stats.OverallStatScore = score;
            stats.OnStatsUpdated.Raise();
            player.Advance(0.5);
        };
        update(before);
        EXPECT_FALSE(player.Sees("Stat Change/Plate"));

        PlayerLevelManager::JustPlayerLeveledUp = true;
        update(before + 5);
        EXPECT_FALSE(player.Sees("Stat Change/Plate"));

        // The flag is static and belongs to no single game, so it is cleared here for what follows
        // as well as for this update.
        PlayerLevelManager::JustPlayerLeveledUp = false;
        update(before + 12);
        EXPECT_TRUE(player.Sees("Stat Change/Plate"));
        // The note shows 12 and not 7: the change of 5 that was passed over during the level-up is
        // still owed and counted in.
        EXPECT_EQ(player.Reads("Stat Change/Plate/Delta"), "12");
        player.Advance(1);
        EXPECT_EQ(player.Reads("Stat Change/Plate/Score"), std::to_string(before + 12));
    });
}

TEST_F(HudTest, AFocusWaitsForTheBlendTimesFoundForItsTarget)
{
    Start([](Player& player) {
        player.Advance(0.5);
        // Taken by reference, so the entries below replace those of the loaded asset that the
        // focus looks its times up in.
        auto& custom = Assets::Load<CameraBlendSettings>("Focus Blends")->CustomBlends;
        custom = {{"Focus Camera", "Near", 0.5f},
                  {"Elsewhere", "Far", 0.25f},
                  {"Focus Camera", "Far", 1.5f},
                  {"Elsewhere", "Beyond", 0.75f}};
        // Seconds to the place and back: an entry from the focus camera to the target gives both; otherwise the
        // first from the focus camera and the first to the target, or none.
        const struct {
            const char* target;
            float in, out;
        } cases[] = {{"Far", 1.5f, 1.5f}, {"Beyond", 0.5f, 0.75f}, {"Nowhere", 0.5f, 0}};
        // "Far" has its own entry, so 1.5 counts both ways although an entry of 0.25 to it comes
        // earlier. "Beyond" has none: 0.5 is the first from the focus camera and 0.75 the first to
        // it. "Nowhere" gets 0.5 in and nothing back.
        for (const auto& [name, in, out] : cases) {
            // The object's name is what the blend entries are matched against, so each case
            // creates a target named after it.
            const Ref<Transform> target = SceneObject::Create(name)->GetTransform();
            const float start = Time::Now();
            // -1 stands for not called yet, as the time since the start cannot be negative.
            float focused = -1, completed = -1;
            FocusCameraController::Focus(target, 1, {Owner::Process(), [&] { completed = Time::Now() - start; }},
                                         {Owner::Process(), [&] { focused = Time::Now() - start; }});
            EXPECT_TRUE(player.StepUntil([&] { return completed >= 0; }, 6)) << name;
            EXPECT_NEAR(focused, in, 0.05f) << name;
            // The whole trip is the way there, one second at the target and the way back: 1.5 + 1
            // + 1.5 = 4 for "Far", 2.25 for "Beyond" and 1.5 for "Nowhere", all within the limit
            // of 6 given to StepUntil.
            EXPECT_NEAR(completed, in + 1 + out, 0.05f) << name;
        }
    });
}
