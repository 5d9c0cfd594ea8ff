/*
 * Checks that markers, signs, words and numbers fade out where they would cover the HUD or one
 * another, and that world-space boards thin out over the crab. Most tests build a small canvas
 * from YAML, place its parts at chosen screen points, let the fade settle and read the alpha back.
 * The rest use speech bubbles, givers and plots in the world, and move either the piece or the
 * crab. Tables of cases run in order within one game, so each case starts from the fade the one
 * before it left. The waits after placing a part are needed, because the fades take time to reach
 * their end.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/FloatingText.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/screens/UIController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/ui/feedback/DamageNumberController.h"
#include "game/ui/feedback/HudCover.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/cargo/CargoCapacityUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using HudPieces = GameTest;

// Reads the marker's own CanvasGroup and nothing of its parents, and needs that component to be
// there.
float AlphaOf(const Ref<Transform>& marker) { return marker->GetComponent<CanvasGroup>()->Alpha(); }

// Works for markers on an overlay canvas, where x and y are pixels from the bottom left corner and
// z plays no part.
void PlaceAt(const Ref<Transform>& marker, Vec2 screen) { marker->SetPosition({screen, 0}); }

TEST_F(HudPieces, AMarkerFadesOnTheHudAndOnABoardButABoardNotUnderItself)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, -17});
        // On an overlay canvas, world positions are screen pixels.
        const Ref<SceneObject> layer =
            InstantiateYaml(R"({name: Markers, rect: {}, Canvas: {order: 50, receivesInput: false},
            children: [{name: Marker, rect: {size: 40}, CanvasGroup: {}, FadeUnderHud: {m_Fade: .}},
                       {name: Sign, rect: {size: 40}, HudPiece: {}, CanvasGroup: {}, FadeUnderHud: {m_Fade: .}},
                       {name: Board, rect: {size: 120}, HudPiece: {}, CanvasGroup: {}, FadeUnderHud: {m_Fade: ., m_OverPieces: true}}]})");
        // The three parts differ in what they carry. The marker is no HudPiece, so nothing gives
        // way to it. The sign is one and also fades over others. The board has m_OverPieces set as
        // well, and the checks below show that it stays over another piece yet still fades under
        // the HUD.
        const Ref<Transform> marker = layer->GetTransform()->FindDescendant("Marker");
        const Ref<Transform> board = layer->GetTransform()->FindDescendant("Board");
        const Ref<Transform> sign = layer->GetTransform()->FindDescendant("Sign");
        const Vec2 size = Screen::Size();
        const Vec2 cargo =
            RectOf(FindComponent<CargoCapacityUI>()->GetTransform()->FindDescendant("Shaker"))->ScreenRect().Center();
        PlaceAt(board, size * Vec2(0.5f, 0.7f));

        // At half size the marker is 20 pixels wide and the board 60, so their edges meet when the
        // centres are 10 + 30 = 40 apart. An offset of 44 leaves a gap of 4 and still counts as
        // covered; an offset of 100 leaves 60 and does not.
        const std::tuple<const char*, Vec2, bool> cases[] = {
            {"on the cargo bar", cargo, false},
            {"in the open", size * Vec2(0.5f, 0.45f), true},
            {"on the board", size * Vec2(0.5f, 0.7f), false},
            // Four pixels beside its edge (the canvas draws both at half size) still reads as one jumble with it.
            {"just beside the board", size * Vec2(0.5f, 0.7f) + Vec2(44, 0), false},
            {"clear of the board", size * Vec2(0.5f, 0.7f) + Vec2(100, 0), true},
        };
        // The marker is not reset between cases, so the run hidden, shown, hidden, hidden, shown
        // exercises the fade in both directions.
        for (const auto& [where, at, shown] : cases) {
            PlaceAt(marker, at);
            player.Advance(1);
            // The two alpha checks together demand a settled end. A marker stuck at 0.5 passes one
            // of them but fails the other, whichever way the case expects it.
            EXPECT_EQ(AlphaOf(marker) > 0.95f, shown) << where;
            EXPECT_EQ(AlphaOf(marker) < 0.05f, !shown) << where;
            EXPECT_GT(AlphaOf(board), 0.95f) << "a board does not hide under itself, " << where;
        }

        // A marker's sign is a piece too, and gives way to the board; the board does not give way to it in turn, or
        // the two would both be gone.
        PlaceAt(sign, size * Vec2(0.5f, 0.7f));
        player.Advance(1);
        EXPECT_LT(AlphaOf(sign), 0.05f);
        EXPECT_GT(AlphaOf(board), 0.95f);
        // The sign must go before the board leaves: it would show again at this spot, and as a
        // piece it would hide the marker that has to appear there at the end.
        sign->GetSceneObject()->SetActive(false);

        // The board itself fades under the HUD, and the marker on it shows once the board has gone.
        PlaceAt(board, cargo);
        PlaceAt(marker, size * Vec2(0.5f, 0.45f));
        player.Advance(1);
        EXPECT_LT(AlphaOf(board), 0.05f);
        board->GetSceneObject()->SetActive(false);
        PlaceAt(marker, size * Vec2(0.5f, 0.7f));
        player.Advance(1);
        EXPECT_GT(AlphaOf(marker), 0.95f);
    });
}

// The pointer's m_Within names its parent, the marker that also holds the sign. The two halves of
// the test use the same pointer, first over that sign and then over the HUD, to show that the
// exemption reaches no further than the pointer's own marker.
TEST_F(HudPieces, APointerFadesOnTheHudButNotUnderItsOwnMarkersSign)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, -17});
        const Ref<SceneObject> layer =
            InstantiateYaml(R"({name: Markers, rect: {}, Canvas: {order: 50, receivesInput: false},
            children: [{name: Marker, rect: {}, children: [
                {name: Sign, rect: {size: 100}, HudPiece: {}},
                {name: Pointer, rect: {size: 60}, CanvasGroup: {}, FadeUnderHud: {m_Fade: ., m_Within: ..}}]}]})");
        const Ref<Transform> sign = layer->GetTransform()->FindDescendant("Sign");
        const Ref<Transform> pointer = layer->GetTransform()->FindDescendant("Pointer");
        const Vec2 cargo =
            RectOf(FindComponent<CargoCapacityUI>()->GetTransform()->FindDescendant("Shaker"))->ScreenRect().Center();
        const Vec2 open = Screen::Size() * Vec2(0.5f, 0.45f);
        PlaceAt(sign, open);
        // An offset of 20 each way keeps the two overlapping: even at half size the sign reaches
        // 25 pixels from its centre and the pointer 15, so they would part only beyond 40.
        PlaceAt(pointer, open + Vec2(20, 20));
        player.Advance(1);
        EXPECT_GT(AlphaOf(pointer), 0.95f) << "on its own sign";
        PlaceAt(pointer, cargo);
        player.Advance(1);
        EXPECT_LT(AlphaOf(pointer), 0.05f) << "on the cargo bar";
    });
}

TEST_F(HudPieces, WhileTheHudIsHiddenAMarkerStillFadesWhereTheScreenCutsItOff)
{
    Start([](Player& player) {
        const Ref<SceneObject> layer =
            InstantiateYaml(R"({name: Markers, rect: {}, Canvas: {order: 50, receivesInput: false},
            children: [{name: Marker, rect: {size: 40}, CanvasGroup: {}, FadeUnderHud: {m_Fade: .}}]})");
        const Ref<Transform> marker = layer->GetTransform()->FindDescendant("Marker");
        const Vec2 size = Screen::Size();
        // With the HUD hidden, its pieces no longer count as cover, which leaves the edge of the
        // screen as the one reason to fade in the cases below.
        UIController::Instance->HideAllUI();
        // A marker centred on y = 0 has its lower half below the screen, and one centred on x = 0
        // its left half outside. The third spot is low down but wholly on the screen, so the
        // marker must show there.
        const std::tuple<const char*, Vec2, bool> cases[] = {
            {"half over the bottom edge", size * Vec2(0.5f, 0), false},
            {"half over the left edge", size * Vec2(0, 0.5f), false},
            {"where the bar would be", size * Vec2(0.5f, 0.06f), true},
        };
        for (const auto& [where, at, shown] : cases) {
            PlaceAt(marker, at);
            player.Advance(1);
            EXPECT_EQ(AlphaOf(marker) > 0.95f, shown) << where;
            EXPECT_EQ(AlphaOf(marker) < 0.05f, !shown) << where;
        }
        // Reached even when a case fails, since the loop uses EXPECT and does not leave early.
        UIController::Instance->ShowAllUI();
    });
}

// The number appears at the crab, so the sign is what moves between cases: onto the crab's screen
// point, or far off the screen.
TEST_F(HudPieces, AFightsNumberFadesOverAPieceAndShowsInTheOpen)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, -17});
        const Ref<SceneObject> layer =
            InstantiateYaml(R"({name: Signs, rect: {}, Canvas: {order: 50, receivesInput: false},
            children: [{name: Sign, rect: {size: 400}, HudPiece: {}}]})");
        const Ref<Transform> sign = layer->GetTransform()->FindDescendant("Sign");
        const Ref<Transform> crab = LevelController::Instance->PlayerEntity->GetTransform();
        const Vec3 over = Camera::Main()->WorldToScreenPoint(crab->Position());
        // Asks for a damage number and finds it again by its text: 12 points of damage are shown
        // as "-12". Inactive objects are passed over, and an empty Ref comes back when none
        // matches, which the caller asserts on before using it.
        const auto spawn = [&] {
            DamageNumberController::Instance->ShowEnemyDamageNumber(12, crab);
            player.Advance(0.1);
            for (const Ref<FloatingText>& number : FindComponents<FloatingText>())
                if (number->IsActiveAndEnabled() && number->Label()->GetText() == "-12")
                    return number;
            return Ref<FloatingText>();
        };
        const std::pair<const char*, Vec2> cases[] = {{"over a sign", Vec2(over)}, {"in the open", Vec2(-1000)}};
        for (const auto& [where, at] : cases) {
            PlaceAt(sign, at);
            const Ref<FloatingText> number = spawn();
            ASSERT_TRUE(number) << where;
            // The sign's place tells the cases apart: the crab's screen point has a positive x,
            // the far one has x = -1000.
            const bool covered = at.x > 0;
            // Confirms the geometry before the fade is judged. If the number had drifted off the
            // sign, an alpha of 1 would say nothing about the fade.
            EXPECT_EQ(HudCover::WordBox(*number->Label()).Overlaps(RectOf(sign)->ScreenRect()), covered) << where;
            // From its first frame: a number lives for less than a second.
            const Ref<CanvasGroup> fade = number->GetComponent<CanvasGroup>();
            ASSERT_TRUE(fade) << where;
            EXPECT_EQ(fade->Alpha(), covered ? 0 : 1) << where;
            // Lets this number run out before the next case, or the search by text could return
            // the old one.
            player.Advance(1);
        }
    });
}

TEST_F(HudPieces, WhatABystanderSaysThinsOutWhileItStandsOverTheCrab)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, -17});
        // The bubble's canvas is in world units after scaling: 520 by 180 at 0.0115 comes to about
        // 6 by 2. That is why shifting the speech by a few units is enough to uncover the crab.
        const Ref<SceneObject> speech =
            InstantiateYaml(R"({name: Speech, layer: WorldUI, rotation: [50, 0, 0], children: [
            {name: Canvas, rect: {size: [520, 180]}, scale: 0.0115, Canvas: {mode: world, receivesInput: false},
             children: [{name: Bubble, prefab: ui/speech_bubble}]}]})");
        const Ref<CanvasGroup> bubble = speech->GetTransform()->FindDescendant("Bubble")->GetComponent<CanvasGroup>();
        const Vec3 crab = player.Position();
        const std::tuple<const char*, Vec3, bool> cases[] = {
            {"over the crab", crab + Vec3(0, 0.6f, -0.4f), true},
            {"over someone further up the beach", crab + Vec3(0, 3.5f, 4), false},
        };
        for (const auto& [where, at, thin] : cases) {
            speech->GetTransform()->SetPosition(at);
            player.Advance(1);
            // Thin means above 0.3 and below 0.5, so the crab shows through while the words can be
            // read. Away from the crab the alpha must be at least 0.5.
            EXPECT_EQ(bubble->Alpha() < 0.5f, thin) << where;
            EXPECT_GT(bubble->Alpha(), 0.3f) << "still readable " << where;
        }
    });
}

// In a wide window the world is drawn small, and a giver's button or a plot's price board hides a crab standing right
// behind it.
TEST_F(HudPieces, AGiversButtonAndAPlotsBoardThinOutOverTheCrabBehindThem)
{
    options.size = {1200, 600};
    Start([](Player& player) {
        // Takes the alpha from EffectOn for the object at the path, not from one CanvasGroup as
        // AlphaOf does, so the path need not name the object that holds the group.
        const auto alpha = [](std::string_view path) {
            return CanvasGroup::EffectOn(*SceneObject::Find(path)->GetTransform()).alpha;
        };
        const Vec3 giver = SceneObject::Find("Barnaby")->GetTransform()->Position();
        SceneObject::Find("Barnaby")->GetComponent<SideQuestGiver>()->ForceFullyCompletePrerequisite();
        // The crab is put down five units off and then close by, so it comes up to the giver from
        // outside.
        Teleport(player, giver + Vec3(-5, 0, 0));
        Teleport(player, giver + Vec3(-1.3f, 0, -0.5f));
        player.Advance(1.5);
        ASSERT_TRUE(player.CanTap("Barnaby/Interaction/Button"));
        EXPECT_EQ(alpha("Barnaby/Interaction/Canvas/Button"), 1) << "beside the giver";
        Teleport(player, giver + Vec3(0, 0, 1.2f));
        player.Advance(1.5);
        player.Screenshot("giver_button_over_crab");
        // The button has to land in a band: below 0.9 so that the crab shows through, and from 0.5
        // up so that it can still be recognised. It must also stay tappable while thinned.
        EXPECT_LT(alpha("Barnaby/Interaction/Canvas/Button"), 0.9f) << "behind the giver";
        EXPECT_GE(alpha("Barnaby/Interaction/Canvas/Button"), 0.5f) << "and still reads as a button to tap";
        EXPECT_TRUE(player.CanTap("Barnaby/Interaction/Button"));

        const Ref<Transform> plot = SceneObject::Find("Currency Converter")->GetTransform();
        // The offset is turned by the plot's rotation, so -3 lies in front of the board whichever
        // way the plot faces, and 0.2 further down lies just behind it.
        Teleport(player, plot->Position() + plot->Rotation() * Vec3(0, 0, -3));
        player.Advance(1.5);
        // Its own fade: the board as a whole also fades where it runs under the HUD.
        const Ref<CanvasGroup> plate =
            SceneObject::Find("Currency Converter/Site/Sign/Board/Plate")->GetComponent<CanvasGroup>();
        EXPECT_EQ(plate->Alpha(), 1) << "in front of the plot";
        Teleport(player, plot->Position() + plot->Rotation() * Vec3(0, 0, 0.2f));
        player.Advance(1.5);
        player.Screenshot("plot_board_over_crab");
        EXPECT_LT(plate->Alpha(), 0.5f) << "on the plot behind the board";
        // Rules out the other cause: the board's combined alpha is still full, so the plate's low
        // alpha comes from the crab and not from the HUD.
        EXPECT_GT(alpha("Currency Converter/Site/Sign/Board"), 0.99f) << "and clear of the HUD";
    });
}

// A giver's button waits scaled down to nothing until the crab first comes by; the sign above it shows meanwhile.
TEST_F(HudPieces, AGiversSignShowsBeforeTheCrabHasEverComeBy)
{
    Start([](Player& player) {
        const Ref<Transform> giver = SceneObject::Find("Barnaby")->GetTransform();
        Teleport(player, giver->Position() + Vec3(0, 0, -3.6f));
        player.Advance(1.5);
        player.Screenshot("giver_sign_before_a_visit");
        // Searched for under Signs first, so that another descendant with the same name elsewhere
        // on the giver is not picked up.
        const Ref<Transform> sign = giver->FindDescendant("Signs")->FindDescendant("Sign");
        ASSERT_TRUE(sign->GetSceneObject()->IsActiveInHierarchy());
        EXPECT_GT(AlphaOf(sign), 0.95f);
    });
}

TEST_F(HudPieces, TheWayHomesSignStandsOverTheWordsOfAPack)
{
    Start([](Player& player) {
        Teleport(player,
                 PlayerBaseOperations::Instance->DefaultPlayerBase()->GetTransform()->Position() + Vec3(0, 0, 14));
        // The sign towards home must be on the screen before its parts are measured, or the word
        // would be placed at a spot where nothing is drawn.
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Base Arrow/Distance"); }, 5));
        const Ref<SceneObject> layer =
            InstantiateYaml(R"({name: Words, rect: {}, Canvas: {order: 50, receivesInput: false},
            children: [{name: Word, rect: {size: [90, 40]}, CanvasGroup: {}, FadeUnderHud: {m_Fade: ., m_Crowd: true}}]})");
        const Ref<Transform> word = layer->GetTransform()->FindDescendant("Word");
        const Ref<Transform> home = SceneObject::Find("Base Arrow")->GetTransform()->FindDescendant("Distance");
        // The distance and the icon are tested one by one, with the word centred on each, because
        // either could be covered without the other being a piece.
        for (const char* part : {"Distance", "Icon"}) {
            const Ref<Transform> piece = home->Parent()->FindDescendant(part);
            PlaceAt(word, RectOf(piece)->ScreenRect().Center());
            player.Advance(1);
            EXPECT_LT(AlphaOf(word), 0.05f) << part;
        }
        player.Screenshot("home_sign_over_words");
        PlaceAt(word, RectOf(home)->ScreenRect().Center() + Vec2(0, 200));
        player.Advance(1);
        EXPECT_GT(AlphaOf(word), 0.95f) << "clear of the sign";
        // The sign is still there, so the word came back because it moved away and not because the
        // sign had vanished.
        EXPECT_TRUE(player.Sees("Base Arrow/Distance"));
    });
}

TEST_F(HudPieces, OfTwoWordsOfACrowdThatRunTogetherTheLowerShows)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, -17});
        const Ref<SceneObject> layer =
            InstantiateYaml(R"({name: Words, rect: {}, Canvas: {order: 50, receivesInput: false},
            children: [{name: "Word {i}", repeat: 2, rect: {size: [120, 40]}, CanvasGroup: {},
                        FadeUnderHud: {m_Fade: ., m_Crowd: true}}]})");
        const Ref<Transform> first = layer->GetTransform()->FindDescendant("Word 0");
        const Ref<Transform> second = layer->GetTransform()->FindDescendant("Word 1");
        const Vec2 size = Screen::Size();
        const Vec2 cargo =
            RectOf(FindComponent<CargoCapacityUI>()->GetTransform()->FindDescendant("Shaker"))->ScreenRect().Center();
        // The words are 60 by 20 pixels at half size, so a shift of 15 and 8 leaves them
        // overlapping, while 200 upwards parts them.
        const Vec2 open = size * Vec2(0.5f, 0.45f);

        // Bottom left is the origin: the second word stands a little lower.
        const std::tuple<const char*, Vec2, Vec2, bool, bool> cases[] = {
            {"apart", open, open + Vec2(0, 200), true, true},
            {"running together", open, open - Vec2(15, 8), false, true},
            {"the other way round", open - Vec2(15, 8), open, true, false},
            {"the lower one under the HUD", open, cargo, true, false},
        };
        // The second and third cases swap the two places, which shows that height decides and not
        // the order in the hierarchy. In the last case the lower word is itself hidden by the HUD
        // and the other one shows.
        for (const auto& [where, one, two, firstShown, secondShown] : cases) {
            PlaceAt(first, one);
            PlaceAt(second, two);
            player.Advance(1);
            EXPECT_EQ(AlphaOf(first) > 0.95f, firstShown) << where;
            EXPECT_EQ(AlphaOf(second) > 0.95f, secondShown) << where;
        }
    });
}

TEST_F(HudPieces, AWordGivesWayOnlyToThoseThatShow)
{
    Start([](Player& player) {
        Teleport(player, {0, 0, -17});
        const Ref<SceneObject> layer =
            InstantiateYaml(R"({name: Words, rect: {}, Canvas: {order: 50, receivesInput: false},
            children: [{name: "Word {i}", repeat: 6, rect: {size: [120, 40]}, CanvasGroup: {},
                        FadeUnderHud: {m_Fade: ., m_Crowd: true}}]})");
        // At half size a word is 60 wide and 20 high. With steps of 50 to the right and 4 up,
        // neighbours overlap by 10 pixels in width, while a word and the next but one are 100
        // apart.
        const Vec2 start = Screen::Size() * Vec2(0.2f, 0.45f);
        // A chain across the screen, each a little higher than the one before and overlapping only its neighbours
        // (the canvas halves the words on this screen): the first shows, the second gives way to it, the third
        // overlaps only the second, which is hidden, and so on. The last stands apart.
        for (int i = 0; i < 5; ++i)
            PlaceAt(layer->GetTransform()->Child(i),
                    start + Vec2(50.0f * static_cast<float>(i), 4.0f * static_cast<float>(i)));
        // The fifth word of the chain stands at 200, so this one at 350 is 150 away and has
        // nothing to give way to.
        PlaceAt(layer->GetTransform()->Child(5), start + Vec2(350, 0));
        player.Advance(1);
        const bool shown[] = {true, false, true, false, true, true};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(AlphaOf(layer->GetTransform()->Child(i)) > 0.95f, shown[i]) << "word " << i;

        // One that leaves no longer holds the next back.
        layer->GetTransform()->Child(0)->GetSceneObject()->SetActive(false);
        player.Advance(1);
        // The chain flips from its new start: word 1 has no lower neighbour and shows, 2 gives way
        // to it, 3 shows and 4 gives way. Word 5 was never part of it. The table begins at word 1,
        // hence the index i - 1.
        const bool after[] = {true, false, true, false, true};
        for (int i = 1; i < 6; ++i)
            EXPECT_EQ(AlphaOf(layer->GetTransform()->Child(i)) > 0.95f, after[i - 1]) << "word " << i << " after";
    });
}

} // namespace

} // namespace Pelanor
