/*
 * Plays the opening, the first hunts and the tutorial lessons in a running game and checks what
 * the player can see, tap and steer at each point. Each launch hands a Player to a body that
 * advances time, taps and teleports, and values seeded into the save beforehand choose which
 * lesson is due. The lessons work on shared singletons: the pointing overlay in
 * WorldUITutorialHandler, the stick in JoystickController and the screens in UINavigator, so what
 * one step takes has to be given back before the next. Hands, bars and dialogue appear over time,
 * hence the waits before the checks.
 */
#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/cutscenes/CutSceneController.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/dialogue/GameDialogueActor.h"
#include "game/objectives/hud/AllSideQuestDropDownUI.h"
#include "game/objectives/hud/ObjectiveItemUI.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/objectives/tutorials/BaseUITutorial.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/TutorialHelper.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/objectives/tutorials/TutorialSpotlight.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;

namespace {

using Onboarding = GameTest;

} // namespace

TEST_F(Onboarding, TheOpeningOffersItsSkipAfterASecond)
{
    Launch([](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return static_cast<bool>(CutSceneController::Instance); }, 60));
        // Taken from the unscaled clock, so a slowed or paused game time would not stretch the
        // measured second; the tolerance accepts 0.75 to 1.25.
        const double began = Time::UnscaledNow();
        EXPECT_FALSE(player.CanTap("Skip"));
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Skip"); }, 3));
        EXPECT_NEAR(Time::UnscaledNow() - began, 1, 0.25);
        // Not yet written by the cutscene's start or the button's appearance; the tap is what sets
        // it here.
        EXPECT_FALSE(SaveSystem::GetBool("CutSceneShowedKey"));
        player.Tap("Skip");
        EXPECT_TRUE(SaveSystem::GetBool("CutSceneShowedKey"));
        // The crab wakes and speaks before it gets the joystick.
        Opening::Listen(player);
        EXPECT_TRUE(SaveSystem::GetBool("DA_ZodeWakeUp"));
        EXPECT_TRUE(player.StepUntil([] { return JoystickController::Instance->IsInputEnable(); }, 3));
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Drag Hint/Label"); }, 3));
        player.Advance(0.5);
        player.Screenshot("drag_hint");
        // The cargo display waits out the hint, and comes in just after the first push.
        EXPECT_FALSE(player.Sees("Cargo Bar"));
        // A push this short is already enough to bring the cargo bar in and send the hint away.
        player.Steer({0, 1}, 0.1);
        player.Advance(0.3);
        EXPECT_TRUE(player.Sees("Cargo Bar"));
        EXPECT_TRUE(player.StepUntil([&] { return !player.Sees("Drag Hint/Label"); }, 1));
    });
}

TEST_F(Onboarding, TheDragHintsWordsLeaveTheCrabAndItsArrowInSightOnEveryShape)
{
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        // Width and height packed into one readable number for the failure message: 540 by 960
        // gives 5400960. It works while heights stay below 10000.
        SCOPED_TRACE(size.x * 10000 + size.y);
        options.size = size;
        // Each shape starts a new game.
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        // The hint is shown in Arabic, which is written from right to left, so its layout is tried
        // in that direction.
        WriteSettings("device: {language: ar}\n");
        Launch([size](Player& player) {
            ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Skip"); }, 60));
            player.Tap("Skip");
            Opening::Listen(player);
            ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Drag Hint/Label"); }, 3));
            player.Advance(1);
            player.Screenshot(fmt::format("drag_hint_{}x{}", size.x, size.y));
            // A missing object gives an empty rectangle, which overlaps nothing and would let the
            // later checks pass; that is why each width is asserted to be above 0 first.
            const auto screenRect = [](const char* path) {
                const Ref<SceneObject> found = SceneObject::Find(path);
                return found ? RectOf(found->GetTransform())->ScreenRect() : Rect{};
            };
            const Rect words = screenRect("Ghost Stick/Plate"), stick = screenRect("Ghost Stick/Stick"),
                       arrow = screenRect("Move Hint/Arrow");
            ASSERT_GT(words.width, 0);
            ASSERT_GT(stick.width, 0);
            ASSERT_GT(arrow.width, 0);
            const Vec2 crab(Camera::Main()->WorldToScreenPoint(PlayerTransform()->Position()));
            EXPECT_FALSE(words.Overlaps(arrow));
            EXPECT_FALSE(words.Overlaps(stick));
            EXPECT_FALSE(words.Contains(crab));
            EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(words.Center()));
        });
    }
}

