/*
 * Drives buttons, canvas groups, scroll views, inputs and other widgets with simulated pointer and
 * key events, then checks their state and the events they send. Most tests show a YAML scene,
 * subscribe through Listen or directly, act, and compare an accumulated string or value. Pointer
 * positions and drag distances are in pixels, while sizes in the YAML are canvas units, twice as
 * fine. Because clicks are appended and not reset, an unchanged string proves that a later action
 * clicked nothing.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/ScrollHint.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/InterfaceTest.h"

#include <gtest/gtest-spi.h>

using namespace Engine;

namespace {

// The centre of the 540x960 screen, in pixels.
const Vec2 Middle(270, 480);

class Widgets : public InterfaceTest {
protected:
    // Appends the button's name at every click, so the string shows order and number as well as
    // which button it was. The root owns the subscription.
    void Listen(std::string name)
    {
        Get<Button>(name)->OnClick.Subscribe(root, [this, name] { clicks += name; });
    }

    std::string clicks;
};

TEST_F(Widgets, ButtonShowsItsStatesAndCallsListenersInTheOrderAdded)
{
    // The child Image lies over the button and takes the pointer, yet the button must still react,
    // as the owner above it.
    Show("[{name: Go, rect: {size: 200}, Image: {color: 00000000}, Button: {}, children: [{Image: {}}]}]");
    const Ref<Button> button = Get<Button>("Go");
    for (const char* name : {"c", "a", "b"})
        button->OnClick.Subscribe(root, [this, name] { clicks += name; });

    EXPECT_EQ(button->State(), SelectionState::Normal);
    MoveTo(Middle);
    EXPECT_EQ(button->State(), SelectionState::Highlighted);
    PressAt(Middle);
    EXPECT_EQ(Get<Image>("Go")->Surface.tint, button->PressedColor);
    Release();
    EXPECT_EQ(button->State(), SelectionState::Selected);
    // The order of subscription, neither sorted nor reversed.
    EXPECT_EQ(clicks, "cab");

    // The button covers pixels 220 to 320 across, so this press ends outside it and must not
    // click.
    Drag(Middle, {10, 10});
    button->SetInteractable(false);
    TapAt(Middle);
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    EXPECT_EQ(clicks, "cab");
}

TEST_F(Widgets, CanvasGroupsPassAlphaInteractableAndBlockingDown)
{
    Show(R"(
- {name: Back, Image: {}, Button: {}}
- name: Outer
  CanvasGroup: {alpha: 0.5}
  children: [{name: Inner, CanvasGroup: {alpha: 0.5}, children: [{name: Front, Image: {}, Button: {}}]}])");
    Listen("Back");
    Listen("Front");
    const Ref<CanvasGroup> outer = Get<CanvasGroup>("Outer");
    EXPECT_EQ(CanvasGroup::EffectOn(*Get("Front")).alpha, 0.25f);

    // A group that is not interactable still stops the pointer: Front does not click, and Back
    // underneath does not get the tap either. Only when blocking is turned off does the tap fall
    // through.
    outer->Interactable = false;
    TapAt(Middle);
    EXPECT_EQ(clicks, "");
    outer->BlocksRaycasts = false;
    TapAt(Middle);
    EXPECT_EQ(clicks, "Back");
    // Inner now cuts itself off from Outer, so Front can be clicked again and keeps only Inner's
    // alpha of 0.5 instead of 0.5 * 0.5.
    Get<CanvasGroup>("Inner")->IgnoreParentGroups = true;
    TapAt(Middle);
    EXPECT_EQ(clicks, "BackFront");
    EXPECT_EQ(CanvasGroup::EffectOn(*Get("Front")).alpha, 0.5f);
}

TEST_F(Widgets, PointerGoesToTheTopmostCanvasThatIsOn)
{
    Show(R"(
- {name: Raised, Canvas: {order: 5}, Image: {}}
- {name: Plain, Image: {}}
- {name: Window, rect: {anchor: bottom, size: 100}, RectMask: {}, children: [{rect: {size: 5000}, Image: {}}]})");
    // Raised is listed first but wins by its order. Window is listed last and its child would
    // reach the middle, but its mask limits it to 100 units at the bottom edge.
    EXPECT_EQ(Pointer::Raycast(Middle)->Name(), "Raised");
    Get<Canvas>("Raised")->SetEnabled(false);
    EXPECT_EQ(Pointer::Raycast(Middle)->Name(), "Plain");
    EXPECT_FALSE(Sees("Raised"));
}

TEST_F(Widgets, ButtonsWorkInTheWorldAndOnCameraCanvases)
{
    root = InstantiateYaml(R"(
children:
  - {name: Eye, position: [0, 8, -8], rotation: [45, 0, 0], Camera: {}}
  - {name: Sign, position: [1, 0, 2], scale: 0.01, rect: {size: 100}, Canvas: {mode: world}, Image: {}, Button: {}}
  - rect: {}
    Canvas: {mode: camera, camera: $Eye}
    children: [{name: Corner, rect: {anchor: topRight, size: 200}, Image: {}, Button: {}}])");
    Listen("Sign");
    Listen("Corner");
    Step();
    TapAt(Get<Camera>("Eye")->WorldToScreenPoint({1, 0, 2}));
    // Corner is 200 units, or 100 pixels, wide and starts at 440. The first tap hits it and the
    // next misses by 10 pixels.
    TapAt({530, 950});
    TapAt({430, 950});
    EXPECT_EQ(clicks, "SignCorner");
}

TEST_F(Widgets, AThumbThatComesDownOnAButtonOfTheWorldAndMovesOnSteersInstead)
{
    root = InstantiateYaml(R"(
children:
  - {name: Eye, position: [0, 8, -8], rotation: [45, 0, 0], Camera: {}}
  - {name: Sign, position: [1, 0, 2], scale: 0.01, rect: {size: 100}, Canvas: {mode: world}, Image: {}, Button: {}}
  - rect: {}
    Canvas: {}
    children:
      - name: Stick
        Image: {color: 00000000}
        FloatingJoystick: {background: Ring, handle: Knob}
        children: [{name: Ring, rect: {size: 200}, Image: {}, children: [{name: Knob, rect: {size: 50}}]}])");
    Listen("Sign");
    Step();
    const Ref<FloatingJoystick> stick = Get<FloatingJoystick>("Stick");
    const Vec2 sign = Get<Camera>("Eye")->WorldToScreenPoint({1, 0, 2});
    // The stick's transparent image fills the screen above the sign, so a plain tap has to be
    // passed on to the button below.
    TapAt(sign);
    EXPECT_EQ(clicks, "Sign") << "a tap is still the button's";

    PressAt(sign);
    MoveTo(sign + Vec2(25, 0));
    EXPECT_EQ(Get("Ring")->ScreenCenter(), sign) << "the stick comes down where the thumb did";
    // The ring's radius is 100 units, or 50 pixels, so moving 25 pixels gives half a deflection.
    EXPECT_EQ(stick->Direction(), Vec2(0.5f, 0));
    Release();
    EXPECT_EQ(clicks, "Sign") << "no click for the drag";
    EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(Widgets, WorldCanvasesLieFarthestFirstByOrderAndTiesKeepTheOrderEnabled)
{
    root = InstantiateYaml(R"(
children:
  - {name: Eye, Camera: {}}
  - {name: Near, position: [0, 0, 2], rect: {}, Canvas: {mode: world}}
  - {name: Far, position: [0, 0, 9], rect: {}, Canvas: {mode: world}}
  - {name: Beside, position: [0, 2, 0], rect: {}, Canvas: {mode: world}}
  - {name: Raised, position: [0, 0, 30], rect: {}, Canvas: {mode: world, order: 1}}
  - {name: Middle, position: [0, 0, 5], rect: {}, Canvas: {mode: world}}
  - {name: Again, position: [0, 0, 9], rect: {}, Canvas: {mode: world}}
  - {name: Off, position: [0, 0, 7], rect: {}, Canvas: {mode: world}})");
    Step();
    Get<Canvas>("Off")->SetEnabled(false);
    const auto layers = [&] {
        std::string names;
        const CanvasContents contents(Get<Camera>("Eye").Get());
        for (const CanvasContents::Layer& layer : contents.Layers())
            names += layer.root->Name() + " ";
        return names;
    };
    // Order counts before distance: Raised is 30 away but comes last. Far and Again are equally
    // distant and keep the order in which they were enabled.
    EXPECT_EQ(layers(), "Far Again Middle Near Beside Raised ");
    Get<Canvas>("Off")->SetEnabled(true);
    // Turning Far off and on puts it behind Again in their tie. Off, at a distance of 7, slots in
    // by distance alone.
    Get<Canvas>("Far")->SetEnabled(false);
    Get<Canvas>("Far")->SetEnabled(true);
    EXPECT_EQ(layers(), "Again Far Off Middle Near Beside Raised ");
}

TEST_F(Widgets, TapRefusesWhatAFingerCouldNotPress)
{
    Show(R"(
- {name: Covered, rect: {size: 200}, Image: {}, Button: {}}
- {name: Cover, rect: {size: 300}, Image: {}}
- {name: Locked, rect: {anchor: top, size: 200}, Image: {}, Button: {interactable: false}}
- {name: Faded, rect: {anchor: bottom, size: 200}, CanvasGroup: {alpha: 0}, Image: {}, Button: {}}
- {name: Away, rect: {at: [2000, 0]}, Image: {}, Button: {}})");
    // In turn: under another image, not interactable, invisible through alpha, off the screen, not
    // there at all, and a path whose last name exists but not below Cover.
    for (const char* path : {"Covered", "Locked", "Faded", "Away", "Missing", "Cover/Locked"})
        EXPECT_FALSE(CanTap(path)) << path;
    // EXPECT_FATAL_FAILURE runs its statement in a place that can reach neither this nor local
    // variables, only static ones.
    static Driver* driver = this;
    EXPECT_FATAL_FAILURE(driver->Tap("Covered"), "'Screen/Cover' is in the way");

    Listen("Covered");
    Get("Cover")->SetObjectActive(false);
    Tap("Screen/Covered");
    EXPECT_EQ(clicks, "Covered");
}

// Items overhangs View by 2000 units and Cards overhangs Shelf by 1000. Shelf fills the first 1000
// units of Items, so at the start the middle of the screen lies on Cards, with a horizontal list
// inside a vertical one.
constexpr const char* NestedLists = R"(
- name: View
  rect: {size: 1000}
  RectMask: {}
  ScrollView: {content: Items, scrollbar: $Bar}
  children:
    - name: Items
      rect: {anchor: fillTop, height: 3000}
      children:
        - name: Shelf
          rect: {anchor: fillTop, height: 1000}
          ScrollView: {content: Cards, horizontal: true, vertical: false, movement: clamped, inertia: false}
          children: [{name: Cards, rect: {anchor: fillLeft, width: 2000}, Image: {}, Button: {}}]
        - {rect: {margin: {top: 1000}}, Image: {}}
        - {name: Last, rect: {anchor: bottom, size: 100}, Image: {}, Button: {}}
- name: Bar
  rect: {anchor: right, size: [30, 900]}
  Image: {}
  Scrollbar: {handle: Thumb, axis: vertical}
  children: [{name: Thumb, Image: {}}])";

TEST_F(Widgets, DragsGoToTheScrollViewOfTheirDirectionAndCancelTheClick)
{
    Show(NestedLists);
    Listen("Cards");
    const Ref<ScrollView> view = Get<ScrollView>("View"), shelf = Get<ScrollView>("Shelf");
    // Three pixels each way is too little to count as a drag, so this is still a click.
    Drag(Middle, Middle + Vec2(3, 3));
    EXPECT_EQ(clicks, "Cards");

    Drag(Middle, Middle + Vec2(-1000, 20));
    // The mostly sideways drag goes to the shelf alone and stops at its right end, 1. For the
    // outer view 1 is the top, so it has not moved.
    EXPECT_EQ(shelf->HorizontalPosition(), 1);
    EXPECT_EQ(view->VerticalPosition(), 1);

    Time::SetScale(0);
    Drag(Middle, Middle + Vec2(20, 100));
    const float released = view->VerticalPosition();
    // 100 pixels are 200 of the 2000 units of travel, which takes the position from 1 to about
    // 0.9.
    EXPECT_NEAR(released, 0.9f, 0.03f);
    Advance(1);
    // The view glides on after the release even though the time scale is zero, so its inertia must
    // not depend on scaled time.
    EXPECT_LT(view->VerticalPosition(), released - 0.05f);
    EXPECT_EQ(shelf->HorizontalPosition(), 1);
    EXPECT_EQ(clicks, "Cards");
}

TEST_F(Widgets, AScrollHintShowsWhileMoreLiesBelow)
{
    // The hint component sits on View, which stays active while it switches More on and off. More
    // itself starts inactive.
    Show(R"(
- name: View
  rect: {size: 1000}
  RectMask: {}
  ScrollView: {content: Items}
  ScrollHint: {m_ScrollView: ., m_Hint: ../More}
  children: [{name: Items, rect: {anchor: fillTop, height: 3000}}]
- {name: More, active: false, rect: {anchor: bottom, size: 80}, Image: {}})");
    const Ref<ScrollView> view = Get<ScrollView>("View");
    Step(2);
    EXPECT_TRUE(Get("More")->GetSceneObject()->IsActiveSelf()) << "at the top of a list three times its height";
    view->SetVerticalPosition(0);
    Step(2);
    EXPECT_FALSE(Get("More")->GetSceneObject()->IsActiveSelf()) << "at the bottom";
    view->SetVerticalPosition(0.5f);
    Step(2);
    EXPECT_TRUE(Get("More")->GetSceneObject()->IsActiveSelf());
    Get("Items")->SetSize(Axis::Vertical, 1001);
    Step(2);
    EXPECT_FALSE(Get("More")->GetSceneObject()->IsActiveSelf()) << "a pixel too tall is not a row to scroll to";
}

TEST_F(Widgets, ScrollViewSpringsBackAndAnnouncesEveryMove)
{
    Show(NestedLists);
    const Ref<ScrollView> view = Get<ScrollView>("View");
    Drag(Middle, Middle - Vec2(0, 200));
    // Pulling down at the top drags the list past its end, by more than 0.02 * 2000 = 40 units,
    // before it springs back.
    EXPECT_GT(view->VerticalPosition(), 1.02f);
    Advance(2);
    EXPECT_NEAR(view->VerticalPosition(), 1, 1e-4);

    std::vector<float> notices;
    view->OnValueChanged.Subscribe(root, [&](Vec2 position) { notices.push_back(position.y); });
    view->SetVerticalPosition(0.5f);
    Step(3);
    Get("Items")->SetAnchoredPosition({0, 500});
    Step(3);
    // Each move is announced once, whether made through the view or by shifting its content, and
    // the idle steps add nothing. An offset of 500 out of 2000 leaves 1 - 0.25 = 0.75.
    EXPECT_THAT(notices, testing::ElementsAre(testing::FloatEq(0.5f), testing::FloatEq(0.75f)));
    // The thumb shows the visible share: 900 * 1000 / 3000.
    EXPECT_EQ(Get("Thumb")->Height(), 300);

    // The thumb has 600 units of free track and moves by 300, which would lead from 0.75 to 1.25;
    // the view stops at 1.
    Drag("Thumb", {0, 150});
    EXPECT_NEAR(view->VerticalPosition(), 1, 1e-3);
    Scroll(Middle, -2);
    // Two notches of the wheel move the list 240 units, 120 for each.
    EXPECT_NEAR(Get("Items")->AnchoredPosition().y, 240, 1);
    EXPECT_FALSE(CanTap("Last"));
    ScrollTo("Last");
    EXPECT_TRUE(CanTap("Last"));
}

TEST_F(Widgets, SliderJumpsDragsAndRounds)
{
    Show(R"(
- name: Volume
  rect: {size: [400, 100]}
  Image: {}
  Slider: {fill: Fill, max: 8, wholeNumbers: true}
  children: [{name: Fill}])");
    // The slider runs from pixel 170 to 370. The tap at 225 is 55 / 200 of the way, 2.2 out of 8,
    // and rounds to 2; the fill is then 2 / 8 of 400 units.
    TapAt(Middle + Vec2(-45, 0));
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 2);
    EXPECT_EQ(Get("Fill")->Width(), 100);
    // Far beyond the right end, the value stops at the maximum.
    Drag("Volume", {900, 300});
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 8);
}

TEST_F(Widgets, ToggleGroupKeepsOneOn)
{
    Show(R"(
- name: Tabs
  ToggleGroup: {}
  children:
    - {name: A, rect: {anchor: left}, Image: {}, Toggle: {group: .., isOn: true, checkmark: Tick}, children: [{name: Tick, Image: {}}]}
    - {name: B, rect: {anchor: right}, Image: {}, Toggle: {group: ..}})");
    Tap("B");
    // The second tap would turn B off, but the group does not let its last active toggle go.
    Tap("B");
    EXPECT_EQ(Get<ToggleGroup>("Tabs")->Current(), Get<Toggle>("B"));
    EXPECT_FALSE(Sees("Tick"));
}

TEST_F(Widgets, DropdownPicksAnOptionOrClosesOnATapElsewhere)
{
    // Pick stands on the screen's bottom edge, and the list's pivot would hang it below that. The
    // options can be tapped only if the open list ends up on the screen.
    Show(R"(
- name: Pick
  rect: {anchor: bottom, size: [400, 100]}
  Image: {}
  Dropdown: {caption: Caption, list: List, item: Item, options: [Sand, Reef, Cove]}
  children:
    - {name: Caption, Text: {}}
    - name: List
      active: false
      rect: {anchor: fillBottom, pivot: [0.5, 1]}
      VerticalLayout: {}
      SizeFitter: {height: true}
      children: [{name: Item, rect: {size: [400, 100]}, Image: {}, Toggle: {}, children: [{Text: {}}]}])");
    Tap("Pick");
    Tap("List/Cove");
    EXPECT_EQ(Reads("Pick"), "Cove");
    Tap("Pick");
    EXPECT_TRUE(Sees("Reef"));
    // A tap outside the list closes it without choosing, so the value keeps the index of Cove,
    // counted from zero.
    TapAt(Middle);
    EXPECT_FALSE(Sees("Reef"));
    EXPECT_EQ(Get<Dropdown>("Pick")->Value(), 2);
}

TEST_F(Widgets, TextInputEditsWholeCharactersAndGivesTheKeyboardBack)
{
    Show(R"(
- name: Field
  rect: {size: [600, 100]}
  Image: {}
  TextInput: {label: Label, characterLimit: 5}
  children: [{name: Label, Text: {}}])");
    const Ref<TextInput> field = Get<TextInput>("Field");
    std::string submitted;
    field->OnSubmit.Subscribe(root, [&](const std::string& text) { submitted = text; });
    Tap("Field");
    // The limit of 5 counts characters, not bytes: the markup-like start takes three, the two
    // accented letters fill it, and both x are dropped. Left steps over the last letter and
    // Backspace removes the whole one before it.
    TypeText("<b>éüxx");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    // The typed tag reads back as ordinary text.
    EXPECT_EQ(Reads("Field"), "<b>ü");
    EXPECT_EQ(Get("Caret")->Width(), 4);
    PressKey(Key::Enter);
    EXPECT_EQ(submitted, "<b>ü");
    EXPECT_FALSE(Input::IsTextInputActive());

    field->SetText("");
    field->Kind = TextInputKind::Decimal;
    Tap("Field");
    TypeText("-1a.-.5");
    // The letter, the minus that is not at the front and the second point are refused, one by one,
    // without ending the input.
    EXPECT_EQ(field->GetText(), "-1.5");
    PressKey(Key::Escape);
    // Escape brings back the text from before the editing began, which was empty.
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(Widgets, JoystickFollowsTheThumbAndTheKeysOnlyWhileATouchCould)
{
    Show(R"(
- name: Stick
  Image: {color: 00000000}
  FloatingJoystick: {background: Ring, handle: Knob}
  children: [{name: Ring, rect: {size: 200}, Image: {}, children: [{name: Knob, rect: {size: 50}}]}]
- {name: Popup, Image: {}, active: false})");
    const Ref<FloatingJoystick> stick = Get<FloatingJoystick>("Stick");
    EXPECT_FALSE(Sees("Ring"));
    PressAt({100, 200});
    MoveTo({125, 200});
    EXPECT_EQ(Get("Ring")->ScreenCenter(), Vec2(100, 200));
    EXPECT_EQ(stick->Direction(), Vec2(0.5f, 0));
    // Letting go from code ends the hold although the finger is still down, so the movement after
    // it is ignored.
    stick->Release();
    MoveTo({100, 900});
    EXPECT_EQ(stick->Direction(), Vec2(0));
    ASSERT_TRUE(HoldStick({0, -3}));
    // An input longer than 1 is cut to full deflection.
    EXPECT_EQ(stick->Direction(), Vec2(0, -1));
    Release();

    Input::InjectKey(Key::A, true);
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(-1, 0));
    // The popup covers the stick. Key A is still held, but a finger could no longer reach the
    // stick, so the key must stop working too.
    Get("Popup")->SetObjectActive(true);
    Step();
    EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(Widgets, ParticlesReachTheirAttractorAtTimeScaleZero)
{
    Time::SetScale(0);
    Show(R"(
- {name: Purse, rect: {anchor: topRight, size: 100}}
- name: Coins
  rect: {size: 0}
  ParticleImage: {attractor: $Purse}
  ParticleSystem: {burst: 3, duration: 0.1, life: 1, speed: 300, size: 20, shape: wheel, playOnEnable: false})");
    const Ref<ParticleImage> coins = Get<ParticleImage>("Coins");
    int finished = 0;
    coins->OnFinished.Subscribe(root, [&] { ++finished; });
    coins->Play();
    Advance(0.97);
    // Three particles with four corners each. The time is just short of their life of 1, so they
    // are still drawn and have almost arrived.
    ASSERT_EQ(coins->GetMesh().vertices.size(), 12u);
    // Positions count from Coins in the middle of the canvas. Purse's centre is at (1030, 1870),
    // less (540, 960) gives (490, 910).
    for (const UIVertex& vertex : coins->GetMesh().vertices)
        EXPECT_LT(Math::Distance(vertex.position, Vec2(490, 910)), 130);
    // Now 1.17 in all, past the particles' life: the end is announced once and nothing is left to
    // draw.
    Advance(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(coins->GetMesh().vertices.empty());
}

} // namespace
