/*
 * Exercises small widgets and popups one at a time: swipes, label width, touch cutouts, curved
 * text, tabs, jumps, a drifting bubble, messages and a level label. Most tests build a minimal
 * scene from YAML, call the widget directly and then step frames or advance the clock before
 * checking. Many of them interrupt a widget or feed it a limit value, since that is where its
 * state has to be kept or put back.
 */
#include "engine/render/Material.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/layout/LayoutHelpers.h"
#include "game/ui/motion/ModelJumpController.h"
#include "game/ui/popups/AlertWindow.h"
#include "game/ui/popups/BlockingMessageUI.h"
#include "game/ui/popups/ConfirmWindow.h"
#include "game/ui/popups/NeedLevelPopUI.h"
#include "game/ui/popups/NonBlockingMsg.h"
#include "game/ui/popups/NoticeUI.h"
#include "game/ui/text/CurvedTextEasy.h"
#include "game/ui/widgets/SlidePanel.h"
#include "game/ui/widgets/TabGroup.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;
using CurvedText = ::CurvedTextEasy::CurvedTextEasy;

namespace {

using GameWidgetTest = EngineTest;

} // namespace

TEST_F(GameWidgetTest, ASwipeNeedsAStartAndOneAxisPastTheMinimum)
{
    using Direction = TouchDetector::SlideDirection;
    const Ref<TouchDetector> detector =
        InstantiateYaml("{name: Swipe, rect: {}, TouchDetector: {}}")->GetComponent<TouchDetector>();
    struct Case {
        Vec2 from, to;
        Direction expected;
    };
    // The larger of the two distances picks the axis: (-10, -80) is Down and (-80, 10) is Left. A
    // start at exactly (0, 0) counts as no press, so even 300 pixels from there report None.
    const Case cases[] = {
        {{100, 100}, {100.4f, 100}, Direction::None}, // under the default half pixel
        {{100, 100}, {140, 140}, Direction::None},    // exactly diagonal
        {{0, 0}, {300, 0}, Direction::None},          // no press was seen
        {{100, 100}, {100, 160}, Direction::Up},      {{100, 100}, {90, 20}, Direction::Down},
        {{100, 100}, {20, 110}, Direction::Left},     {{100, 100}, {101, 100}, Direction::Right},
    };
    std::vector<Direction> reported;
    // A release reports None as well, so the list has an entry from the first case on and back()
    // belongs to the case at hand.
    detector->OnTouchComplete.Subscribe(Owner::Process(), [&](Direction direction) { reported.push_back(direction); });
    int started = 0;
    detector->OnTouchStarted.Subscribe(Owner::Process(), [&] { started++; });
    for (const Case& c : cases) {
        PointerEvent event;
        event.position = c.from;
        detector->OnPointerDown(event);
        event.position = c.to;
        detector->OnPointerUp(event);
        EXPECT_EQ(reported.back(), c.expected) << c.to.x << "," << c.to.y;
    }
    // The start is announced on every press, whatever the swipe turns out to be.
    EXPECT_EQ(started, int(std::size(cases)));
}

TEST_F(GameWidgetTest, AutoWidthLabelsTakeTheirTextsWidthUpToTheirLimit)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Label, rect: {size: [40, 60]}, Text: {style: small, size: 34, text: "Hi"}, AutoWidthText: {}}]})");
    const Ref<Text> text = root->GetTransform()->FindDescendant("Label")->GetComponent<Text>();
    const Ref<RectTransform> rect = RectOf(text);
    Step(2);
    // Auto size is switched off for the reading, so that the width is that of the text at its full
    // size of 34 and not of a text fitted to the box.
    text->SetAutoSize(false);
    const float preferred = text->PreferredWidth();
    text->SetAutoSize(true);
    EXPECT_NEAR(rect->Size().x, preferred, 0.5f);
    EXPECT_LT(rect->Size().x, 175);

    text->SetText("A label far too long for its little box");
    Step(2);
    // 175 is the component's default limit; longer text gets exactly that.
    EXPECT_EQ(rect->Size().x, 175);
    // Once settled it rests, and wakes when enabled again.
    const Ref<AutoWidthText> width = text->GetComponent<AutoWidthText>();
    // Enough frames for the component to find nothing left to do and disable itself.
    Step(12);
    EXPECT_FALSE(width->IsEnabled());
    text->SetText("Hi");
    // The text was changed while the component slept; enabling it is what makes it measure again.
    width->SetEnabled(true);
    Step(1);
    EXPECT_NEAR(rect->Size().x, preferred, 0.5f);
}

