/*
 * Builds widgets from YAML under a canvas, drives them with simulated time and input, and checks
 * position, scale, colour and events. The show and hide tests sample values in mid-run as well as
 * at the end, which catches a wrong delay, start or axis that the final state would hide. The
 * gesture tests give distances in inches and convert them to pixels with the screen's density,
 * collecting what the listeners report in a local string or list that is emptied between cases.
 */
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Effects.h"
#include "framework/ui/UIElement.h"
#include "framework/ui/UIWidget.h"
#include "framework/utilities/SwipeEventListeners.h"
#include "framework/utilities/TapEventListeners.h"
#include "tests/support/EngineTest.h"

using namespace Kestra;

namespace {

class WidgetTest : public EngineTest {
protected:
    template<class T>
    Ref<T> Make(const std::string& yaml)
    {
        // Inactive objects are included because one widget below starts switched off. The search
        // also reaches children, which is how the tint test gets the Image under its button.
        return InstantiateYaml(yaml, canvas->GetTransform())->GetComponentInChildren<T>(Inactive::Include);
    }

    Ref<SceneObject> canvas = InstantiateYaml("{rect: {}, Canvas: {}}");
};

TEST_F(WidgetTest, AWidgetComesBackToItsBaseAndIgnoresRequestsWhileInactive)
{
    const auto widget = Make<UIWidget>(R"(
rect: {at: [30, 50]}
active: false
CanvasGroup: {alpha: 0.8}
UIWidget:
  m_ShowAnimation: {m_UsePreset: true, m_AnimationGroupDataAsset: RiseIn, Delay: 0.5, m_HideSceneObjectOnStart: true}
  m_HideAnimation: SinkOut
)");
    const Ref<RectTransform> rect = widget->GetRectTransform();
    // An inactive widget has nothing to hide, so the returned sequence tests as false.
    EXPECT_FALSE(widget->Hide());
    widget->Show();
    Advance(0.4);
    EXPECT_FALSE(widget->IsActiveAndEnabled());
    // Still within the 0.5 s delay: the object is hidden, but it already stands at the animation's
    // start, 190 below its base of 50.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(30, -140));
    Advance(0.2);
    // The show is about 0.1 s into its run here. Alpha is still 0 a second later, so the instant
    // hide also stopped that run.
    widget->HideInstant();
    Advance(1);
    EXPECT_EQ(widget->GetComponent<CanvasGroup>()->Alpha(), 0);

    widget->Show();
    Advance(1);
    // Active is the widget's own flag and leaves the scene object on. The hide that follows is
    // ignored; had it acted, alpha would be 0 instead of 0.8.
    widget->Active = false;
    widget->HideInstant();
    EXPECT_TRUE(widget->IsActiveAndEnabled());
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(30, 50));
    EXPECT_EQ(widget->GetComponent<CanvasGroup>()->Alpha(), 0.8f);
}

TEST_F(WidgetTest, AGroupsKindsStartTogetherEachAfterItsOwnDelayAndTouchOnlyWhatTheyAnimate)
{
    const auto widget = Make<UIWidget>(R"(
rect: {at: [30, 50]}
Image: {color: FF804099}
UIWidget:
  m_ShowAnimation:
    m_AnimationGroupData:
      m_Move: true
      m_MoveAnimation: {m_MoveType: AnchoredMoveY, TargetSettings: {TargetFrom: true, Target: [0, -100, 0]}, m_CommonData: {m_Duration: 0.5, m_Delay: 0.2, m_Ease: Linear}}
      m_Scale: true
      m_ScaleAnimation: {m_ScaleType: ScaleX, TargetSettings: {Target: [1.5, 0, 0]}, m_CommonData: {m_Duration: 0.5}}
      m_Fade: true
      m_FadeAnimation: {TargetType: Image, TargetSettings: {TargetFrom: true, Target: 0}, m_CommonData: {m_Duration: 0.5, m_Ease: Linear}}
  m_HideAnimation:
    m_AnimationGroupData:
      m_Scale: true
      m_ScaleAnimation: {m_ScaleType: ScaleX, TargetSettings: {Target: [1.5, 0, 0]}}
)");
    const Ref<RectTransform> rect = widget->GetRectTransform();
    const Ref<Image> image = widget->GetComponent<Image>();
    const Sequence show = widget->Show();
    // The fade starts at once from the target, the move waits for its own delay after jumping there.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(30, -100));
    // At 0.25 s the linear fade is halfway from 0 to its captured alpha, 0x99 / 255 = 0.6, hence
    // 0.3. The move has run 0.05 s of its 0.5 after the 0.2 s delay, a tenth of the 150 units from
    // -100 to 50, hence -85.
    Advance(0.25);
    EXPECT_NEAR(image->GetColor().a, 0.3f, 0.02f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -100 + 150 * 0.1f, 1);
    // At 0.65 s the fade and the scale are over, but the move runs until 0.7 s and keeps the whole
    // sequence playing; at 0.75 s it has ended.
    Advance(0.4);
    EXPECT_TRUE(show.IsPlaying());
    Advance(0.1);
    EXPECT_FALSE(show.IsPlaying());
    // Each kind comes back to what it captured, and only on its own axis or channel.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(30, 50));
    EXPECT_NEAR(image->GetColor().a, 0.6f, 0.001f);
    EXPECT_NEAR(image->GetColor().g, 0.5f, 0.01f);
    EXPECT_EQ(rect->LocalScale(), Vec3(1.5f, 1, 1));
    // Y and z get values of their own to show that the hide writes x alone, even though its target
    // holds zeros for the other two.
    rect->SetLocalScale(Vec3(1, 2, 3));
    widget->HideInstant();
    EXPECT_EQ(rect->LocalScale(), Vec3(1.5f, 2, 3));
}

