/*
 * Drives panels built from prefabs through showing and hiding, then checks the queue, registry and
 * navigator that act on them. A tracing panel adds a word to one string at each lifecycle hook, so
 * a single comparison proves both which hooks ran and in what order. The fixture creates the root
 * with its canvas and services first, and each panel is made beneath it. Tests move time forward
 * by hand and sample values during a delay, in mid-entrance and at rest.
 */
#include "engine/content/Register.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UIQueue.h"
#include "tests/support/EngineTest.h"

using namespace Kestra;

namespace {

class TracingPanel : public UIPanel {
    ENGINE_TYPE(TracingPanel, UIPanel)

public:
    Ref<RectTransform> Body() const { return PanelRect; }
    Ref<RectTransform> Slider() const { return m_SlideRect; }
    float Alpha() const { return m_Panel->Alpha(); }
    Ref<CanvasGroup> Backdrop() const { return m_ModalCanvasGroup; }
    std::string trace;

private:
    void BeforeShow() override { trace += "show "; }
    void AfterShow() override { trace += "shown "; }
    void BeforeHide() override { trace += "hide "; }
    void AfterHide() override { trace += "hidden "; }
};
REGISTER(TracingPanel);

// A queue entry whose completion the test decides by setting done, so it can hold the queue for as
// long as it needs.
class WaitingView : public Component, public IQueueableUIView {
    ENGINE_TYPE(WaitingView, Component)

public:
    bool Completed() const override { return done; }
    void StartAction() override { started = true; }
    bool started = false;
    bool done = false;
};
REGISTER(WaitingView);

class PanelTest : public EngineTest {
protected:
    Ref<TracingPanel> Make(const std::string& kind, const std::string& fields = {})
    {
        // The fields text is pasted between braces, so it has to be comma-separated "key: value"
        // pairs without braces of its own.
        return InstantiateYaml("{prefab: ui/screens/" + kind + ", TracingPanel: {" + fields + "}}",
                               root->GetTransform())
            ->GetComponent<TracingPanel>();
    }