TEST_F(GameWidgetTest, ACutoutLetsTouchesThroughItsEllipseOnly)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Dim, rect: {size: [400, 200]}, Image: {color: ink 0.5}, UICutoutRaycastFilter: {m_UseMaterialValues: false}}]})");
    Step(1);
    const Ref<UICutoutRaycastFilter> filter =
        root->GetTransform()->FindDescendant("Dim")->GetComponent<UICutoutRaycastFilter>();
    const Rect area = RectOf(filter)->ScreenRect();
    // Takes a point as fractions of the rectangle, so 1.2 lies beyond its top edge. False means
    // that the image does not catch the touch there and it goes through.
    const auto at = [&](float u, float v) {
        return filter->IsRaycastLocationValid(area.Min() + area.Size() * Vec2(u, v), nullptr);
    };
    EXPECT_FALSE(at(0.5f, 0.5f));
    // 0.95 is 0.9 of the way from the centre to the edge. Along one axis 0.81 is below 1 and
    // inside the ellipse; in the corner 0.81 + 0.81 = 1.62 is outside.
    EXPECT_FALSE(at(0.95f, 0.5f));
    EXPECT_TRUE(at(0.95f, 0.95f)) << "the corners lie outside the inscribed ellipse";
    EXPECT_TRUE(at(0.5f, 1.2f)) << "outside the rectangle";

    // From the material, the hole can move and narrow.
    const Ref<Image> image = filter->GetComponent<Image>();
    image->SetMaterial(Material::Create(ShaderKind::Interface));
    image->GetMaterial()->Properties.SetFloat("_Radius", 0.1f);
    // The offset counts from the middle, so the hole is now centred at 0.5 + 0.3 = 0.8 across.
    image->GetMaterial()->Properties.SetFloat("_OffsetX", 0.3f);
    image->GetMaterial()->Properties.SetFloat("_OffsetY", 0);
    filter->m_UseMaterialValues = true;
    EXPECT_TRUE(at(0.5f, 0.5f));
    EXPECT_FALSE(at(0.8f, 0.5f));
    image->RaycastTarget = false;
    // The same point was in the hole just before. With the image no longer a raycast target the
    // filter cuts nothing out.
    EXPECT_TRUE(at(0.8f, 0.5f));
}

