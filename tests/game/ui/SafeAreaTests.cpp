/*
 * Measures how far the gap, the safe inset and the ad banner push a pinned panel, and checks how a
 * pool of views is resized. The resizer depends on shared state: screen size, dpi, insets, the
 * banner manager and its own static settings. The tests set that state, build a panel through the
 * fixture and read its offset, height or position. TearDown puts the screen back, while the
 * resizer's statics are restored by the tests that change them.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/layout/SafeAreaBasedResizer.h"
#include "game/ui/widgets/FilterButtonController.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace Pelanor;

namespace Pelanor::Controllers {

/// The manager's own re-evaluation, minus the remove-ads question, which needs the whole shop loaded.
struct BannerStateSeam {
    static void Request(AdManager& ads, bool requested)
    {
        // The request is stored first because the refresh is what turns it into a shown or hidden
        // banner.
        ads._bannerRequested = requested;
        ads.RefreshBannerState();
    }
};

} // namespace Pelanor::Controllers

namespace {

class SafeAreaTest : public EngineTest {
protected:
    void TearDown() override
    {
        Screen::SetSafeInsets(0, 0, 0, 0);
        // Zero drops a dpi set by hand, and the tests then count on one that follows the width:
        // 400 at 1080 wide, 600 at 1620.
        Screen::SetDpi(0);
        Screen::SetSize(Screen::DefaultSize);
        EngineTest::TearDown();
    }

    /// A panel of height 100 on a screen-filling canvas.
    Ref<SafeAreaBasedResizer> Panel(std::string_view fields)
    {
        // Doubled braces are literal ones to fmt; the last {} takes the fields, which land inside
        // the resizer's own braces.
        const Ref<SceneObject> root =
            InstantiateYaml(fmt::format("{{name: Root, rect: {{}}, Canvas: {{}}, children: [{{name: Panel, rect: "
                                        "{{anchor: fillBottom, height: 100}}, "
                                        "SafeAreaBasedResizer: {{{}}}}}]}}",
                                        fields));
        // One frame lets the resizer apply its offset before a test reads it.
        Step();
        return root->GetTransform()->FindDescendant("Panel")->GetComponent<SafeAreaBasedResizer>();
    }

    void ShowBanner(bool shown)
    {
        // The manager is made on first use only; later calls in the same test find it through
        // Instance.
        if (!AdManager::Instance)
            InstantiateYaml("{name: Ads, Pelanor.Controllers.AdManager: {}}");
        Controllers::BannerStateSeam::Request(*AdManager::Instance, shown);
        // A fatal assertion ends just this helper, not the test that called it.
        ASSERT_EQ(AdManager::Instance->IsShowingBanner(), shown);
    }
};

} // namespace

TEST_F(SafeAreaTest, TheGapInsetAndBannerAddUpOrOverlap)
{
    // 1080 wide: 400 dpi and a canvas scale of 1, so a point is 2.5 pixels.
    Screen::SetSize({1080, 1920});
    const float banner = AdManager::GetBannerHeight();
    struct Case {
        const char* fields;
        float insetBottom, insetTop;
        bool banner, covers;
        float offset;
    };
    // The 55 in these rows is the default gap of 22 points at 2.5 pixels each. When the banner
    // covers the inset the larger of the two counts, otherwise they add up, and the gap comes on
    // top either way.
    const Case cases[] = {
        // The gap is there even when nothing covers the edge.
        {"m_PanelPinTo: Bottom", 0, 0, false, true, 55},
        {"m_PanelPinTo: Bottom", 60, 0, false, true, 60 + 55},
        {"m_PanelPinTo: Bottom, m_UseSafeAreaOffset: false", 60, 0, false, true, 55},
        {"m_PanelPinTo: Bottom, m_UseBannerPadding: true", 150, 0, true, true, std::max(150.0f, banner) + 55},
        {"m_PanelPinTo: Bottom, m_UseBannerPadding: true", 150, 0, true, false, 150 + banner + 55},
        {"m_PanelPinTo: Bottom, m_UseBannerPadding: true", 0, 0, true, true, banner + 55},
        // Without padding, or at the top, a banner takes no room.
        {"m_PanelPinTo: Bottom", 0, 0, true, true, 55},
        {"m_PanelPinTo: Top, m_UseBannerPadding: true", 40, 90, true, true, 90 + 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            fmt::format("{} inset {}/{} banner {} covers {}", c.fields, c.insetBottom, c.insetTop, c.banner, c.covers));
        Screen::SetSafeInsets(0, c.insetBottom, 0, c.insetTop);
        ShowBanner(c.banner);
        // Set before the panel is built, so that its first layout already uses it.
        SafeAreaBasedResizer::BannerCoversBottomInset = c.covers;
        const Ref<SafeAreaBasedResizer> panel = Panel(c.fields);
        EXPECT_NEAR(panel->GetOffset(), c.offset, 0.01f);
        EXPECT_NEAR(RectOf(panel)->Height(), 100 + c.offset, 0.01f);
    }
    // The flag is static and TearDown does not touch it, so a leftover false would change later
    // tests.
    SafeAreaBasedResizer::BannerCoversBottomInset = true;
}

TEST_F(SafeAreaTest, ThePanelGrowsOrMovesAndFollowsTheBanner)
{
    // Scale 1.5 and 600 dpi: the gap is 82.5 px, 55 units.
    Screen::SetSize({1620, 2880});
    const Ref<SafeAreaBasedResizer> grows = Panel("m_PanelPinTo: Bottom");
    // 300 pixels at a scale of 1.5 are 200 units, and the gap is added to that new base height
    // rather than to the 100 from the scene.
    grows->SetPanelHeightFromPixels(300);
    EXPECT_NEAR(RectOf(grows)->Height(), 200 + 55, 0.01f);

    // Makes the manager with its banner off, so that the second panel starts from the gap alone.
    ShowBanner(false);
    const Ref<SafeAreaBasedResizer> moves =
        Panel("m_PanelPinTo: Bottom, m_OffsetPositionInsteadOfHeight: true, m_UseBannerPadding: true");
    const Ref<RectTransform> rect = RectOf(moves);
    EXPECT_NEAR(rect->AnchoredPosition().y, 55, 0.01f);
    EXPECT_NEAR(rect->Height(), 100, 0.01f);
    ShowBanner(true);
    // No frame passes in between: the panel has to follow within the call. The banner's height is
    // in pixels, hence the division by the scale.
    EXPECT_NEAR(rect->AnchoredPosition().y, 55 + AdManager::GetBannerHeight() / 1.5f, 0.01f);
    ShowBanner(false);
    EXPECT_NEAR(rect->AnchoredPosition().y, 55, 0.01f);

    // The console changes the shared gap and then refreshes every resizer.
    SafeAreaBasedResizer::GapDp = 0;
    // Writing the static gap notifies nobody, so the refresh has to come after it.
    SafeAreaBasedResizer::RefreshAll();
    EXPECT_NEAR(rect->AnchoredPosition().y, 0, 0.01f);
    EXPECT_NEAR(RectOf(grows)->Height(), 200, 0.01f);
    SafeAreaBasedResizer::GapDp = 22;

    // A dpi from the settings file: at 320 a point is 2 pixels, and the panels follow at once.
    Screen::SetDpi(320);
    EXPECT_NEAR(rect->AnchoredPosition().y, 22 * 2 / 1.5f, 0.01f);
    Screen::SetSafeInsets(0, 30, 0, 0);
    // The inset of 30 and the gap of 22 × 2 = 44 pixels make 74, or about 49.3 units on top of
    // 200.
    EXPECT_NEAR(RectOf(grows)->Height(), 200 + (30 + 44) / 1.5f, 0.01f);
}

TEST_F(SafeAreaTest, PoolSizingHidesSpareViewsAndMakesMissingOnes)
{
    const Ref<Transform> parent = InstantiateYaml("{name: Pool, rect: {}, Canvas: {}}")->GetTransform();
    const Ref<RectTransform> view = InstantiateYaml("{name: View, rect: {}}")->GetComponent<RectTransform>();
    std::vector<Ref<RectTransform>> views;
    FilterButtonController::ManageProperAmountOfPrefabInstances(parent, 5, views, view);
    ASSERT_EQ(views.size(), 5);

    // Shrinking keeps the vector at five and only switches off the views from index 3 on.
    FilterButtonController::ManageProperAmountOfPrefabInstances(parent, 3, views, view);
    ASSERT_EQ(views.size(), 5);
    EXPECT_TRUE(views[2]->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(views[3]->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(views[4]->GetSceneObject()->IsActiveSelf());

    // Growing again makes new ones but does not bring the hidden ones back.
    FilterButtonController::ManageProperAmountOfPrefabInstances(parent, 7, views, view);
    // The count goes by the vector's size, not by how many views show, so 7 - 5 = 2 new ones are
    // made.
    ASSERT_EQ(views.size(), 7);
    EXPECT_FALSE(views[4]->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(views[6]->GetTransform()->Parent(), parent);
}
