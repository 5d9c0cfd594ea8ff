/*
 * Plays short scenes in a running game and checks the signs that guide the player: banners,
 * arrows, speech bubbles and camera focuses. Each test hands Start or Launch a lambda that moves
 * the crab or a target, lets game time pass and reads the result from the screen or from the
 * components. Checks made straight after a call, with no frame between, demand that the effect is
 * immediate, while those after Advance leave room for an animation. Seeds and screen options are
 * set ahead of the start, so that the scene comes up with them. The two tests on the choice
 * between creatures share a helper and a row type, because their arrows follow opposite rules.
 */
#include "engine/text/Text.h"
#include "engine/text/TextWobble.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/controls/JoystickController.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/hud/ActiveSideQuestIndicator.h"
#include "game/objectives/hud/AreaInfoPopupUI.h"
#include "game/objectives/hud/ArrowIndicator.h"
#include "game/objectives/hud/ObjectiveDirectionIndicator.h"
#include "game/objectives/hud/PlayerBaseTargetIndicator.h"
#include "game/objectives/hud/TargetIndicator.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/objectives/tutorials/SpeechBubbleUIAnimation.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/zones/PreyZone.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using Indicators = GameTest;

} // namespace

TEST_F(Indicators, CrossingIntoAnAreaNamesItOnceForAFewSeconds)
{
    Start([](Player& player) {
        // An area the chapter lacks is skipped.
        AreaInfoPopupUI::Instance->Show(-1);
        AreaInfoPopupUI::Instance->Show(99);
        player.Advance(0.2);
        EXPECT_FALSE(AreaInfoPopupUI::Instance->IsPlaying());

        // Two hops, so that the crab has stood on one side of the border before it appears on the
        // other. The later hop back to 22.5 is the second crossing.
        Teleport(player, {0, 0, 22.5f});
        Teleport(player, {0, 0, 25});
        player.Advance(0.6);
        ASSERT_TRUE(AreaInfoPopupUI::Instance->IsVisible());
        player.Screenshot("area_banner");
        EXPECT_EQ(player.Reads("Area Banner/Title"), "Tide Pools");
        EXPECT_EQ(player.Reads("Area Banner/Number"), "Area 2");
        // A second crossing while it shows is not announced.
        Teleport(player, {0, 0, 22.5f});
        player.Advance(0.3);
        EXPECT_EQ(player.Reads("Area Banner/Title"), "Tide Pools");
        // Being hidden and having finished playing are separate states, and both must be over: a
        // popup that still counted as playing could hold back the next area's name.
        ASSERT_TRUE(player.StepUntil([] { return !AreaInfoPopupUI::Instance->IsVisible(); }, 4));
        EXPECT_FALSE(AreaInfoPopupUI::Instance->IsPlaying());
    });
}

TEST_F(Indicators, TheAreaBannerStandsBetweenTheQuestListAndTheShipsButton)
{
    Seed("SSK_CageUnlocked", "1");
    // The ship's button stands above the crab; on arrival the banner came in over it.
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260)}) {
        SCOPED_TRACE(size.y);
        // Set before Start, since each pass launches the game anew in its own shape.
        options.size = size;
        Start([](Player& player) {
            Teleport(player, SceneObject::Find("Ship")->GetTransform()->Position());
            player.Advance(1);
            ASSERT_TRUE(player.Sees("Ship/Button"));
            AreaInfoPopupUI::Instance->Show(9);
            player.Advance(1);
            ASSERT_TRUE(AreaInfoPopupUI::Instance->IsVisible());
            player.Screenshot("area_banner_at_the_ship");
            // Both rectangles are taken in screen space, because the ship's button and the quest
            // list hang under different objects and their local positions can't be compared.
            const Rect button =
                RectOf(SceneObject::Find("Ship")->GetTransform()->FindDescendant("Button"))->ScreenRect();
            const Rect quests =
                RectOf(SceneObject::Find("Quest List")->GetTransform()->FindDescendant("Banner Button"))->ScreenRect();
            for (const char* part :
                 {"Area Banner/Canvas/Body/Safe/Banner/Number", "Area Banner/Canvas/Body/Safe/Banner/Ribbon"}) {
                const Rect rect = RectOf(SceneObject::Find(part))->ScreenRect();
                EXPECT_FALSE(rect.Overlaps(button)) << part;
                // The banner's greatest y may touch the least y of the quest button but not pass
                // it, so sharing an edge is still allowed.
                EXPECT_LE(rect.YMax(), quests.y) << part;
            }
        });
    }
}