TEST_F(GameWidgetTest, CurvedTextPlacesGlyphsOnItsArc)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Title, rect: {size: [600, 100]}, Text: {style: title, text: "CURVE"}, CurvedTextEasy: {}}]})");
    const Ref<CurvedText> curve = root->GetTransform()->FindDescendant("Title")->GetComponent<CurvedText>();
    // Reads the position from the matrix's last column and the turn from the direction of its x
    // axis, folded into 0..360.
    const auto place = [&](float t, int letters = 1) {
        const Mat4 m = curve->ComputeCircleTransformationMatrix(t, letters, 0);
        const float turn = glm::degrees(std::atan2(m[0][1], m[0][0]));
        return std::tuple(Vec2(m[3]), std::fmod(turn + 360, 360.0f));
    };
    struct Case {
        float from, to, radius;
        int letters;
        float t;
        Vec2 position;
        float turn;
    };
    // Sine and cosine of 45 degrees are equal, so both coordinates are about 70.7 on a radius of
    // 100.
    const float r45 = 100 * std::sqrt(0.5f);
    // In the last row five letters at no more than 10 degrees each fill 50 of the 180 degrees.
    // Centred, they begin at (180 - 50) / 2 = 65, where a letter leans by 90 - 65 = 25.
    const Case cases[] = {
        {0, 180, 100, 1, 0.5f, {0, 100}, 0},      // the middle of the default half circle, upright
        {0, 180, 100, 1, 0.25f, {-r45, r45}, 45}, // a quarter along leans by 45 degrees
        {0, 180, 100, 1, 0, {-100, 0}, 90},       // the left end lies on its side
        {180, 0, -100, 1, 0.5f, {0, -100}, 0},    // the lower half circle, left to right
        {0, 180, 100, 5, 0, {-100 * std::cos(glm::radians(65.0f)), 100 * std::sin(glm::radians(65.0f))}, 25},
    };
    for (const Case& c : cases) {
        curve->fromArcDegrees(c.from);
        curve->toArcDegrees(c.to);
        curve->radius(c.radius);
        // 360 is wider than the whole arc and so sets no limit for the single letters.
        curve->maxDegreesPerLetter(c.letters == 5 ? 10 : 360);
        const auto [position, turn] = place(c.t, c.letters);
        EXPECT_NEAR(position.x, c.position.x, 0.01f) << c.from << " " << c.t;
        EXPECT_NEAR(position.y, c.position.y, 0.01f) << c.from << " " << c.t;
        // Lets a turn just below 360 pass as 0: 359.99 becomes 0.49 after the shift and the fold,
        // then -0.01.
        EXPECT_NEAR(std::fmod(turn + 0.5f, 360.0f) - 0.5f, c.turn, 0.05f) << c.from << " " << c.t;
    }
}

TEST_F(GameWidgetTest, CurveModeLiftsAndTiltsButNeverMovesLettersSideways)
{
    // The curve is not in the scene yet, because the flat glyphs have to be recorded first.
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Title, rect: {size: [800, 100]}, Text: {style: title, text: "WAVES"}}]})");
    const Ref<Text> text = root->GetTransform()->FindDescendant("Title")->GetComponent<Text>();
    std::vector<TextInfo::Glyph> flat, bent;
    text->OnGlyphsPlaced.Subscribe(Owner::Process(), [&](TextInfo& info) { flat = info.glyphs; });
    Step(1);
    // The first recorder must go before the curve comes, or it would overwrite the flat glyphs
    // with bent ones.
    text->OnGlyphsPlaced.UnsubscribeAll(Owner::Process());
    const Ref<CurvedText> curve = text->GetSceneObject()->AddComponent<CurvedText>();
    curve->curveMode = ::CurvedTextEasy::CurveMode::Curve;
    // Subscribed after the component was added, since it has to see the glyphs once they are bent.
    text->OnGlyphsPlaced.Subscribe(Owner::Process(), [&](TextInfo& info) { bent = info.glyphs; });
    curve->RefreshCurve();
    Step(1);
    // Both lists are indexed side by side below, so their lengths are settled first.
    ASSERT_EQ(flat.size(), 5u);
    ASSERT_EQ(bent.size(), 5u);
    for (size_t i = 0; i < flat.size(); ++i) {
        // Corners 0 and 2 are opposite, so their mean is the centre, which a tilt about it leaves
        // in place.
        const auto centre = [](const TextInfo::Glyph& g) { return (g.corners[0] + g.corners[2]) / 2.0f; };
        EXPECT_NEAR(centre(bent[i]).x, centre(flat[i]).x, 0.01f);
        // In an upright letter this edge runs from left to right; a negative x would mean it had
        // tipped over.
        const Vec3 edge = bent[i].corners[3] - bent[i].corners[0];
        EXPECT_GE(edge.x, 0) << "tilted past 90 degrees";
    }
    // The middle letter rides the hump, higher than either end.
    EXPECT_GT(bent[2].corners[0].y - flat[2].corners[0].y, bent[0].corners[0].y - flat[0].corners[0].y + 5);
    // Without scaling the curve neither lifts nor tilts.
    curve->curveScaling(0);
    // The second recorder is still subscribed, so this frame refills the bent glyphs.
    Step(1);
    for (size_t i = 0; i < flat.size(); ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(bent[i].corners[k].y, flat[i].corners[k].y, 0.01f);
}