TEST_F(Onboarding, TheDialogueBoxLeavesTheCrabsHuntingBadgeInSightOnEveryShape)
{
    // Polled during the hunt, possibly before the dialogue box exists, so the instance is tested
    // before it is asked.
    const auto speaking = [] { return DialogueSystemUI::Instance && DialogueSystemUI::Instance->IsSpeaking(); };
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        SCOPED_TRACE(size.x * 10000 + size.y);
        options.size = size;
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        Launch([&](Player& player) {
            ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Skip"); }, 60));
            player.Tap("Skip");
            Opening::Listen(player);
            // The gull speaks up in the middle of the first hunt, with the camera back at its usual height.
            ASSERT_TRUE(player.HuntUntil("Cove Snail Zone", speaking));
            player.Advance(1);
            player.Screenshot(fmt::format("hunt_dialogue_{}x{}", size.x, size.y));
            const auto screenRect = [](const char* path) { return RectOf(SceneObject::Find(path))->ScreenRect(); };
            const Rect badge = screenRect("Labels/Hunt Badge");
            for (const char* part : {"Zoom/Box", "Zoom/Speaker"}) {
                const Rect rect = screenRect(part);
                ASSERT_GT(rect.width, 0) << part;
                EXPECT_FALSE(rect.Overlaps(badge)) << part;
            }
            // The meat the crab carries stands over the bar, just under the badge once the line is gone.
            EXPECT_FALSE(screenRect("Hold/Rows").Overlaps(badge)) << "the cargo rows";
        });
    }
}

TEST_F(Onboarding, TheDialogueBoxStandsOnTheBottomBarsButtonsOnEveryShape)
{
    // Unlocks all five buttons before the first launch. The seeds are written once for the three
    // shapes, so this loop does not empty the data folder as the tests above do.
    for (const char* button : {"Shop", "Inventory", "Upgrade", "Research", "Dungeon"})
        Seed(fmt::format("SSK_{}ButtonUnlock", button), "1");
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        SCOPED_TRACE(size.x * 10000 + size.y);
        options.size = size;
        Start([&](Player& player) {
            player.Advance(1);
            DialogueSystemUI::Instance->StartDialogue(SceneObject::Find("Pinch")->GetComponent<GameDialogueActor>());
            player.Advance(1);
            player.Screenshot(fmt::format("dialogue_on_bar_{}x{}", size.x, size.y));
            const Rect box = RectOf(SceneObject::Find("Zoom/Box"))->ScreenRect();
            for (const char* button :
                 {"Shop Button", "Inventory Button", "Upgrade Button", "Research Button", "Dungeon Button"}) {
                // Screen y grows upwards: box.y is the box's lower edge and YMax the button's
                // upper one. With a button top at 200 the box may start at 199 or higher.
                const Rect rect = RectOf(SceneObject::Find(button))->ScreenRect();
                ASSERT_GT(rect.width, 0) << button;
                // Standing on the tallest button's outline is standing on it; a dozen pixels was not.
                EXPECT_GE(box.y, rect.YMax() - 1) << button;
            }
        });
    }
}

TEST_F(Onboarding, TheSecondRoundOfUpgradesStartsAtTheUpgradeButton)
{
    Start([&](Player& player) {
        // The objective's number is read in a first launch, where the game's assets are loaded,
        // and carried out through Remember. The saved index is one lower than the number, so
        // number 5 would be stored as 4.
        Remember("index",
                 std::to_string(Assets::Load<MainObjectiveEventSO>("Upgrade Lesson Event")->ObjectiveNumber() - 1));
        player.Quit();
    });
    Seed("CurrentObjectiveIndex", Recall("index"));
    // The pointer holds the joystick until the button is tapped, so this launch does not wait for control.
    Launch([](Player& player) {
        // Polled from the moment of launch, when the overlay may not exist yet; later its target
        // may be null, hence the second test.
        const auto pointed = [] {
            if (!WorldUITutorialHandler::Instance)
                return false;
            const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
            return WorldUITutorialHandler::Instance->IsVisible() && target && target->Name() == "Upgrade Button";
        };
        ASSERT_TRUE(player.StepUntil(pointed, 30));
        player.Advance(0.6);
        player.Screenshot("upgrade_lesson");
        player.Tap("Upgrade Button");
        player.Advance(1);
        EXPECT_FALSE(pointed());
        EXPECT_TRUE(player.Sees("Upgrade Screen/Close"));
        player.Tap("Upgrade Screen/Close");
        // Waits for control after the screen is closed, which fails if the lesson still holds the
        // stick.
        WaitForControl(player);
    });
}

