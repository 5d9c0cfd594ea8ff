/*
 * Drives HUD widgets end to end in the engine test harness. Each test builds a small scene from
 * inline YAML under one canvas, acts through taps or direct component calls, lets frames or
 * seconds pass, then checks what is visible, readable or tappable. Much of what is checked depends
 * on time, so the order and length of the waits are part of each test: a shorter wait can read a
 * widget halfway through a change. Scenes are built afresh per test, and nothing is kept in the
 * fixture between them.
 */
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/badges/NotificationGroupBadge.h"
#include "game/ui/badges/NotificationNavButton.h"
#include "game/ui/buttons/UIVisibilityGroup.h"
#include "game/ui/feedback/DamageNumberSpawnController.h"
#include "game/ui/popups/ConfirmWindow.h"
#include "game/ui/sidebar/SidebarButtonLayoutRebuilder.h"
#include "game/ui/tabs/SimpleTabHandler.h"
#include "game/ui/toasts/ToasterNotificationUI.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace Pelanor;

namespace {

class HudWidgetTest : public EngineTest {
protected:
    // Doubled braces are fmt escapes for literal ones; the lone {} receives the children. That
    // text is an argument, not a format string, so its own braces and a repeat marker such as {i}
    // pass through unescaped. Passing "{name: A}" yields "{name: Root, rect: {}, Canvas: {},
    // children: [{name: A}]}". Several comma-separated children work too, since they land inside
    // the list.
    Ref<SceneObject> OnCanvas(std::string_view children)
    {
        return InstantiateYaml(fmt::format("{{name: Root, rect: {{}}, Canvas: {{}}, children: [{}]}}", children));
    }
};

} // namespace

TEST_F(HudWidgetTest, SidebarFitsItsButtonsAndFolds)
{
    const Ref<Transform> root = OnCanvas(R"({prefab: hud/sidebar/sidebar, overrides: {Buttons: {children: [
        {name: "Button {i}", prefab: hud/sidebar/sidebar_button, repeat: 5, active: false}]}}})")
                                    ->GetTransform();
    const Ref<RectTransform> column = RectOf(root->FindDescendant("Column"));
    // Taken while all five buttons are still inactive, so index i names the same button for the
    // rest of the test, whatever is shown or folded.
    const auto buttons = root->FindDescendant("Buttons")->Children();
    Step(2);
    EXPECT_FALSE(Sees("Column"));

    // A button shows whole or not at all: a sliver of one would look cut off.
    const auto cutButtons = [&] {
        const Rect view = column->ScreenRect();
        int cut = 0;
        for (const Ref<Transform>& button : buttons) {
            const Rect rect = RectOf(button)->ScreenRect();
            const bool inside = rect.y >= view.y - 0.5f && rect.YMax() <= view.YMax() + 0.5f;
            // Half a unit of slack absorbs rounding at the edges. With a view spanning 0 to 340, a
            // button at 170 to 340 is inside and one at 340 to 510 is outside, but one at 300 to
            // 470 is neither and counts as cut.
            const bool outside = rect.y >= view.YMax() - 0.5f || rect.YMax() <= view.y + 0.5f;
            cut += button->GetSceneObject()->IsActiveSelf() && !inside && !outside;
        }
        return cut;
    };
    // Column height after each button is switched on. The fourth reaches the 670 cap, so the fifth
    // adds nothing, and the fold control becomes tappable from the third button on.
    const float heights[] = {170, 340, 500, 670, 670};
    for (int i = 0; i < 5; ++i) {
        buttons[i]->SetObjectActive(true);
        Advance(0.2);
        EXPECT_EQ(column->Height(), heights[i]);
        EXPECT_EQ(CanTap("Fold"), i >= 2);
        EXPECT_EQ(cutButtons(), 0) << i + 1 << " buttons";
    }
    // Folding brings the column back to its two-button height, which leaves the fifth button out
    // of reach.
    Tap("Fold");
    Advance(0.3);
    EXPECT_EQ(column->Height(), 340);
    EXPECT_FALSE(CanTap(buttons[4]->Name()));

    // A focus request on a button hidden by the fold has to open the column again and bring that
    // button into reach, with no tap on Fold.
    root->GetComponentInChildren<SidebarButtonLayoutRebuilder>()->RequestUnlockFocus(RectOf(buttons[4]));
    Advance(1.5);
    EXPECT_EQ(column->Height(), 670);
    EXPECT_TRUE(CanTap(buttons[4]->Name()));
}