TEST_F(GameWidgetTest, ATabGroupClampsAnIndexPastItsButtons)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: A, rect: {size: 100}, Image: {}, Button: {}, TabButton: {m_Button: ., m_ObjectsToShowOnSelect: [On]},
         children: [{name: On, active: false, rect: {size: 10}}]},
        {name: B, rect: {size: 100}, Image: {}, Button: {}, TabButton: {m_Button: ., m_ObjectsToShowOnSelect: [On]},
         children: [{name: On, active: false, rect: {size: 10}}]}],
        TabGroup: {m_TabButtons: [A, B], m_SelectedTabIndex: 7}})");
    // The tabs' own objects start inactive and the group's index of 7 lies far past its two
    // buttons.
    std::vector<int> selected;
    root->GetComponent<TabGroup>()->TabSelectEvent.Subscribe(
        Owner::Process(),
        [&](Ref<TabGroup>, const TabSelectionEventArgs& args) { selected.push_back(args.SelectedTabIndex); });
    Step(2);
    // Enabling went back to the first tab; the first frame then kept the index within the list.
    EXPECT_TRUE(root->GetTransform()->Find("A/On")->GetSceneObject()->IsActiveSelf() ||
                root->GetTransform()->Find("B/On")->GetSceneObject()->IsActiveSelf());
    // B is second in m_TabButtons, so the event must carry index 1.
    root->GetComponent<TabGroup>()->TrySelectTab(root->GetTransform()->Find("B")->GetComponent<TabButton>());
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), 1);
}

TEST_F(GameWidgetTest, AJumpCutShortKeepsTheParentAndWhereItStands)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Boat, position: [5, 0, 0], children: [
        {name: Crate, position: [1, 0, 0], ModelJumpController: {jumpDuration: 1}}]})");
    const Ref<Transform> crate = root->GetTransform()->Find("Crate");
    const Ref<ModelJumpController> jump = crate->GetComponent<ModelJumpController>();
    // The two callbacks add 1 and 10, so the total would tell which of them had run.
    int landed = 0;
    jump->JumpToPosition({0, 0, 10}, {}, {}, {}, {Owner::Process(), [&] { landed++; }});
    Advance(0.4);
    // The crate leaves its parent while in the air, and whatever ends the jump has to give it
    // back.
    EXPECT_FALSE(crate->Parent());
    // A second jump takes over from wherever the first one had got to.
    jump->JumpToPosition({0, 0, -10}, {}, {}, {}, {Owner::Process(), [&] { landed += 10; }});
    Advance(0.4);
    const Vec3 midway = crate->Position();
    jump->StopJump();
    // The second jump began when the crate had no parent, so Boat must have been remembered from
    // the first.
    EXPECT_EQ(crate->Parent(), root->GetTransform());
    // Positions are compared in the world: going back under Boat, which stands at x = 5, must not
    // shift the crate.
    EXPECT_LT(Math::Length(crate->Position() - midway), 1e-4f);
    // Neither a jump that was replaced nor one that was stopped counts as landed.
    EXPECT_EQ(landed, 0);

    jump->JumpToPosition({0, 0, 4});
    Advance(1.2);
    EXPECT_EQ(crate->Parent(), root->GetTransform());
    // The target is a world position too, so the crate's place under Boat comes to x = -5.
    EXPECT_LT(Math::Length(crate->Position() - Vec3(0, 0, 4)), 1e-3f);
}

