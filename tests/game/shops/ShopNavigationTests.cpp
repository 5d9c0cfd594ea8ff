/*
 * Builds small shop canvases from text and checks how the navigation follows the scroll, how a
 * button shows a closed section and how sections pop in. The scroll tests share one layout of four
 * equal sections and set the content's position directly, then ask for the selection to be
 * updated. The other two build only the objects they need. No full game is started, so time moves
 * only through Step and Advance.
 */
#include "engine/content/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/save/SaveSystem.h"
#include "game/shops/screen/AutoScrollToContentSection.h"
#include "game/shops/screen/NavButton.h"
#include "game/shops/screen/ShopUIFX.h"
#include "game/shops/sections/SectionUnlockers.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace Pelanor {
namespace {

class ShopNavigation : public EngineTest {
protected:
    Ref<SceneObject> OnCanvas(std::string_view children)
    {
        // The children are pasted into a YAML list, so the text may hold several objects separated
        // by commas.
        return InstantiateYaml(fmt::format("{{name: Root, rect: {{}}, Canvas: {{}}, children: [{}]}}", children));
    }

    /// Four sections of 1000 under a viewport of 1000, a button each.
    Ref<AutoScrollToContentSection> Sections()
    {
        // With no padding or spacing, the top of section i lies at exactly i * 1000 and the
        // content is 4000 high. The positions expected in the tests rest on this.
        const Ref<SceneObject> root = OnCanvas(R"(
            {name: Scroll, prefab: ui/scroll_view, rect: {anchor: top, size: [1000, 1000]},
             overrides: {Items: {VerticalLayout: {padding: 0, spacing: 0, controlWidth: true, expandWidth: true},
                                 children: [{name: "Section {i}", repeat: 4, rect: {size: [1000, 1000]}}]}}},
            {name: Nav, AutoScrollToContentSection: {m_ScrollRect: $Scroll, m_Sections: [$Section 0, $Section 1, $Section 2, $Section 3],
                                                     m_NavButtons: [Button 0, Button 1, Button 2, Button 3]},
             children: [{name: "Button {i}", repeat: 4, rect: {size: 100}, Image: {}, Button: {}, NavButton: {m_Button: .}}]})");
        // The steps let the layout settle before anyone reads positions from it.
        Step(2);
        return root->GetComponentInChildren<AutoScrollToContentSection>();
    }

    // Gives the index of the first selected button, or -1 when none is lit.
    static int Current(Ref<AutoScrollToContentSection> nav)
    {
        for (int i = 0; i < 4; ++i)
            if (SceneObject::Find(fmt::format("Button {}", i))->GetComponent<NavButton>()->IsSelected())
                return i;
        return -1;
    }

    static Ref<ScrollView> Scroll() { return SceneObject::Find("Scroll")->GetComponent<ScrollView>(); }