TEST_F(Indicators, TheGuideArrowPointsAwayFromTheCrabAndHidesNearItsTarget)
{
    Start([](Player& player) {
        const Ref<Transform> boat = SceneObject::Find("Map Boat")->GetTransform();
        ArrowIndicator::Instance->Show(boat);
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Guide Arrow/Pointer"));
        EXPECT_FALSE(player.Sees("Quest Arrows/Objective Indicator"));
        player.Screenshot("guide_arrow");

        // One unit from the boat counts as arrived. The wait is longer than the one after Show, to
        // let the pointer go away first.
        Teleport(player, boat->Position() + Vec3{0, 0, -1});
        player.Advance(1.5);
        EXPECT_FALSE(player.Sees("Guide Arrow/Pointer"));
        ArrowIndicator::Instance->Hide();
        // Showing the guide arrow put the objective's own arrow away, and Hide must give it back
        // within the call. The object's own switch is asked rather than Sees, as the arrow need
        // not be drawn at this moment.
        EXPECT_TRUE(SceneObject::Find("Quest Arrows/Objective Indicator")->IsActiveSelf());
    });
}

TEST_F(Indicators, TheGullBarksWhileTheCrabIsNearAndTheBoardSpeaksUp)
{
    Start([](Player& player) {
        const Vec3 gull = SceneObject::Find("Chatty Gull")->GetTransform()->Position();
        // About 2.2 units from the gull, which is near enough for a bark. The later spot at (-8,
        // -4) is about 8.9 units off and must close the bubble.
        Teleport(player, gull + Vec3{-2, 0, -1});
        // The letters bob while the line types, and rest once it is out.
        const Ref<TextWobble> wobble =
            SceneObject::Find("Chatty Gull")->GetComponentInChildren<TextWobble>(Inactive::Include);
        // The component's enabled state stands for the typing: it has to come on soon after the
        // arrival and go off by itself when the line is out.
        ASSERT_TRUE(player.StepUntil([&] { return wobble->IsEnabled(); }, 1));
        player.Advance(0.7);
        player.Screenshot("gull_bark_typing");
        EXPECT_TRUE(player.StepUntil([&] { return !wobble->IsEnabled(); }, 6));
        ASSERT_TRUE(player.Sees("Chatty Gull/Bubble"));
        EXPECT_FALSE(player.Reads("Chatty Gull/Label").empty());
        player.Screenshot("gull_bark");
        Teleport(player, gull + Vec3{-8, 0, -4});
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Chatty Gull/Bubble"));

        Teleport(player, SceneObject::Find("Boss Board")->GetTransform()->Position() - Vec3{0, 0, 1.5f});
        player.Advance(1.5);
        EXPECT_EQ(player.Reads("Board Speech/Label"), "Who's next on the list?");
        // A scale of 1 means that the bubble has finished growing; checking the label alone would
        // also pass for a bubble stuck half open.
        EXPECT_NEAR(SceneObject::Find("Boss Board/Board Speech/Canvas/Bubble")->GetTransform()->LocalScale().x, 1,
                    0.01f);
        player.Screenshot("board_bubble");
    });
}