TEST_F(Onboarding, AnUpgradeButtonOpenedBeforeARestartWaitsForTheBarToPointAtIt)
{
    // Opened on an earlier launch whose hold never filled, so the bar stays away until the crab is home.
    Seed("SHOWED_STAT_TUTORIAL", "1");
    StartInTutorial([&](Player& player) {
        const auto pointed = [] {
            const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
            return WorldUITutorialHandler::Instance->IsVisible() && target && target->Name() == "Upgrade Button";
        };
        // Long enough for a pending lesson to show itself, so that its absence means something.
        player.Advance(5);
        EXPECT_FALSE(pointed());
        EXPECT_FALSE(player.CanTap("Upgrade Button"));
        const Vec3 nest = PlayerBaseOperations::Instance->DefaultPlayerBase()->GetTransform()->Position();
        // The first jump puts the crab away from the nest, so that the second one is an arrival
        // there.
        Teleport(player, nest + Vec3(0, 0, 8));
        Teleport(player, nest);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Objective/Card"); }, 10));
        player.Tap("Objective/Card");
        ASSERT_TRUE(player.StepUntil([&] { return pointed() && player.CanTap("Upgrade Button"); }, 20));
    });
}

TEST_F(Onboarding, TheUpgradeButtonOpensAtTheNestOnceSixteenMeatWereGathered)
{
    Launch(Preset("after-tutorial"), [](Player& player) {
        WaitForControl(player);
        Opening::Settle(player);
        const Vec3 nest = PlayerBaseOperations::Instance->DefaultPlayerBase()->GetTransform()->Position();
        // The unlock is checked on arrival, so a visit leaves the nest, returns, and then waits
        // out whatever that sets off.
        const auto visit = [&] {
            Teleport(player, nest + Vec3(0, 0, 8));
            Teleport(player, nest);
            player.Advance(3);
            Opening::Settle(player);
        };
        Currency& meat = *CurrencyManager::Instance->MeatCurrency;
        CurrencyManager::Instance->XpCurrency->AddToAccount(12);
        Opening::Settle(player);
        // Shows that the lifetime total is already past 16. Without this, the missing unlock below
        // could not tell a count from the level's start apart from a lifetime total.
        EXPECT_GT(meat.TotalCumulativeAmount, 16);

        // The cove's meat was gathered before the level started again, so it does not count.
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        player.Advance(1);
        WaitForControl(player);
        Opening::Settle(player);
        // One short of the sixteen: the visit leaves the flag unset, and the single piece added
        // next makes 15 + 1 = 16 and unlocks the button on the following visit.
        meat.AddToAccount(15);
        visit();
        EXPECT_FALSE(SaveSystem::GetBool("SHOWED_STAT_TUTORIAL"));
        meat.AddToAccount(1);
        visit();
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::GetBool("SHOWED_STAT_TUTORIAL"); }, 5));
        const auto pointed = [] {
            const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
            return WorldUITutorialHandler::Instance->IsVisible() && target && target->Name() == "Upgrade Button";
        };
        ASSERT_TRUE(player.StepUntil(pointed, 3));
        player.Advance(0.5);
        player.Screenshot("upgrade_unlocked");
        EXPECT_TRUE(player.CanTap("Upgrade Button"));
    });
}