    Ref<SceneObject> root =
        InstantiateYaml("{rect: {}, Canvas: {}, UIQueue: {}, UIScreenRegistry: {}, UINavigator: {registry: .}}");
};

TEST_F(PanelTest, EachKindWaitsOutItsDelayAndAnimatesWhileTheGameIsPaused)
{
    // With the scale at zero, an entrance or delay that ran on game time would stay at its start
    // and fail the checks below.
    Time::SetScale(0);
    // Each reader maps its kind to 0 when hidden and 1 when shown. For the slide, y = -1920 gives
    // 1 - 1 = 0 and y = 0 gives 1.
    const std::pair<std::string, float (*)(TracingPanel&)> kinds[] = {
        {"pop", [](TracingPanel& panel) { return panel.Body()->LocalScale().x; }},
        {"slide", [](TracingPanel& panel) { return 1 + panel.Body()->AnchoredPosition().y / 1920; }},
        {"fade", [](TracingPanel& panel) { return panel.Alpha(); }},
    };
    for (const auto& [kind, shown] : kinds) {
        SCOPED_TRACE(kind);
        const Ref<TracingPanel> panel = Make(kind, "m_ShowDelay: 0.5");
        EXPECT_FALSE(panel->IsVisible());
        panel->PlayShow();
        // 0.45 s is still inside the 0.5 s delay: the panel counts as visible, but its animated
        // value has not left 0.
        Advance(0.45);
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_EQ(shown(*panel), 0);
        Advance(0.5);
        EXPECT_EQ(shown(*panel), 1);
        panel->PlayHide();
        Advance(0.3);
        EXPECT_FALSE(panel->IsVisible());
        // InstantShow neither moves the value the exit left at 0 nor runs a hook, so the trace
        // still ends with "hidden".
        panel->InstantShow();
        EXPECT_EQ(shown(*panel), 0);
        EXPECT_EQ(panel->trace, "show shown hide hidden ");
    }
}

TEST_F(PanelTest, TheFirstEntranceThatAppliesRunsAndAnInstantHideDoesNotStopIt)
{
    // Pop wins over slide; the backdrop is invisible but takes taps from the first frame of a delayed show.
    const Ref<TracingPanel> both = Make("pop_modal", "m_UseSlideAnimation: true, m_ShowDelay: 0.5");
    both->PlayShow();
    EXPECT_EQ(both->trace, "show ");
    EXPECT_EQ(both->Body()->LocalScale().x, 0);
    EXPECT_EQ(both->Body()->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(both->Backdrop()->Alpha(), 0);
    EXPECT_TRUE(both->Backdrop()->BlocksRaycasts);
    // This lands while the show is still waiting out its delay. The show carries on, so a second
    // later both the panel and its backdrop are up.
    both->InstantHide();
    Advance(1);
    EXPECT_TRUE(both->IsVisible());
    EXPECT_EQ(both->Backdrop()->Alpha(), 1);

    // A slide rectangle slides in its stead and comes back to where it was made, whatever the body does.
    const Ref<TracingPanel> part = Make("slide", "m_SlideRect: Canvas/Backdrop");
    part->Body()->SetAnchoredPosition({0, 100});
    part->PlayShow();
    // No time has passed since PlayShow, so the starting offset is applied within the call itself.
    EXPECT_LT(part->Slider()->AnchoredPosition().y, -100);
    Advance(1);
    EXPECT_EQ(part->Slider()->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(part->Body()->AnchoredPosition(), Vec2(0, 100));
    part->PlayHide();
    Advance(1);
    EXPECT_LT(part->Slider()->AnchoredPosition().y, -100);
}

TEST_F(PanelTest, TheBackdropClosesItOnlyOnceShownAndWhileAllowed)
{
    const Ref<TracingPanel> panel = Make("pop_modal");
    panel->PlayShow();
    // This tap falls during the entrance and the next one while the modal is disabled. The trace
    // has no "hide" after both, so neither was taken.
    TapAt({20, 20});
    Advance(0.5);
    panel->SetModalAsEnabled(false);
    TapAt({20, 20});
    EXPECT_EQ(panel->trace, "show shown ");
    panel->SetModalAsEnabled(true);
    TapAt({20, 20});
    Advance(0.5);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(PanelTest, OpeningEndsHoweverTheShowDoes)
{
    Make("pop")->PlayShow();
    EXPECT_FALSE(UIPanel::IsOpeningUI());
    // Four ways for a show to end: it finishes, is hidden midway, has its tweens killed, or loses
    // its component. The opening state is static, so one that stuck would carry over into later
    // panels.
    const std::function<void(Ref<UIPanel>)> endings[] = {
        [this](Ref<UIPanel>) { Advance(0.5); },
        [](Ref<UIPanel> panel) { panel->PlayHide(); },
        [](Ref<UIPanel>) { Tween::KillAll(); },
        [](Ref<UIPanel> panel) { Destroy(panel); },
    };
    for (const auto& end : endings) {
        const Ref<TracingPanel> panel = Make("pop", "m_IsFullFocusUI: true");
        panel->PlayShow();
        EXPECT_TRUE(UIPanel::IsOpeningUI());
        end(panel);
        Step();
        EXPECT_FALSE(UIPanel::IsOpeningUI());
    }
}

TEST_F(PanelTest, TheQueueRunsOneViewAtATimeOncePanelsAreGone)
{
    const Ref<TracingPanel> panel = Make("fade");
    const Ref<WaitingView> first = root->AddComponent<WaitingView>(), second = root->AddComponent<WaitingView>();
    panel->PlayShow();
    UIQueue::Instance->AddUIToQueue(first);
    UIQueue::Instance->AddUIToQueue(second);
    Advance(1);
    EXPECT_FALSE(first->started);
    // The panel has been fully shown for a while and still holds the queue back; destroying it is
    // what lets the first view start.
    Destroy(panel->GetSceneObject());
    Step(5);
    EXPECT_TRUE(first->started);
    EXPECT_FALSE(second->started);
    first->done = true;
    Step();
    EXPECT_TRUE(second->started);
}

TEST_F(PanelTest, TheNavigatorFindsTheFirstLivingScreenOfAnId)
{
    const auto add = [this](const std::string& id) {
        const Ref<TracingPanel> panel = Make("pop", "m_IsFullFocusUI: true, m_Id: " + id);
        UIScreenRegistry::Instance->AddScreen(panel);
        return panel;
    };
    // The declarators run left to right, so shop takes the id and twin is refused, though twin's
    // object lives on for the later check.
    const Ref<TracingPanel> shop = add("ShopUI"), twin = add("ShopUI"), quests = add("Quests");
    EXPECT_EQ(Logged("Duplicate screen id ShopUI in registry. Skipping."), 1);

    UINavigator& navigator = *UINavigator::Instance;
    // Closing a screen that is not open and opening an id nobody registered both pass quietly.
    navigator.Close(UIViewId::ShopUI);
    navigator.Open(UIViewId::Inventory);
    navigator.Open(UIViewId::ShopUI);
    // The argument is the screen to leave out: the shop is open, yet nothing else is.
    EXPECT_FALSE(navigator.IsAnyFullFocusUIOpen(UIViewId::ShopUI));
    navigator.Open(UIViewId::Quests);
    navigator.CloseAllFullFocusUI(UIViewId::ShopUI);
    Advance(1);
    EXPECT_EQ(shop->trace, "show shown ");
    // Quests is closed during its entrance, so "shown" is missing from its trace.
    EXPECT_EQ(quests->trace, "show hide hidden ");

    Destroy(shop->GetSceneObject());
    Step();
    EXPECT_FALSE(navigator.IsAnyFullFocusUIOpen());
    // Once shop is destroyed its id is free again, and the twin refused earlier can take it.
    UIScreenRegistry::Instance->AddScreen(twin);
    EXPECT_EQ(navigator.GetSceneObject(UIViewId::ShopUI), twin->GetSceneObject());

    // An unknown id is ignored, but a navigator without its registry throws.
    Destroy(UIScreenRegistry::Instance);
    Step();
    EXPECT_THROW(navigator.Open(UIViewId::ShopUI), std::logic_error);
}

TEST_F(PanelTest, BootOpensTheBottomBar)
{
    const Ref<TracingPanel> bar = Make("slide", "m_Id: BottomBar");
    // The bar is registered before UIBoot exists, so its id can be found when boot opens it.
    UIScreenRegistry::Instance->AddScreen(bar);
    InstantiateYaml("UIBoot: {}");
    Step();
    EXPECT_TRUE(bar->IsVisible());
}

} // namespace