TEST_F(Indicators, ABubbleWobblesOnlySidewaysAndStopsWhereItBegan)
{
    Start([](Player& player) {
        // The bubble is built here with a known place, (40, 60), so that every offset below can be
        // measured from exact numbers.
        const Ref<SceneObject> canvas =
            InstantiateYaml("{rect: {}, Canvas: {}, children: [{name: Bubble, rect: {at: [40, 60], size: [200, 80]}, "
                            "SpeechBubbleUIAnimation: {}}]}");
        const Ref<RectTransform> bubble = RectOf(canvas->GetTransform()->Find("Bubble"));
        const Ref<SpeechBubbleUIAnimation> wobble = bubble->GetComponent<SpeechBubbleUIAnimation>();
        float widest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            player.Step();
            // Keeps the largest sideways offset in either direction. A single frame could catch
            // the bubble passing through its middle, so thirty are sampled, while the height is
            // compared exactly in each of them.
            widest = std::max(widest, std::abs(bubble->AnchoredPosition().x - 40));
            EXPECT_EQ(bubble->AnchoredPosition().y, 60);
        }
        EXPECT_GT(widest, 1) << "it shakes";
        // Switching the component off must put the bubble back at once, wherever in its swing it
        // was. The ten frames afterwards show that nothing goes on moving it.
        wobble->SetEnabled(false);
        EXPECT_EQ(bubble->AnchoredPosition(), Vec2(40, 60));
        player.Step(10);
        EXPECT_EQ(bubble->AnchoredPosition(), Vec2(40, 60)) << "and rests";
    });
}

TEST_F(Indicators, TheMarkerFloatsBesideTheCrabTellsTheDistanceAndPops)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, -5});
        const Ref<TargetIndicator> arrow = Instantiate(Prefab<TargetIndicator>("hud/quest_arrow"));
        const Ref<Transform> marker = arrow->GetTransform()->FindDescendant("Marker");
        const Ref<Text> label = arrow->GetTransform()->FindDescendant("Distance")->GetComponent<Text>();
        int appeared = 0;
        // Subscribed before the target is set, so that the first appearance is counted too.
        arrow->OnGotVisible.Subscribe(arrow, [&] { ++appeared; });
        const Ref<Transform> target = SceneObject::Create("Far")->GetTransform();
        arrow->SetTarget(target);
        // Puts the target x units to the crab's right, or to its left when x is negative, and runs
        // a single frame. Height and depth equal the crab's, so the distance is simply the size of
        // x.
        const auto place = [&](float x) {
            target->SetPosition(PlayerPosition() + Vec3(x, 0, 0));
            player.Step();
        };
        // The marker's resting place for a target on the right (1) or the left (-1): 3.4 units out
        // from the crab and 0.3 above it.
        const auto beside = [&](float side) { return PlayerPosition() + Vec3(side * 3.4f, 0.3f, 0); };

        place(8);
        EXPECT_FALSE(marker->GetSceneObject()->IsActiveSelf());
        place(12.5f);
        ASSERT_TRUE(marker->GetSceneObject()->IsActiveSelf());
        EXPECT_EQ(appeared, 1);
        EXPECT_LT(Math::Distance(marker->Position(), beside(1)), 0.01f);
        // Halves go to the even neighbour; a metre or less keeps the label.
        EXPECT_EQ(label->GetText(), "12 m");
        // 12.5 was written as 12. At 13.5 the rounded value would be 14, but the target has moved
        // just one metre since, so the label stays. 15.5 is beyond that margin and is written as
        // 16.
        place(13.5f);
        EXPECT_EQ(label->GetText(), "12 m");
        place(15.5f);
        EXPECT_EQ(label->GetText(), "16 m");

        // Once shown it glides to the other side rather than jumping.
        place(-20);
        // One frame after the switch the marker must still be well short of its new place; a
        // second later it has to be there.
        EXPECT_GT(Math::Distance(marker->Position(), beside(-1)), 1);
        player.Advance(1);
        EXPECT_LT(Math::Distance(marker->Position(), beside(-1)), 0.05f);
        // Hidden at 8 and shown at 9, so the limit lies between the two. The count then stands at
        // 2: one for each appearance, with none added by the frames or the change of side in
        // between.
        place(-8);
        EXPECT_FALSE(marker->GetSceneObject()->IsActiveSelf());
        place(-9);
        EXPECT_EQ(appeared, 2);

        // Two pops 0.3 s apart: each pops at once, and only the second comes back a second later.
        const auto pops = [&](double seconds) {
            // Runs the whole span even when movement is seen early, because the calls below follow
            // each other on one timeline. 0.3 seconds make 18 frames.
            bool moved = false;
            for (int frame = 0; frame < seconds * 60; ++frame) {
                player.Step();
                moved |= std::abs(marker->LocalScale().x - 1) > 0.01f;
            }
            return moved;
        };
        // Counted from the first pop, the second comes at 0.3. The spans are 0 to 0.3 moving, 0.3
        // to 0.8 moving, 0.8 to 1.2 still, 1.2 to 1.7 moving, then still. The quiet span covers
        // 1.0, where the first pop's echo would fall, so a second pop has to cancel it; the echo
        // at 1.3 belongs to the second.
        arrow->Pop();
        EXPECT_TRUE(pops(0.3));
        arrow->Pop();
        EXPECT_TRUE(pops(0.5));
        EXPECT_FALSE(pops(0.4));
        EXPECT_TRUE(pops(0.5));
        EXPECT_FALSE(pops(1));
    });
}