TEST_F(Onboarding, AHintDroppedBeforeItAppearsLeavesNoOverlayAndNoBlock)
{
    Start([](Player& player) {
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        const auto hints = SceneObject::Create("Hints")->AddComponent<BaseUITutorial>();

        // The step ends before its hand was due.
        hints->BlockUIInteraction();
        hints->ShowSpotlight(SceneObject::Find("Pause Button")->GetTransform());
        // The hand appears after a delay. A wait of 0.1 falls inside it, so hiding has to cancel a
        // hand still to come; the longer wait after it gives an uncancelled hand time to show up.
        player.Advance(0.1);
        hints->HideSpotLight();
        player.Advance(1);
        EXPECT_FALSE(overlay->IsVisible());
        EXPECT_FALSE(WorldUITutorialHandler::IsBlocking());

        // The target goes away while the hand waits.
        const Ref<SceneObject> target = SceneObject::Create("Fleeting");
        hints->BlockUIInteraction();
        hints->ShowSpotlight(target->GetTransform());
        // HideSpotLight is not called this time, so the loss of the target alone has to end the
        // wait and lift the block.
        Destroy(target);
        player.Advance(1);
        EXPECT_FALSE(overlay->IsVisible());
        EXPECT_FALSE(WorldUITutorialHandler::IsBlocking());
        EXPECT_TRUE(player.CanTap("Pause Button"));

        // The target goes away while the dimmed hand is on it.
        const Ref<SceneObject> shown = SceneObject::Create("Shown");
        // Placed where the crab stands, which the camera sees, so the hand has a spot on the
        // screen to point at.
        shown->GetTransform()->SetPosition(PlayerTransform()->Position());
        overlay->RequestTutorialAt(shown->GetTransform(), {}, {}, TargetSpace::WorldSpace);
        player.Advance(1);
        ASSERT_TRUE(overlay->IsVisible());
        Destroy(shown);
        player.Advance(1);
        EXPECT_FALSE(overlay->IsVisible());
        EXPECT_FALSE(WorldUITutorialHandler::IsBlocking());
        // The dimmed hand had taken the joystick as well, and it has to come back although no step
        // ended normally.
        EXPECT_TRUE(JoystickController::Instance->IsInputEnable());
    });
}

TEST_F(Onboarding, ADimmedHandBlocksTouchesOnlyWhileItAppearsAndHidingAlwaysFreesTheStick)
{
    Start([](Player& player) {
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        const Ref<Transform> pause = SceneObject::Find("Pause Button")->GetTransform();

        overlay->RequestTutorialAt(pause);
        // Both locks hold as soon as the request returns, before a frame has passed, so no touch
        // slips in ahead of the hand.
        EXPECT_TRUE(overlay->IsUiBlocked());
        EXPECT_FALSE(JoystickController::Instance->IsInputEnable());
        ASSERT_TRUE(player.StepUntil([&] { return !overlay->IsAnimating(); }, 3));
        // Touches are let through once the hand has arrived, since the player now has to tap the
        // target.
        EXPECT_FALSE(overlay->IsUiBlocked());

        // A request without the dim lowers a blocker raised between steps, and leaves the stick alone.
        overlay->BlockUIInteractionTillNextTutorial();
        overlay->RequestTutorialAt(pause, {}, {}, TargetSpace::ScreenOverlay, true, HandPosition::Up, false, false);
        EXPECT_FALSE(overlay->IsUiBlocked());

        // Hiding frees the stick whoever took it, and runs the step's ending once.
        JoystickController::Instance->DisableJoyStick();
        int endings = 0;
        overlay->OnTutorialHideComplete = {overlay, [&] { ++endings; }};
        overlay->PlayHide();
        ASSERT_TRUE(player.StepUntil([&] { return !overlay->IsVisible(); }, 3));
        player.Advance(0.2);
        EXPECT_TRUE(JoystickController::Instance->IsInputEnable());
        // Hiding again with nothing shown must not run the ending twice, or a step would be
        // finished two times; the count stays at 1.
        overlay->PlayHide();
        player.Advance(1);
        EXPECT_EQ(endings, 1);
    });
}