TEST_F(GameWidgetTest, ABubbleBouncesBetweenItsParentsEdgesAndStartsOverWhenShownAgain)
{
    // Half the tank less half the bubble is 150 - 50 = 100, so its centre may run from -100 to
    // 100. At 600 units a second it crosses those 200 in a third of a second.
    const Ref<SceneObject> parent = InstantiateYaml(R"({name: Tank, rect: {size: 300}, children: [
        {name: Bubble, rect: {size: 100, at: [20, 0]},
         BubbleMovement: {speedRange: [600, 600], directionRangeX: [1, 1], directionRangeY: [0, 0]}}]})");
    const Ref<RectTransform> bubble = RectOf(parent->GetTransform()->Find("Bubble"));
    float lowest = 0, highest = 0;
    bool turnedBack = false;
    float previous = bubble->AnchoredPosition().x;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float x = bubble->AnchoredPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        // Remembers a single step to the left, whatever comes after it.
        turnedBack |= x < previous;
        previous = x;
    }
    EXPECT_GE(lowest, -100);
    EXPECT_LE(highest, 100);
    // It stops exactly on the edge: a step that would carry it past is cut to 100.
    EXPECT_FLOAT_EQ(highest, 100);
    EXPECT_FLOAT_EQ(lowest, -100);
    EXPECT_TRUE(turnedBack);

    bubble->GetSceneObject()->SetActive(false);
    bubble->GetSceneObject()->SetActive(true);
    // Showing it again returns it to the place it had in the scene, not to where it was when
    // hidden.
    EXPECT_EQ(bubble->AnchoredPosition(), Vec2(20, 0));
}

TEST_F(GameWidgetTest, MessagesWithoutTheirScreenAreSkipped)
{
    // No scene is loaded, so none of the popups exists.
    AlertWindow::ShowMsg("Hello", "Title");
    NonBlockingMsg::ShowMsg("Tip");
    NoticeUI::ShowMsg("Long text", "Title");
    bool okay = false;
    ConfirmWindow::ShowWindow("Sure?", {Owner::Process(), [&] { okay = true; }});
    BlockingMessageUI::ShowMessage("Wait");
    Step(2);
    // A missing window must not count as a yes, so the callback is never run.
    EXPECT_FALSE(okay);
}

TEST_F(GameWidgetTest, ALevelLabelShrinksFromWhereItStandsAndGrowsAgainFromNothing)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Zone, TriggerEventLauncher: {}, children: [
        {name: Need Level, prefab: hud/popups/need_level, NeedLevelPopUI: {m_TriggerEventLauncher: ..}}]})");
    // The search has to include inactive objects, as the popup may not be showing yet.
    const auto popup = root->GetComponentInChildren<NeedLevelPopUI>(Inactive::Include);
    const Ref<Transform> label = popup->GetTransform()->Find("Pop");
    Step(1);
    EXPECT_FALSE(label->GetSceneObject()->IsActiveSelf());

    popup->Show();
    Advance(0.1);
    // Noted in mid-growth, because the shrink must start from this scale and not jump to 1 first.
    const float partway = label->LocalScale().x;
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 1);
    popup->Hide();
    Advance(0.05);
    EXPECT_LT(label->LocalScale().x, partway);
    // Back in during the shrink: the pop-in starts again from nothing, and the shrink does not finish over it.
    popup->Show();
    // Checked without a frame in between: Show itself sets the scale back.
    EXPECT_EQ(label->LocalScale().x, 0);
    // Longer than the shrink needs, so one that was still running would have hidden the label by
    // now.
    Advance(0.5);
    EXPECT_FLOAT_EQ(label->LocalScale().x, 1);
    EXPECT_TRUE(label->GetSceneObject()->IsActiveSelf());

    popup->Hide();
    Advance(0.3);
    // Once the shrink is over the label is switched off, not merely left at scale zero.
    EXPECT_FALSE(label->GetSceneObject()->IsActiveSelf());
}