TEST_F(Indicators, MarkersThatPointAlikeStandApartAndCloseUpAgain)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, -5});
        std::vector<Ref<TargetIndicator>> arrows;
        std::vector<Ref<Transform>> targets;
        for (int i = 0; i < 2; ++i) {
            arrows.push_back(Instantiate(Prefab<TargetIndicator>("hud/quest_arrow")));
            targets.push_back(SceneObject::Create(fmt::format("Far {}", i))->GetTransform());
            arrows.back()->SetTarget(targets.back());
        }
        // Looks the position up at each call, since the markers move between the checks.
        const auto marker = [&](int i) { return arrows[i]->GetTransform()->FindDescendant("Marker")->Position(); };
        // Far to the left, a few degrees apart: their signs would print over each other.
        targets[0]->SetPosition(PlayerPosition() + Vec3(-30, 0, 1));
        targets[1]->SetPosition(PlayerPosition() + Vec3(-30, 0, -1));
        player.Advance(1);
        // The two directions differ by about 3.8 degrees, which on a ring of 3.4 units puts the
        // markers only some 0.23 apart. The gap must therefore come from pushing one of them
        // aside.
        EXPECT_GT(Math::Distance(marker(0), marker(1)), 1.3f);
        EXPECT_NEAR(Math::Distance(Math::Flat(marker(0)), Math::Flat(PlayerPosition())), 3.4f, 0.05f)
            << "the first stays on the ring";

        targets[1]->SetPosition(PlayerPosition() + Vec3(30, 0, 0));
        player.Advance(1);
        // With the second target now on the opposite side nothing crowds its marker, so it has to
        // return to the ring and not keep its earlier shift.
        EXPECT_NEAR(Math::Distance(Math::Flat(marker(1)), Math::Flat(PlayerPosition())), 3.4f, 0.05f);

        // Far to the north the view shortens the ground between them while the signs stand tall: more room.
        targets[0]->SetPosition(PlayerPosition() + Vec3(1, 0, 30));
        targets[1]->SetPosition(PlayerPosition() + Vec3(-1, 0, 30));
        player.Advance(1);
        EXPECT_GT(Math::Distance(marker(0), marker(1)), 2.3f);
    });
}