TEST_F(Onboarding, TheHandLandsWhereItsTargetIsDrawnAndOneThatDoesNotFollowStaysPut)
{
    Start([](Player& player) {
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        const Ref<RectTransform> hand = RectOf(overlay->GetTransform()->FindDescendant("Hand Point"));
        // Compares the middle of the hand's point, in screen pixels, and allows 2 either way on
        // each axis.
        const auto expectOn = [&](Vec2 expected, std::string_view what) {
            const Vec2 at = hand->ScreenCenter();
            EXPECT_NEAR(at.x, expected.x, 2) << what;
            EXPECT_NEAR(at.y, expected.y, 2) << what;
        };
        const auto seen = [](Ref<Transform> target) {
            return Vec2(Camera::Main()->WorldToScreenPoint(target->Position()));
        };

        // A control on the screen's own canvas: at its position there.
        const Ref<RectTransform> pause = RectOf(SceneObject::Find("Pause Button")->GetTransform());
        overlay->RequestTutorialAt(pause);
        player.Advance(0.1);
        // The canvas converts the position itself here; the camera projection in seen is for
        // targets standing in the world.
        expectOn(pause->GetCanvas()->WorldToScreen(pause->Position()), "pause button");

        // A hand from the left on a row: on its icon at the near end, clear of its words, while the whole row stays
        // lit and a tap on its middle goes through to it.
        const Ref<RectTransform> row = RectOf(AllSideQuestDropDownUI::Instance->ObjectiveItemUI()->GetTransform());
        overlay->RequestTutorialAt(row, {}, {}, TargetSpace::ScreenOverlay, true, HandPosition::Left);
        player.Advance(0.1);
        const Rect& local = row->GetRect();
        // Half the row's height in from its left edge is the middle of a square icon there. A row
        // 300 wide and 80 high whose x starts at -150 gives -150 + 40 = -110.
        expectOn(row->LocalToScreen({local.x + local.height / 2, local.Center().y}), "row");
        const Ref<TutorialSpotlight> spotlight = overlay->GetComponentInChildren<TutorialSpotlight>();
        // False means that the dimming does not catch a touch at this point, so it reaches the row
        // underneath.
        EXPECT_FALSE(spotlight->IsRaycastLocationValid(row->ScreenCenter(), nullptr)) << "row's middle";
        EXPECT_FALSE(spotlight->IsRaycastLocationValid(row->ScreenRect().Max() - Vec2(2), nullptr)) << "row's far end";

        // A control on a canvas in the world, once and then every frame: where the camera sees its position, which
        // here is a corner.
        const Vec3 ahead = PlayerTransform()->Position() + Vec3(1, 0, 2);
        // The pivot [0, 0] puts the sign's position at its corner instead of its middle, so a hand
        // aimed at the middle would miss the expected point.
        const Ref<Transform> sign =
            InstantiateYaml("{name: Sign, Canvas: {mode: world}, rect: {size: 2, pivot: [0, 0]}}")->GetTransform();
        sign->SetPosition(ahead + Vec3(0, 1, 0));
        overlay->SetTutorialPositionFromScreenSpace(sign);
        // Checked without advancing a frame: this call places the hand immediately.
        expectOn(seen(sign), "sign, at once");
        player.Advance(0.2);
        expectOn(seen(sign), "sign, followed");

        // A hand that does not follow is placed in the first frames only.
        const Ref<Transform> post = InstantiateYaml("{name: Post}")->GetTransform();
        post->SetPosition(ahead);
        overlay->RequestTutorialAt(post, {}, {}, TargetSpace::WorldSpace, false);
        player.Advance(0.1);
        expectOn(seen(post), "post");
        // Noted before the post moves 3 to the side. The hand has to stay at this old spot, where
        // one that follows would have moved along.
        const Vec2 placed = hand->ScreenCenter();
        post->SetPosition(post->Position() + Vec3(3, 0, 0));
        player.Advance(0.2);
        expectOn(placed, "post, left behind");
    });
}

TEST_F(Onboarding, AHandOnAButtonInTheWorldLeansInFromTheLeftClearOfItsCount)
{
    Start([](Player& player) {
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        // The sign of this transform's x scale tells the direction: 1 is the hand as drawn,
        // leaning in from the left, and -1 is its mirror image.
        const Ref<Transform> hands = overlay->GetTransform()->FindDescendant("Hands");
        // Right of the middle, where a control on the screen has its hand mirrored to lean in from the edge.
        const Ref<Transform> post = InstantiateYaml("{name: Post}")->GetTransform();
        post->SetPosition(PlayerTransform()->Position() + Vec3(3, 1, 0));
        overlay->RequestTutorialAt(post, {}, {}, TargetSpace::WorldSpace);
        player.Advance(0.1);
        EXPECT_EQ(hands->LocalScale().x, 1) << "in the world";
        // The same post in the same place, but this call treats it like a control on the screen,
        // so the hand is mirrored.
        overlay->SetTutorialPositionFromWorldSpace(post);
        player.Advance(0.1);
        EXPECT_EQ(hands->LocalScale().x, -1) << "on the screen";
    });
}