TEST_F(WidgetTest, AnElementCompletesARepeatedRunButDropsAnOpposedOne)
{
    const auto element = Make<Dravenhold::UIElement>(R"(
rect: {at: [0, 10]}
UIElement:
  ShowAnimation:
    Move: true
    MoveAnimation: {MoveType: AnchoredMoveY, Duration: 1, SpeedBased: true, TargetOption: {TargetFrom: true, Target: 107}}
  HideDelay: 0.5
)");
    std::string trace;
    element->OnShow.Subscribe(element, [&] { trace += "shown "; });
    element->OnHide.Subscribe(element, [&] { trace += "hidden "; });
    // This hide is still waiting out its 0.5 s delay when Show replaces it. It is dropped without
    // raising OnHide, which is why the trace holds no early "hidden".
    element->Hide();
    element->Show();
    Advance(0.25);
    // A quarter of a second in, the element has covered 24 of the 97 units between 107 and 10.
    EXPECT_EQ(RectOf(element)->AnchoredPosition(), Vec2(0, 83));
    // A repeated show completes the current run first, raising OnShow at once, and then starts
    // over from the beginning.
    element->Show();
    EXPECT_EQ(trace, "shown ");
    Advance(1);
    EXPECT_EQ(RectOf(element)->AnchoredPosition(), Vec2(0, 10));
    element->Hide();
    // There is no hide animation in the YAML, so the 0.5 s delay is what has to pass before the
    // element switches off.
    Advance(0.6);
    EXPECT_EQ(trace, "shown shown hidden ");
    EXPECT_FALSE(element->IsActiveAndEnabled());
}

TEST_F(WidgetTest, AButtonShrinksShinesAndTintsOnlyWhileItCanBePressed)
{
    // Press feedback has to run on unscaled time, or nothing would move here.
    Time::SetScale(0);
    const auto button =
        Make<Button>("{prefab: ui/button_shine, scale: 1.2, ButtonClickPop: {m_KeepInitialScale: true}}");
    PressAt(Screen::Size() / 2);
    Advance(0.2);
    // The press shrinks the button to 0.9 of its initial scale: 1.2 * 0.9 = 1.08. Without the
    // initial scale kept, the 1.2 would be lost.
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1.08f);
    EXPECT_TRUE(button->GetComponent<ShineEffect>()->IsPlaying());

    // The button is disabled while still held down. The release and the second press must bring it
    // back to 1.2 and leave it there.
    button->SetInteractable(false);
    Release();
    PressAt(Screen::Size() / 2);
    Advance(0.2);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1.2f);
    EXPECT_FALSE(button->GetComponent<ShineEffect>()->IsPlaying());

    const auto icon = Make<Image>(R"(
rect: {}
KesButton: {interactable: false}
children:
  - {Image: {}, ButtonTransitionResponse: {m_Button: .., m_ColorTint: true, m_ColorBlock: {disabled: black}}}
)");
    // No step is taken before this check or the next, so the tint applies at creation and again as
    // soon as the button's state changes.
    EXPECT_EQ(icon->GetColor(), Color::Black);
    icon->GetComponentInParent<Button>()->SetInteractable(true);
    EXPECT_EQ(icon->GetColor(), Color::White);
}

TEST_F(WidgetTest, APromptThatIsShownAgainBlinksOnce)
{
    const auto prompt = Make<Text>("prefab: ui/blinking_prompt");
    // Counted while the first blink is running. The same count after switching off and on shows
    // that the old tween went away instead of a second one joining it.
    const int tweens = Tween::ActiveCount();
    Advance(0.3);
    prompt->SetObjectActive(false);
    prompt->SetObjectActive(true);
    Advance(1.8);
    EXPECT_NEAR(prompt->Alpha(), 1, 1e-3);
    EXPECT_EQ(Tween::ActiveCount(), tweens);
}