TEST_F(HudWidgetTest, ASidebarLaysOutOnlyInWindowsThatFreezesHoldOff)
{
    const Ref<Transform> root = OnCanvas(R"({prefab: hud/sidebar/sidebar, overrides: {Buttons: {children: [
        {name: "Button {i}", prefab: hud/sidebar/sidebar_button, repeat: 3}]}}})")
                                    ->GetTransform();
    const auto rebuilder = root->GetComponentInChildren<SidebarButtonLayoutRebuilder>();
    const auto layout = root->FindDescendant("Buttons")->GetComponent<VerticalLayout>();
    int completed = 0;
    rebuilder->RebuildCompleted.Subscribe(Owner::Process(), [&] { completed++; });
    Advance(1);
    // Drops whatever the sidebar's own start-up raised, so the counts below come from this test's
    // calls alone. At rest the layout component is off.
    completed = 0;
    EXPECT_FALSE(layout->IsEnabled());

    // Two freezes and one end: still frozen, and a request starts no window.
    rebuilder->BeginExternalControl();
    rebuilder->BeginExternalControl();
    rebuilder->EndExternalControl();
    rebuilder->RequestRebuild();
    // Has no effect during a freeze: the layout is still on a second later.
    rebuilder->SetLayoutEnabled(false);
    Advance(1);
    EXPECT_TRUE(layout->IsEnabled());
    EXPECT_EQ(completed, 0);
    // The last end rebuilds once.
    rebuilder->EndExternalControl();
    Advance(1);
    EXPECT_FALSE(layout->IsEnabled());
    EXPECT_EQ(completed, 1);

    // A request every frame keeps the window open; it closes once, after the last.
    for (int i = 0; i < 30; ++i) {
        rebuilder->RequestRebuild();
        Step(1);
    }
    EXPECT_EQ(completed, 1);
    Advance(1);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(layout->IsEnabled());

    // A freeze during a window cuts it short without raising.
    rebuilder->RequestRebuild();
    // Must stop while the window is still open. Had it closed by then, its completion would make
    // the count 3 before the freeze is lifted.
    Step(5);
    rebuilder->BeginExternalControl();
    Advance(1);
    EXPECT_EQ(completed, 2);
    rebuilder->EndExternalControl();
    Advance(1);
    EXPECT_EQ(completed, 3);
}

TEST_F(HudWidgetTest, ToastsWaitForAFreeSlot)
{
    const Ref<SceneObject> root = OnCanvas("{prefab: hud/feedback/toasts}");
    for (const char* message : {"A", "B", "C", "D"})
        ToasterNotificationUI::Instance->ShowNotification(message);
    // Four messages compete for three slots, so D has to wait. At 2 s the first slot still reads
    // A, at 3.8 s D has taken over, and by 6.8 s D has gone as well.
    Advance(2);
    EXPECT_EQ(Count(root->GetComponentsInChildren<ToasterNotificationPanel>()), 3);
    EXPECT_EQ(Reads("Slots"), "A");
    Advance(1.8);
    EXPECT_EQ(Reads("Slots"), "D");
    Advance(3);
    EXPECT_FALSE(Sees("Slots"));
}