TEST_F(Onboarding, AnActorWithNothingToSayLeavesTheControlsAlone)
{
    Start([](Player& player) {
        Content::AddFile("test/Silent Dialogue.yaml", "asset: DialogueSystemSO\nActor: gull_portrait\n");
        // The actor names a view to hide, so the check on the Upgrade Button would fail if hiding
        // came before the empty dialogue was noticed.
        const auto actor = InstantiateYaml("{name: Mute, GameDialogueActor: {m_NameID: Mute, m_DialogueSystemSo: "
                                           "test/Silent Dialogue, m_UIViewsToHide: [PlayerUpgradesUI]}}")
                               ->GetComponent<GameDialogueActor>();
        player.Advance(0.5);
        // The dialogue asset has an actor but no lines, so the start is refused with false and
        // nothing is left to undo.
        EXPECT_FALSE(actor->StartDialogue(true, true));
        player.Advance(1);
        EXPECT_TRUE(JoystickController::Instance->IsInputEnable());
        EXPECT_FALSE(DialogueSystemUI::Instance->IsVisible());
        EXPECT_TRUE(player.CanTap("Upgrade Button"));
    });
}

TEST_F(Onboarding, TheCoveLessonWaitsInTheOtherChapterAndTakesUpAgainInItsOwn)
{
    StartInTutorial([](Player& player) {
        // The bar is hidden by shrinking it, so its x scale tells the state: 0 is away, 1 is fully
        // shown.
        const auto barScale = [] {
            return UINavigator::Instance->GetSceneObject(UIViewId::BottomBar)->GetTransform()->LocalScale().x;
        };
        player.Advance(1);
        EXPECT_EQ(barScale(), 0) << "the lesson keeps the bottom bar away";
        // Chapter 2 comes first and Chapter 1 after it, so one launch covers both leaving the cove
        // and returning to it with the lesson unfinished.
        for (const ChapterId chapter : {ChapterId::Chapter2, ChapterId::Chapter1}) {
            LevelManager::Instance->LoadChapter(chapter);
            WaitForControl(player);
            player.Advance(2);
            EXPECT_FALSE(TutorialManager::Instance->TutorialComplete());
            EXPECT_EQ(barScale(), chapter == ChapterId::Chapter1 ? 0 : 1) << EnumName(chapter);
        }
    });
}

TEST_F(Onboarding, ANestFurtherOnEndsTheCoveLessonLikeItsOwn)
{
    StartInTutorial([](Player& player) {
        player.Advance(1);
        const auto bases = FindComponents<PlayerBase>();
        const auto other =
            std::ranges::find_if(bases, [](const Ref<PlayerBase>& base) { return !base->IsDefaultBase(); });
        // Checked before the iterator is dereferenced below; a level with only the default nest
        // would give the end iterator.
        ASSERT_NE(other, bases.end());
        // The crab walks past its own nest and comes home to the next one, which opens the bar and its lessons.
        const Vec3 at = (*other)->GetTransform()->Position();
        Teleport(player, at + Vec3(0, 0, 8));
        Teleport(player, at);
        player.Advance(1);
        EXPECT_TRUE(TutorialManager::Instance->TutorialComplete());
        const Ref<SceneObject> bar = UINavigator::Instance->GetSceneObject(UIViewId::BottomBar);
        EXPECT_EQ(bar->GetTransform()->LocalScale().x, 1) << "the bar stays shrunk under the lessons' hands";
    });
}