TEST_F(Indicators, ATimedFocusGivesTheCameraBackAndTheFirstOfTwoEndsBoth)
{
    Start([](Player& player) {
        FocusObjectController& focus = *FocusObjectController::Instance;
        const Ref<Transform> boat = SceneObject::Find("Map Boat")->GetTransform();
        // Both listeners write into one list, which therefore records their order as well as their
        // number.
        std::vector<std::string> order;
        FocusObjectController::OnCompleteFocus.Subscribe(Owner::Process(), [&] { order.emplace_back("focus"); });
        focus.FocusObjectAndGetBack(boat, 2.5f, true, {Owner::Process(), [&] { order.emplace_back("callback"); }});
        player.Advance(0.1);
        // The focus lasts 2.5 seconds. The checks fall at 0.1, at 2.4, when input is still locked
        // and nobody has been told, and at 2.6, when it is over.
        EXPECT_TRUE(focus.IsFocusing());
        player.Advance(1.1);
        player.Screenshot("focus_boat");
        player.Advance(1.2);
        EXPECT_FALSE(JoystickController::Instance->IsInputEnable());
        EXPECT_TRUE(order.empty());
        player.Advance(0.2);
        EXPECT_FALSE(focus.IsFocusing());
        EXPECT_TRUE(JoystickController::Instance->IsInputEnable());
        // The shared event comes before the caller's own callback.
        EXPECT_EQ(order, (std::vector<std::string>{"focus", "callback"}));

        // Overlapping focuses: the first one's end releases the camera while the second one's time still runs.
        focus.FocusObjectAndGetBack(boat, 1);
        player.Advance(0.5);
        // Begun at 0.5 with two seconds to run, so it would last until 2.5, while the first ends
        // at 1. At 1.1 the camera is free and one more event has come. By 2.6 the second timer has
        // run out and raised its own, the fourth entry. No callbacks were passed, so each end adds
        // one entry.
        focus.FocusObjectAndGetBack(SceneObject::Find("Nest")->GetTransform(), 2);
        player.Advance(0.6);
        EXPECT_FALSE(focus.IsFocusing());
        EXPECT_EQ(order.size(), 3u);
        player.Advance(1.5);
        EXPECT_EQ(order.size(), 4u);
        // The subscription belongs to the process and not to an object of the level, so it has to
        // be removed by hand. Its lambda refers to the local list and must not be called once that
        // is gone.
        FocusObjectController::OnCompleteFocus.UnsubscribeAll(Owner::Process());
    });
}

TEST_F(Indicators, TheBaseArrowSwellsAndCyclesItsColoursWhileTheHoldIsFullAndSettlesWhenItEmpties)
{
    Start([](Player& player) {
        CargoStorage& hold = *CargoStorage::Instance;
        const Ref<PlayerBaseTargetIndicator> arrow = PlayerBaseTargetIndicator::Instance;
        const Ref<Image> image = arrow->GetTransform()->FindDescendant("Pointer")->GetComponent<Image>();
        // Read from the arrow instead of written down, so that the test holds when the colour is
        // changed in the prefab.
        const Color rest = image->GetColor();
        // Either event must settle the arrow. The second pass also shows that it can swell again
        // after having settled once.
        for (const Event<>* emptied : {&hold.CargoEmptiedEvent, &hold.CargoTakenByDeliverBotEvent}) {
            hold.CargoFullEvent.Raise();
            player.Advance(0.7);
            EXPECT_EQ(arrow->GetTransform()->LocalScale(), Vec3(1.35f));
            EXPECT_NE(image->GetColor(), rest);
            emptied->Raise();
            // No time passes after the event, so size and colour have to snap back instead of
            // fading.
            EXPECT_EQ(arrow->GetTransform()->LocalScale(), Vec3(1));
            EXPECT_EQ(image->GetColor(), rest);
            player.Advance(0.5);
            EXPECT_EQ(image->GetColor(), rest) << "the cycle stops";
        }
    });
}

namespace {

/// Another living creature of the zone that holds this one, for the arrows' choice between two.
Ref<EnemyEntity> LivingZoneMate(const Ref<EnemyEntity>& first)
{
    // Stays empty when the creature's zone has no other living one, so callers must check it. The
    // loops don't stop at a match: the last one found wins, and if that is no EnemyEntity the
    // result is empty.
    Ref<EnemyEntity> second;
    for (const Ref<PreyZone>& zone : FindComponents<PreyZone>())
        for (const Ref<Entity>& entity : zone->Entities())
            if (entity == first.Get())
                for (const Ref<Entity>& other : zone->Entities())
                    if (other && other != first.Get() && !other->IsDead)
                        second = dynamic_cast<EnemyEntity*>(other.Get());
    return second;
}

// One row of a choice test: the flag handed to FindClosestEnemy, the distances from the crab at
// which the two creatures are put, and the creature the arrow must then point at.
struct ArrowCase {
    bool keep;
    float firstAway, secondAway;
    Ref<EnemyEntity> aim;
};

} // namespace