    // The distance is measured from the start of the content and is not added to where it stands.
    // The selection is updated by hand, so the result can be read without a step.
    static void ScrollBy(Ref<AutoScrollToContentSection> nav, float distance)
    {
        Scroll()->Content->SetAnchoredPosition({0, distance});
        nav->UpdateSelectedButton();
    }
};

TEST_F(ShopNavigation, TheSectionInViewLightsItsButton)
{
    const Ref<AutoScrollToContentSection> nav = Sections();
    EXPECT_EQ(Current(nav), 0);
    // A section keeps the light until the content has gone more than the offset past its top; the lit one holds on
    // for a tenth longer.
    ScrollBy(nav, 1100);
    EXPECT_EQ(Current(nav), 1);
    // Section 1's top is at 1000 and the offset is 100, so 1101 is just past its limit. Being lit
    // already, it is allowed a tenth of the offset more, up to 1110, and loses the light at 1111.
    // The answer depends on what was lit before, so the order of these calls matters.
    ScrollBy(nav, 1101);
    EXPECT_EQ(Current(nav), 1);
    ScrollBy(nav, 1111);
    EXPECT_EQ(Current(nav), 2);
    ScrollBy(nav, 0);
    EXPECT_EQ(Current(nav), 0);
}

TEST_F(ShopNavigation, AButtonGlidesToItsSection)
{
    const Ref<AutoScrollToContentSection> nav = Sections();
    SceneObject::Find("Button 2")->GetComponent<Button>()->Click();
    EXPECT_EQ(Current(nav), 2) << "lit before the glide";
    // While this flag is set the glide is under way; it must be cleared again once the content has
    // arrived.
    EXPECT_TRUE(nav->IsScrollingByButtonClick());
    Advance(0.3);
    EXPECT_FALSE(nav->IsScrollingByButtonClick());
    const Ref<RectTransform> content = Scroll()->Content;
    const float view = Scroll()->Viewport()->Height();
    // The section's top comes to rest a tenth of the viewport below the viewport's top.
    EXPECT_NEAR(content->AnchoredPosition().y, 2000 - 0.1f * view, 1);
    // With a viewport of 1000 the content rests at 1900. That is past section 1's limit of 1100
    // and short of section 2's 2100, so the position agrees with the button that was clicked.
    EXPECT_EQ(Current(nav), 2);

    // The last section comes to rest at 2900, still within the 3000 that a content of 4000 can
    // scroll under a viewport of 1000.
    SceneObject::Find("Button 3")->GetComponent<Button>()->Click();
    Advance(0.3);
    EXPECT_NEAR(content->AnchoredPosition().y, 3000 - 0.1f * view, 1);
}

TEST_F(ShopNavigation, DeveloperMarkersDrawTheLinesTheChoiceIsMadeBy)
{
    const Ref<AutoScrollToContentSection> nav = Sections();
    // Markers are looked up afresh on each call, under the scrolled Items object, because they
    // come and go with the setting.
    const auto marker = [](std::string_view name) { return SceneObject::Find(fmt::format("Items/Debug_{}", name)); };
    EXPECT_FALSE(marker("CurrentScroll")) << "off by default";

    nav->SetShowDebugMarkers(true);
    ScrollBy(nav, 1100);
    const Ref<SceneObject> current = marker("CurrentScroll");
    ASSERT_TRUE(current);
    // 30 % of the viewport below its top, measured from the content's top edge.
    const float view = Scroll()->Viewport()->Height();
    // For a viewport of 1000 this is -1400, negative because y grows upwards. Section 1's line
    // lies at 1000 + 300 + 100 = 1400 too, so the scroll has reached it but not passed it, and
    // section 1 stays lit.
    EXPECT_NEAR(RectOf(current)->AnchoredPosition().y, -(1100 + 0.3f * view), 0.5f);
    EXPECT_EQ(current->GetComponent<Image>()->GetColor(), Color(0, 1, 0, 1));
    // A red line per section examined, upwards from the last, labelled without the word "Section".
    EXPECT_FALSE(marker("Section 2"));
    // Cutting the word leaves the space before the number, so the object for section 2 is called
    // "Debug_ 2".
    for (const std::string_view label : {" 0", " 1", " 2", " 3"})
        EXPECT_TRUE(marker(label)) << label;
    // Section 2's line lies 30 % of the viewport and the offset of 100 below its top edge.
    EXPECT_NEAR(RectOf(marker(" 2"))->AnchoredPosition().y, -(2000 + 0.3f * view + 100), 0.5f);
    EXPECT_EQ(marker(" 2")->GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
    // The markers live inside the vertical layout. If they took part in it, they would be stacked
    // like sections and push the real ones down.
    EXPECT_TRUE(RectOf(marker(" 2"))->GetComponent<LayoutElement>()->IgnoresLayout());
    EXPECT_EQ(Current(nav), 1) << "markers change nothing of the choice";

    nav->SetShowDebugMarkers(false);
    // The step gives the removed markers time to go before they are looked for.
    Step(1);
    EXPECT_FALSE(marker("CurrentScroll"));
    EXPECT_FALSE(marker(" 2"));
}

TEST_F(ShopNavigation, AButtonOnceOpenShowsDisabledNotLockedWhenItCloses)
{
    // Normal and Current share the visual Open, so finding it hidden rules out both states at
    // once.
    const Ref<Transform> root =
        OnCanvas(R"({name: Offers, rect: {size: 100}, Image: {}, Button: {}, NavButton: {m_Button: .,
        m_Visuals: [{m_VisualState: Normal, m_Visual: Open}, {m_VisualState: Current, m_Visual: Open},
                    {m_VisualState: Locked, m_Visual: Shut}, {m_VisualState: Disabled, m_Visual: Gone}]},
        OffersNavButtonUnlocker: {}, children: [{name: Open}, {name: Shut}, {name: Gone}]})")
            ->GetTransform();
    const auto shown = [&](std::string_view name) {
        return root->FindDescendant(name)->GetSceneObject()->IsActiveSelf();
    };
    const Ref<NavButton> button = SceneObject::Find("Offers")->GetComponent<NavButton>();
    int clicks = 0;
    button->OnClick.Subscribe(Owner::Process(), [&] { ++clicks; });