TEST_F(Onboarding, OnlyTheCrabFinishesTheTutorialAtTheNest)
{
    StartInTutorial([](Player& player) {
        player.Advance(1);
        const Ref<TriggerEventLauncher> nest = PlayerBaseOperations::Instance->DefaultPlayerBase()->PlayerBaseTrigger();
        const Ref<Collider> stray = SceneObject::Create("Stray")->AddComponent<SphereCollider>();
        // Raised by hand, so no physics is involved and the collider passed in is the one thing
        // that differs between the two tries.
        nest->OnTriggerEnterEvent.Raise(nest->GetSceneObject(), stray);
        player.Advance(0.5);
        EXPECT_FALSE(TutorialManager::Instance->TutorialComplete());
        // Neither the running state nor the saved one may change, or the tutorial would count as
        // done at the next launch.
        EXPECT_FALSE(SaveSystem::GetBool("SSK_TutorialComplete"));

        const Ref<Collider> crab = PlayerTransform()->GetComponentInChildren<Collider>();
        ASSERT_EQ(crab->GetSceneObject()->Tag, "Player");
        nest->OnTriggerEnterEvent.Raise(nest->GetSceneObject(), crab);
        // No time is advanced: the tutorial completes within the event itself.
        EXPECT_TRUE(TutorialManager::Instance->TutorialComplete());
    });
}

TEST_F(GameTest, LessonHandsBesideTheirButtonsTakeTurns)
{
    // Both lessons are pending at this launch: the player let the first hand be and reached the next unlock.
    Seed("SSK_BlessingsUnlocked", "1");
    Seed("SSK_DiaryUnlocked", "1");
    Start([](Player& player) {
        // The two arrays share their index, so hands[i] belongs to buttons[i].
        const std::string hands[] = {"Blessing Button/Hand", "Diary Hand"};
        const std::string buttons[] = {"Blessing Button", "Diary Button"};
        const auto shown = [&] {
            return std::ranges::count_if(hands, [&](const std::string& hand) { return player.Sees(hand); });
        };
        ASSERT_TRUE(player.StepUntil([&] { return shown() > 0; }, 10));
        // Gives a second hand time to come up beside the first if they did not take turns.
        player.Advance(2);
        ASSERT_EQ(shown(), 1) << "one hand at a time";
        // Either hand may come first; the rest follows from which one is seen, with 1 - first as
        // the other index.
        const int first = player.Sees(hands[0]) ? 0 : 1, second = 1 - first;
        player.Tap(buttons[first]);
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees(hands[first]));
        // IsVisible is the indicator's own state, while Sees also takes into account what covers
        // it, so the two may differ here.
        const Ref<HandUIIndicator> next = SceneObject::Find(hands[second])->GetComponent<HandUIIndicator>();
        EXPECT_TRUE(next->IsVisible()) << "the next hand comes once the first has gone";
        // Unseen while the first one's screen covers its button.
        EXPECT_FALSE(player.Sees(hands[second]));
        UINavigator::Instance->CloseAllFullFocusUI();
        player.Advance(1.5);
        EXPECT_TRUE(player.Sees(hands[second]));
    });
}

// A hold fills at five snails and a full crab stops attacking, while the nest lies past the gate: were the cove's
// snails to come back, a slow hunter would be shut in for good.
TEST_F(Onboarding, TheCoveSnailsDoNotComeBackSoAFullHoldCannotKeepTheGateShut)
{
    StartInTutorial([](Player& player) {
        player.Advance(1);
        const Ref<PreyZone> cove = SceneObject::Find("Cove Snail Zone")->GetComponent<PreyZone>();
        // Entities is counted through IsDead, because a killed snail may still be in the list.
        const auto living = [&] {
            return std::ranges::count_if(cove->Entities(), [](const Ref<Entity>& snail) { return !snail->IsDead; });
        };
        const auto kill = [](const Ref<Entity>& snail) {
            snail->TakeDamage(100000, HealthComponent::DamageType::Normal);
        };
        ASSERT_EQ(living(), 3);
        kill(cove->Entities().front());
        // Time in which a snail that comes back would have done so; 3 - 1 = 2 must still hold.
        player.Advance(30);
        EXPECT_EQ(living(), 2);

        // Loops over a copy, since a death may change the zone's own list and invalidate the
        // iteration.
        for (const Ref<Entity>& snail : std::vector(cove->Entities()))
            kill(snail);
        player.Advance(1);
        // The helper may be inactive by now, so inactive objects are searched too.
        const Ref<TutorialHelper> helper = FindComponents<TutorialHelper>(Inactive::Include).front();
        EXPECT_FALSE(helper->HuntSnailText()->IsActiveSelf()) << "the gate opens";
    });
}