TEST_F(WidgetTest, SwipesAndTapsAreMeasuredInInches)
{
    // With finger-up required, a swipe is reported on release, so one drag gives at most one
    // direction.
    const auto swipes =
        Make<SwipeEventListeners>("{SwipeEventListeners: {m_FingerUpRequired: true}, TapEventListeners: {}}");
    std::string seen;
    swipes->SwipeEvent.Subscribe(swipes, [&](Vec2, SwipeEventListeners::Direction way) { seen += EnumName(way); });
    swipes->GetComponent<TapEventListeners>()->TapEvent.Subscribe(swipes, [&] { seen += "Tap"; });

    // Y grows upwards, so (0, -1) is Down. A drag of 0.2 inch in 0.2 s is neither a swipe nor a
    // tap, and holding still for 0.5 s is too slow for a tap.
    const std::tuple<Vec2, double, std::string> cases[] = {
        {{1, 0.2f}, 0.2, "Right"}, {{1, 0.7f}, 0.2, ""},     {{1, -0.7f}, 0.2, "Right"}, {{0, -1}, 0.2, "Down"},
        {{0.2f, 0}, 0.2, ""},      {{0.05f, 0}, 0.1, "Tap"}, {{0, 0}, 0.5, ""},
    };
    for (const auto& [inches, seconds, expected] : cases) {
        Drag({100, 400}, Vec2(100, 400) + inches * Screen::Dpi(), seconds);
        // Exchange empties the string as it reads it, so each case is judged on its own events.
        EXPECT_EQ(std::exchange(seen, {}), expected) << inches.x << " " << inches.y;
    }
    // A key press stands in for a swipe without any drag.
    PressKey(Key::A);
    EXPECT_EQ(seen, "Left");
}

TEST_F(WidgetTest, SwipesAndTapsCountOnlyWhenTheyStartInTheirRegion)
{
    const auto swipes = Make<SwipeEventListeners>("{rect: {size: 300}, SwipeEventListeners: {m_FingerUpRequired: true, "
                                                  "m_TouchRegionRect: .}, TapEventListeners: {m_TouchRegionRect: .}}");
    std::string seen;
    swipes->SwipeEvent.Subscribe(swipes, [&](Vec2, SwipeEventListeners::Direction way) { seen += EnumName(way); });
    swipes->GetComponent<TapEventListeners>()->TapEvent.Subscribe(swipes, [&] { seen += "Tap"; });
    Step();

    const Rect region = swipes->GetComponent<RectTransform>()->ScreenRect();
    const Vec2 inside(region.x + 10, region.Center().y);
    // Both points lie 10 pixels from the left edge. The rightward drag from outside crosses into
    // the region and still gives nothing, because the starting point decides.
    const Vec2 outside(region.x - 10, region.Center().y);
    const std::pair<Vec2, std::string> cases[] = {{inside, "RightTap"}, {outside, ""}};
    for (const auto& [start, expected] : cases) {
        Drag(start, start + Vec2(1, 0) * Screen::Dpi(), 0.2);
        Drag(start, start, 0.1);
        EXPECT_EQ(std::exchange(seen, {}), expected) << start.x;
    }
}

TEST_F(WidgetTest, ALongDragSwipesAgainFromWhereTheLastSwipeEndedUnlessItIsTooSlow)
{
    // Finger-up is not required here, so one long drag can report several swipes before the
    // release.
    const auto swipes = Make<SwipeEventListeners>("{SwipeEventListeners: {m_UseTimeout: true, m_Timeout: 0.5}}");
    std::vector<SwipeEventListeners::Direction> seen;
    std::vector<Vec2> starts;
    swipes->SwipeEvent.Subscribe(swipes, [&](Vec2 start, SwipeEventListeners::Direction way) {
        seen.push_back(way);
        starts.push_back(start);
    });

    const Vec2 from(100, 400);
    Drag(from, from + Vec2(2, 0) * Screen::Dpi(), 0.3);
    // An assertion that stops the test, since front() and back() below need a list that is not
    // empty.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(seen, [](auto way) { return way == SwipeEventListeners::Direction::Right; }));
    EXPECT_EQ(starts.front(), from);
    EXPECT_GT(starts.back().x, starts.front().x);

    seen.clear();
    PressAt(from);
    // Holding for 0.6 s exceeds the 0.5 s timeout, so a full inch of movement afterwards no longer
    // counts.
    Advance(0.6);
    MoveTo(from + Vec2(0, 1) * Screen::Dpi());
    Release();
    EXPECT_TRUE(seen.empty());
}

} // namespace