TEST_F(HudWidgetTest, ToastSlotsComeBackInTheOrderTheyFreedAndAnEarlyHideLeavesNoTimer)
{
    const Ref<SceneObject> root = OnCanvas("{prefab: hud/feedback/toasts}");
    // Idle panels are inactive, so they must be included explicitly for all three slots to be
    // found before any toast shows.
    const auto slots = root->GetComponentsInChildren<ToasterNotificationPanel>(Inactive::Include);
    ASSERT_EQ(Count(slots), 3);
    // One character per slot, its index when showing and a dash when not: "-12" means slot 0 is
    // free while 1 and 2 are busy.
    const auto showing = [&] {
        std::string on;
        for (int i = 0; i < 3; ++i)
            on += slots[i]->IsShowing() ? static_cast<char>('0' + i) : '-';
        return on;
    };
    const auto toast = [&](const char* message) {
        ToasterNotificationUI::Instance->ShowNotification(message);
        Advance(0.6);
    };
    Advance(0.6);
    toast("A");
    toast("B");
    EXPECT_EQ(showing(), "01-");
    slots[1]->HideNotification();
    // The free slots now queue as 2, 1, 0. If the repeated hide had queued slot 1 twice, E would
    // be sent to slot 1 and not to slot 0.
    slots[1]->HideNotification();
    slots[0]->HideNotification();
    EXPECT_EQ(showing(), "---");
    // Never-used slot 2 first, then 1 and 0 as they freed; the double hide gave slot 1 back only once.
    toast("C");
    EXPECT_EQ(showing(), "--2");
    toast("D");
    EXPECT_EQ(showing(), "-12");
    toast("E");
    EXPECT_EQ(showing(), "012");
    // Slot 0's first wait was cut short; its new message still stays its full three seconds.
    Advance(1.5);
    EXPECT_TRUE(slots[0]->IsShowing());
    Advance(1.5);
    EXPECT_FALSE(slots[0]->IsShowing());
}

TEST_F(HudWidgetTest, AnyWayOutOfAConfirmationButOkayCancels)
{
    OnCanvas("{prefab: hud/popups/confirm}");
    std::string answers;
    const auto ask = [&] {
        ConfirmWindow::ShowWindow("Sure?", {Owner::Process(), [&] { answers += "y"; }},
                                  {Owner::Process(), [&] { answers += "n"; }});
        Advance(0.5);
    };
    ask();
    // Asking again while the window is open yields no answer of its own: the two asks and one Okay
    // give a single "y", where a cancelled first ask would give "nyn".
    ask();
    Tap("Confirm/Okay");
    Advance(0.5);
    ask();
    TapAt({10, 10});
    Advance(0.5);
    EXPECT_EQ(answers, "yn");
}

TEST_F(HudWidgetTest, AGroupStaysHiddenWhileAnyoneAsks)
{
    const Ref<SceneObject> root = OnCanvas("{name: Part, CanvasGroup: {alpha: 0.8}, UIVisibilityGroup: {}}");
    const auto group = root->GetComponentInChildren<UIVisibilityGroup>();
    group->AddHideRequest(root);
    group->AddHideRequest(root);
    group->AddHideRequest(group);
    // Requests are kept per requester, not counted: one removal clears both of root's, and only
    // the group's own request still hides it.
    group->RemoveHideRequest(root);
    EXPECT_EQ(group->Group()->Alpha(), 0);
    group->RemoveHideRequest(group);
    // Showing again restores the authored alpha of 0.8, not full opacity.
    EXPECT_FLOAT_EQ(group->Group()->Alpha(), 0.8f);
}