TEST_F(Indicators, TheObjectiveArrowKeepsANearCreatureOnASpawnAndOtherwiseTakesTheNearest)
{
    Launch(Preset("after-tutorial"), [](Player& player) {
        WaitForControl(player);
        player.Advance(1);
        const Ref<ObjectiveDirectionIndicator> objective =
            SceneObject::Find("Quest Arrows/Objective Indicator")->GetComponent<ObjectiveDirectionIndicator>();
        const Ref<TargetIndicator> arrow = objective->GetComponentInChildren<TargetIndicator>(Inactive::Include);
        // Whichever creature the arrow has already chosen becomes the first, so the opening row
        // can test keeping it.
        const Ref<EnemyEntity> first = arrow->GetCurrentTarget()->GetComponent<EnemyEntity>();
        ASSERT_TRUE(first) << "the hunting objective aims at a creature";
        const Ref<EnemyEntity> second = LivingZoneMate(first);
        ASSERT_TRUE(second);

        const Vec3 crab = PlayerPosition();
        using Case = ArrowCase;
        // With keep set, the current creature holds the arrow at 9.9 although the other is at 1,
        // but loses it at 10 and at 30. The order matters, as each row starts from the aim the
        // previous one left: the third moves the arrow back to the first creature, which gives the
        // fourth something to let go.
        for (const Case& step : {Case{true, 9.9f, 1, first}, Case{true, 10, 1, second}, Case{false, 0.5f, 2, first},
                                 Case{true, 30, 1, second}}) {
            // The creatures are put on different axes, so they don't overlap and each one's
            // distance is exactly the number in the row. The choice is asked for in the same
            // frame, before either can walk.
            first->GetTransform()->SetPosition(crab + Vec3(step.firstAway, 0, 0));
            second->GetTransform()->SetPosition(crab + Vec3(0, 0, step.secondAway));
            objective->FindClosestEnemy(step.keep);
            EXPECT_EQ(arrow->GetCurrentTarget(), step.aim->GetTransform())
                << "keep " << step.keep << ", first " << step.firstAway << " away";
        }
    });
}

TEST_F(Indicators, TheTrackedArrowKeepsAFarCreatureOnASpawnAndOtherwiseTakesTheNearest)
{
    Launch(Preset("after-tutorial"), [](Player& player) {
        WaitForControl(player);
        player.Advance(1);
        const Ref<ActiveSideQuestIndicator> tracker = ActiveSideQuestIndicator::Instance;
        const Ref<TargetIndicator> arrow = tracker->GetComponentInChildren<TargetIndicator>(Inactive::Include);
        // This tracker is given its target by hand, here the one of the current hunting objective,
        // before its arrow has anything to choose from.
        tracker->SetActiveTarget(ObjectiveManager::Instance->CurrentObjective->FindFocusTarget());
        ASSERT_TRUE(arrow->GetCurrentTarget());
        const Ref<EnemyEntity> first = arrow->GetCurrentTarget()->GetComponent<EnemyEntity>();
        ASSERT_TRUE(first) << "the hunting objective's group aims at a creature";
        const Ref<EnemyEntity> second = LivingZoneMate(first);
        ASSERT_TRUE(second);

        const Vec3 crab = PlayerPosition();
        using Case = ArrowCase;
        // The rule is the reverse of the objective arrow's: with keep set, a current creature at
        // 10 or 30 is kept, and one at 9.9 gives way to the nearer one. Without keep the nearest
        // wins, whether the current one is at 0.5 or at 30. Here too each row starts from the aim
        // before it.
        for (const Case& step : {Case{true, 10, 1, first}, Case{true, 9.9f, 1, second}, Case{false, 0.5f, 2, first},
                                 Case{true, 30, 1, first}, Case{false, 30, 1, second}}) {
            first->GetTransform()->SetPosition(crab + Vec3(step.firstAway, 0, 0));
            second->GetTransform()->SetPosition(crab + Vec3(0, 0, step.secondAway));
            tracker->FindClosestEnemy(step.keep);
            EXPECT_EQ(arrow->GetCurrentTarget(), step.aim->GetTransform())
                << "keep " << step.keep << ", first " << step.firstAway << " away";
        }
    });
}