    // The state asked for is only a wish: the unlocker on the same object turns it into Locked
    // while the section is closed.
    button->SetVisualState(NavButton::VisualState::Current);
    EXPECT_EQ(button->CurrentVisualState(), NavButton::VisualState::Locked) << "no offers block is bound yet";
    EXPECT_FALSE(shown("Open"));
    EXPECT_TRUE(shown("Shut"));
    // The click goes straight to the inner Button, so it is the NavButton that must not pass it
    // on.
    button->GetComponent<Button>()->Click();
    EXPECT_EQ(clicks, 0);

    // This saved flag separates a section that was open once from one never opened. The state is
    // asked for again afterwards, so that the button takes the flag into account.
    SaveSystem::SetBool("Offers IsUnlockedAlready", true);
    button->SetVisualState(NavButton::VisualState::Normal);
    EXPECT_EQ(button->CurrentVisualState(), NavButton::VisualState::Disabled);
    EXPECT_TRUE(shown("Gone"));
    EXPECT_FALSE(button->GetComponent<Button>()->Interactable());
}

TEST_F(ShopNavigation, SectionsPopInTurnSkippingWhatIsHidden)
{
    // Of the five entries one is inactive and one has no target, which leaves A, B and C. C has no
    // CanvasGroup, so the animation must also manage without one.
    const Ref<SceneObject> root = OnCanvas(R"(
        {name: Shop, ShopUIFX: {m_AnimatedEntries: [
            {m_TargetObject: A}, {m_TargetObject: Hidden}, {}, {m_TargetObject: B}, {m_TargetObject: C}]},
         children: [{name: A, rect: {size: 100}, CanvasGroup: {}}, {name: Hidden, active: false, rect: {size: 100}},
                    {name: B, rect: {size: 100}, CanvasGroup: {}}, {name: C, rect: {size: 100}}]})");
    const Ref<ShopUIFX> fx = root->GetComponentInChildren<ShopUIFX>();
    fx->Init();
    // Init already shrinks the sections, before any tween runs, so they do not appear at full size
    // first.
    EXPECT_FLOAT_EQ(SceneObject::Find("A")->GetTransform()->LocalScale().x, 0.45f);
    fx->StartContentTween();
    ASSERT_EQ(fx->LastStartTimes().size(), 3u);
    // Starts are 0.04 seconds apart and skipped entries use up no turn: B is fourth in the list
    // but second to start.
    EXPECT_NEAR(fx->LastStartTimes()[1], 0.04f, 1e-5);
    EXPECT_NEAR(fx->LastStartTimes()[2], 0.08f, 1e-5);
    // Half a second has to cover the last start at 0.08 and the whole of its tween.
    Advance(0.5);
    for (const char* name : {"A", "B", "C"})
        EXPECT_NEAR(SceneObject::Find(name)->GetTransform()->LocalScale().x, 1, 1e-4) << name;
    EXPECT_NEAR(SceneObject::Find("B")->GetComponent<CanvasGroup>()->Alpha(), 1, 1e-4);
}

} // namespace
} // namespace Pelanor