TEST_F(HudWidgetTest, NewsClimbsThroughNestedBadgeGroups)
{
    // The four objects are siblings; the nesting comes from the m_Transforms references, News to
    // Inner to Outer. Inner is inactive and shows no badge, yet must still pass the count on.
    const Ref<Transform> root = OnCanvas(R"(
        {name: Outer, prefab: hud/badge_host, NotificationGroupBadge: {m_NotificationBadgeUI: ., m_Transforms: [$Inner]}},
        {name: Inner, active: false, NotificationGroupBadge: {m_Transforms: [$News]}},
        {name: News, Button: {}, NavButton: {m_Button: .}, NotificationNavButton: {m_NavButton: ., m_ShopUI: $Shop}},
        {name: Shop, prefab: ui/screens/fade})")
                                    ->GetTransform();
    EXPECT_FALSE(Sees("Outer"));
    root->Find("News")->GetComponent<NotificationNavButton>()->OnUnlock();
    EXPECT_EQ(Reads("Outer"), "1");
    root->Find("News")->GetComponent<Button>()->Click();
    EXPECT_FALSE(Sees("Outer"));
}

TEST_F(HudWidgetTest, AButtonFloatsItsNotice)
{
    OnCanvas(R"({name: Buy, prefab: ui/button_green,
        DamageNumberSpawnController: {m_dmPopUpEffect: button_notice, m_PopupText: Not yet, m_Offset: 100}})");
    Tap("Buy");
    Advance(0.3);
    EXPECT_EQ(Reads("Button Notice"), "Not yet");
    Advance(2);
    EXPECT_FALSE(Sees("Button Notice"));
}

TEST_F(HudWidgetTest, TabsSwitchByIndexAtOnceAndByClickOnTheNextFrame)
{
    const Ref<SceneObject> root =
        OnCanvas(R"({name: Tabs, rect: {}, SimpleTabHandler: {m_TabTitleTxt: Title, m_TabsData: [
        {Tab: A, TabButton: A Tab, Name: diary/creatures}, {Tab: B, TabButton: B Tab, Name: diary/gear}]}, children: [
        {name: Title, rect: {}, Text: {}}, {name: A, rect: {}, SimpleTab: {}}, {name: B, rect: {}, SimpleTab: {}},
        {name: A Tab, prefab: hud/tabs/simple_tab, rect: {anchor: topLeft}},
        {name: B Tab, prefab: hud/tabs/simple_tab, rect: {anchor: topRight}}]})");
    const auto tabs = root->GetComponentInChildren<SimpleTabHandler>();
    const auto look = [&](std::string_view tab) {
        return root->GetTransform()->FindDescendant(tab)->GetComponent<Image>()->GetSprite()->Name();
    };
    const auto shown = [&](std::string_view page) {
        return root->GetTransform()->FindDescendant(page)->GetSceneObject()->IsActiveInHierarchy();
    };
    Step(1);
    EXPECT_FALSE(shown("A"));
    EXPECT_FALSE(shown("B"));
    EXPECT_EQ(look("A Tab"), "tab_off");

    tabs->SwitchToTab(0);
    EXPECT_TRUE(shown("A"));
    EXPECT_EQ(look("A Tab"), "tab_on");
    // Compares two displayed texts, so the check does not depend on the wording behind
    // diary/creatures.
    EXPECT_EQ(Reads("Title"), Reads("A Tab/Label"));
    // One below the first index and one past the last of two tabs; both must leave the current
    // page alone.
    for (const int stray : {-1, 2})
        tabs->SwitchToTab(stray);
    EXPECT_TRUE(shown("A"));

    // A click shows the page at once; the looks follow a frame later, and a second change in that frame wins.
    tabs->GetTransform()->FindDescendant("B Tab")->GetComponent<Button>()->OnClick.Raise();
    EXPECT_TRUE(shown("B"));
    EXPECT_FALSE(shown("A"));
    EXPECT_EQ(look("A Tab"), "tab_on");
    tabs->GetTransform()->FindDescendant("A Tab")->GetComponent<Button>()->OnClick.Raise();
    // Lets the deferred update run after both clicks. It must apply A, the last choice, and leave
    // no trace of B in the sprites or title.
    Step(2);
    EXPECT_TRUE(shown("A"));
    EXPECT_EQ(look("A Tab"), "tab_on");
    EXPECT_EQ(look("B Tab"), "tab_off");
    EXPECT_EQ(Reads("Title"), Reads("A Tab/Label"));
}
