/*
 * Builds small interfaces from YAML, lets the engine step, and compares where the rectangles end
 * up. The tests go from the anchors of a single rectangle, through canvases and parts that adapt
 * to the window's shape, to layout groups, signs in the world and canvas lookup. Areas are in
 * canvas units from the bottom left, while ScreenRect, Position and Screen::SetSize use pixels,
 * two units to a pixel at the starting size. After a change the layout is stale until a Step or an
 * explicit rebuild, so the order of changes, steps and checks matters.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/InterfaceTest.h"

using namespace Engine;
using UILayout = InterfaceTest;

TEST_F(UILayout, ShorthandPlacesRectangles)
{
    // With a size and no anchor a rectangle is centred: (1080 - 200) / 2 = 440. A margin list runs
    // left, top, right, bottom, so the fifth case is 1080 - 10 - 30 = 1040 wide. A lone anchorMin
    // serves as anchorMax too: a quarter of 1080 is 270, less half of 100 gives 220. A pivot of
    // 0.5 on the top edge lets half the box stick out above the screen.
    const std::pair<const char*, Area> cases[] = {
        {"{}", {0, 0, 1080, 1920}},
        {"{size: [200, 80]}", {440, 920, 200, 80}},
        {"{anchor: topLeft, at: [32, -32], size: [200, 80]}", {32, 1808, 200, 80}},
        {"{anchor: bottomRight, margin: 32, size: 100}", {948, 32, 100, 100}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 1040, 1860}},
        {"{anchor: fillTop, height: 100, margin: {left: 80, top: 20}}", {80, 1800, 1000, 100}},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.25]}", {540, 0, 540, 480}},
        {"{anchorMin: [0.25, 0.5], size: 100}", {220, 910, 100, 100}},
        {"{anchor: top, pivot: 0.5, size: 100}", {490, 1870, 100, 100}},
    };
    for (const auto& [rect, area] : cases) {
        Show(fmt::format("[{{name: Box, rect: {}}}]", rect));
        EXPECT_EQ(AreaOf("Box"), area) << rect;
    }
}

TEST_F(UILayout, CanvasGrowsWithTheScreenButNeverShrinksBelowItsReference)
{
    Show("[{name: Corner, rect: {anchor: topRight, size: 100}}]");
    // The smaller of the two ratios to the 1080x1920 reference sets the scale. For 960x960 that is
    // 960 / 1920 = 0.5 rather than 960 / 1080, which leaves 1920x1920 units; the longer side gains
    // room and nothing is cut off.
    for (const auto& [pixels, units] : {std::pair(Vec2i(540, 1260), Vec2(1080, 2520)), {{960, 960}, {1920, 1920}}}) {
        Screen::SetSize(pixels);
        Step();
        EXPECT_EQ(RectOf(root)->Size(), units);
        EXPECT_EQ(Get("Corner")->ScreenRect().Max(), Vec2(pixels));
    }
    // A canvas that names its own reference scales from that instead.
    root->GetComponent<Canvas>()->ReferenceResolution = {1280, 720};
    // Both ratios are now 1.5, so the canvas has exactly its reference size.
    Screen::SetSize({1920, 1080});
    Step();
    EXPECT_EQ(RectOf(root)->Size(), Vec2(1280, 720));
}

TEST_F(UILayout, AWideZoomGrowsOnlyInWindowsWiderThanAPhone)
{
    Show("[{name: Part, WideZoom: {}, children: [{name: Corner, rect: {anchor: topRight, size: 100}}]}]");
    // 1200x600 lays the canvas out on 3840x1920 units; the part counts 1280 of their height.
    const std::tuple<Vec2i, float, Vec2> cases[] = {
        {{540, 960}, 1, {1080, 1920}}, {{540, 1260}, 1, {1080, 2520}}, {{1200, 600}, 1.5f, {2560, 1280}}};
    for (const auto& [pixels, zoom, units] : cases) {
        Screen::SetSize(pixels);
        Step(2);
        EXPECT_NEAR(Get("Part")->GetTransform()->LocalScale().x, zoom, 1e-4f) << pixels.x << "x" << pixels.y;
        EXPECT_NEAR(Get("Part")->Size().x, units.x, 0.5f) << pixels.x << "x" << pixels.y;
        EXPECT_NEAR(Get("Part")->Size().y, units.y, 0.5f) << pixels.x << "x" << pixels.y;
        // Whatever the zoom, the part still reaches the screen's corner.
        EXPECT_NEAR(Get("Corner")->ScreenRect().XMax(), pixels.x, 0.5f);
        EXPECT_NEAR(Get("Corner")->ScreenRect().YMax(), pixels.y, 0.5f);
    }
}

TEST_F(UILayout, ACanvasWithAWideHeightGrowsOnlyInWindowsWiderThanAPhone)
{
    Show("[{name: Corner, rect: {anchor: topRight, size: 100}}]");
    // At 1200x600 a unit becomes 600 / 1500 = 0.4 pixels, and the width follows as 1200 / 0.4 =
    // 3000. The two narrower windows keep the plain result.
    root->GetComponent<Canvas>()->WideMinHeight = 1500;
    // 1200x600 would lay the canvas out on 3840x1920 units; it counts 1500 of their height, and grows by 1.28.
    const std::pair<Vec2i, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{1200, 600}, {3000, 1500}}};
    for (const auto& [pixels, units] : cases) {
        Screen::SetSize(pixels);
        Step();
        EXPECT_NEAR(RectOf(root)->Size().x, units.x, 0.5f) << pixels.x << "x" << pixels.y;
        EXPECT_NEAR(RectOf(root)->Size().y, units.y, 0.5f) << pixels.x << "x" << pixels.y;
        EXPECT_NEAR(Get("Corner")->ScreenRect().XMax(), pixels.x, 0.5f);
    }
}

TEST_F(UILayout, ALabelOfTheWorldGrowsWithTheHudOnlyInAWideWindow)
{
    Show("[{name: Sign, rect: {}, scale: 0.01, WideScale: {}}]");
    // The factor of 1.5 applies to the sign's own scale of 0.01. The last case goes back to a
    // narrow window, where the scale must return to 0.01 and not stay enlarged.
    const std::pair<Vec2i, float> cases[] = {{{540, 960}, 0.01f}, {{1200, 600}, 0.015f}, {{540, 1260}, 0.01f}};
    for (const auto& [pixels, scale] : cases) {
        Screen::SetSize(pixels);
        Step(2);
        EXPECT_NEAR(Get("Sign")->GetTransform()->LocalScale().x, scale, 1e-6f) << pixels.x << "x" << pixels.y;
    }
}

TEST_F(UILayout, AWideShiftMovesOnlyInWindowsWiderThanAPhone)
{
    Show("[{name: Part, WideZoom: {}, children: [{name: Dials, rect: {anchor: bottomLeft, at: [24, 380], size: 100}, "
         "WideShift: {Offset: [160, 0]}}]}]");
    // The wide window comes twice with a narrow one between. The shift must be counted from the
    // original place each time: 24 + 160 = 184 again, not 344.
    const std::pair<Vec2i, Vec2> cases[] = {
        {{540, 960}, {24, 380}}, {{1200, 600}, {184, 380}}, {{540, 1260}, {24, 380}}, {{1200, 600}, {184, 380}}};
    for (const auto& [pixels, at] : cases) {
        Screen::SetSize(pixels);
        Step(2);
        EXPECT_EQ(Get("Dials")->AnchoredPosition(), at) << pixels.x << "x" << pixels.y;
    }
}

TEST_F(UILayout, AShrinkToFitPanelShrinksOnlyWhereItsParentIsTooShort)
{
    Show("[{name: Zoomed, WideZoom: {MinHeight: 1500}, children: [{name: Panel, rect: {at: [0, -30], size: [1000, "
         "1660]}, "
         "ShrinkToFit: {Top: 110, Bottom: 20}}]}]");
    // 1500 units high: above its centre, 30 below the middle, the panel has 750 - 110 + 30 of its 830 units.
    const std::pair<Vec2i, float> cases[] = {{{540, 960}, 1}, {{540, 1260}, 1}, {{1200, 600}, 670.0f / 830}};
    for (const auto& [pixels, scale] : cases) {
        Screen::SetSize(pixels);
        Step(2);
        EXPECT_NEAR(Get("Panel")->GetTransform()->LocalScale().y, scale, 1e-4f) << pixels.x << "x" << pixels.y;
    }
    // The loop ends on the 1200x600 window, so these bounds belong to that case.
    const Rect panel = Get("Panel")->ScreenRect(), screen(0, 0, 1200, 600);
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.YMax(), screen.YMax());
}

TEST_F(UILayout, PositionsStayInStepThroughMovesClonesAndNewParents)
{
    Show("[{name: Box, rect: {anchor: topLeft, size: 100}}, {name: Other, rect: {anchor: bottom, size: 300}}]");
    const Ref<RectTransform> box = Get("Box");
    // Pixel (50, 900) is (100, 1800) in units, which is 100 right of and 120 below the top left
    // corner at (0, 1920). Resizing leaves the pivot, and with it this offset, where it was.
    box->SetPosition({50, 900, 0});
    box->SetSizeDelta({60, 40});
    EXPECT_EQ(box->AnchoredPosition(), Vec2(100, -120));
    EXPECT_EQ(Instantiate(box, box->Parent())->ScreenRect(), box->ScreenRect());

    // By default a new parent leaves the rectangle where it stands on the screen and changes its
    // offset instead.
    box->SetParent(Get("Other"));
    EXPECT_EQ(box->Position(), Vec3(50, 900, 0));
    box->SetAnchoredPosition({0, 0});
    // Keep::LocalPose does the reverse: the offset of zero stays and is now counted from the
    // root's top left corner, which is at a height of 960 pixels.
    box->SetParent(root->GetTransform(), Keep::LocalPose);
    EXPECT_EQ(box->Position(), Vec3(0, 960, 0));
}

TEST_F(UILayout, LinesAlignShareAndSkip)
{
    Show(R"(
- name: Row
  rect: {anchor: bottomLeft, size: [600, 200]}
  HorizontalLayout: {padding: 10, spacing: 20, align: center, controlWidth: true}
  children:
    - {name: A, rect: {size: [100, 50]}}
    - {name: Off, active: false}
    - {name: Free, rect: {size: 10}, LayoutElement: {ignore: true}}
    - {name: B, rect: {size: [40, 80]}, LayoutElement: {flexibleWidth: 1}})");
    // A starts after the padding at 10, and B at 10 + 100 + 20 = 130. B is flexible and takes what
    // is left up to the right padding, 590 - 130 = 460. The inactive child uses up neither width
    // nor spacing, and Free stays centred on its own anchors.
    EXPECT_EQ(AreaOf("A"), (Area{10, 75, 100, 50}));
    EXPECT_EQ(AreaOf("B"), (Area{130, 60, 460, 80}));
    EXPECT_EQ(AreaOf("Free"), (Area{295, 95, 10, 10}));

    Get<LayoutElement>("B")->SetFlexible(Axis::Horizontal, 0);
    Step();
    // B falls back to its 40 units, so the line is 100 + 20 + 40 = 160 wide and is centred as a
    // whole: (600 - 160) / 2 = 220.
    EXPECT_EQ(AreaOf("A"), (Area{220, 75, 100, 50}));
}

TEST_F(UILayout, NestedFittersSettleInOneRebuild)
{
    Show(R"(
- name: List
  rect: {anchor: topLeft, width: 320}
  VerticalLayout: {spacing: 10, controlWidth: true, expandWidth: true}
  SizeFitter: {height: true}
  children:
    - name: Grid
      GridLayout: {cellSize: 100, spacing: 10}
      SizeFitter: {height: true}
      children: [{name: "Cell {i}", repeat: 3}]
    - {name: Footer, rect: {height: 50}})");
    // Three cells and two gaps fill the width of 320 exactly, so the grid is one row high: 100 +
    // 10 + 50 = 160.
    EXPECT_EQ(Get("List")->Height(), 160);

    SceneObject::Create<RectTransform>("Extra", Get("Grid"));
    // Adding a child does not resize anything at once; the old height stands until the rebuild.
    EXPECT_EQ(Get("List")->Height(), 160);
    // The fourth cell opens a second row and the grid grows to 210. The list has to place the
    // footer by that new height within the same call: 1920 - 210 - 10 - 50 = 1650.
    Layout::RebuildNow(Get("List"));
    EXPECT_EQ(AreaOf("Extra"), (Area{0, 1710, 100, 100}));
    EXPECT_EQ(AreaOf("Footer"), (Area{0, 1650, 320, 50}));

    Destroy(Get("Extra")->GetSceneObject());
    Step();
    EXPECT_EQ(Get("List")->Height(), 160);
}

TEST_F(UILayout, HoneycombRowsSitInTheGaps)
{
    Show(R"(
- rect: {anchor: bottomLeft, size: 300}
  HexLayout: {cellSize: 100, spacing: [0, -20], columns: 2}
  children: [{name: A}, {name: B}, {name: C}, {name: D}])");
    // Rows are 100 - 20 = 80 apart. The second row is moved in by half a cell and holds one cell
    // fewer than the two columns, so D already starts the third row, at 300 - 160 - 100 = 40.
    EXPECT_EQ(AreaOf("C"), (Area{50, 120, 100, 100}));
    EXPECT_EQ(AreaOf("D"), (Area{0, 40, 100, 100}));
}

TEST_F(UILayout, DisabledLayoutLeavesItsChildrenWhereTheyAre)
{
    Show("[{name: List, VerticalLayout: {}, children: [{name: A, rect: {size: 100}}, {name: B, rect: {size: 100}}]}]");
    const Area placed = AreaOf("B");
    Get<VerticalLayout>("List")->SetEnabled(false);
    // Hiding A would normally pull B up. With the layout disabled, neither the direct rebuild nor
    // the step may move it.
    Get("A")->SetObjectActive(false);
    Layout::RebuildNow(Get("List"));
    Step();
    EXPECT_EQ(AreaOf("B"), placed);

    Get<VerticalLayout>("List")->SetEnabled(true);
    // Enabling the layout is enough to have it run again, and B takes the first place: 1920 - 100
    // = 1820.
    Step();
    EXPECT_EQ(AreaOf("B"), (Area{0, 1820, 100, 100}));
}

TEST_F(UILayout, StillScreenDoesNoLayoutOrMeshWork)
{
    Show(R"(
- Image: {}
  ScrollView: {content: List}
  children:
    - name: List
      rect: {anchor: fillTop}
      VerticalLayout: {controlWidth: true, expandWidth: true}
      SizeFitter: {height: true}
      children: [{name: Row, repeat: 30, Image: {}, Button: {}, rect: {height: 100}}])");
    // One more step lets the work of the first showing finish before the counters are read. They
    // are running totals, so only their differences mean anything.
    Step();
    const int rebuilds = Layout::RebuildCount(), fills = Graphic::FillCount();
    Step(5);
    // Scrolling moves the list as a whole, which needs neither a new layout nor new meshes for its
    // thirty rows.
    Scroll({270, 480}, -1);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);
    EXPECT_EQ(Graphic::FillCount(), fills);

    Get<Image>("Row")->SetColor(Color::Red);
    Step();
    // Only the recoloured row is filled again.
    EXPECT_EQ(Graphic::FillCount(), fills + 1);
}

TEST_F(UILayout, ABubbleAtTheEdgeSlidesOnScreenAndItsTailKeepsPointing)
{
    // A sign in the world, off to the right of the view; the screen is 540 wide.
    root = InstantiateYaml(R"(
children:
  - {name: Eye, position: [0, 8, -8], rotation: [45, 0, 0], Camera: {}}
  - name: Sign
    position: [1.8, 0, 2]
    scale: 0.01
    rect: {size: 0}
    Canvas: {mode: world}
    children:
      - name: Bubble
        rect: {size: [300, 120]}
        Image: {}
        StayOnScreen: {margin: 0.05, pointer: Tail}
        children: [{name: Tail, rect: {anchor: bottom, size: [40, 40]}, Image: {}}])");
    // Read before the first step, while the bubble is still in its unshifted place. This is the
    // point the tail has to keep aiming at.
    const Vec2 speaker = Get("Tail")->ScreenCenter();
    ASSERT_GT(Get("Bubble")->ScreenRect().XMax(), Screen::Width()) << "the case needs a bubble that pokes out";
    Step(2);
    const Rect bubble = Get("Bubble")->ScreenRect();
    // A margin of 0.05 puts the right edge at 540 * 0.95 = 513 pixels.
    EXPECT_NEAR(bubble.XMax(), Screen::Width() * 0.95f, 1);
    EXPECT_NEAR(Get("Tail")->ScreenCenter().x, speaker.x, 1);

    // Back in the middle, it returns home.
    root->GetTransform()->FindDescendant("Sign")->SetPosition({0, 0, 2});
    Step(2);
    // The tail is anchored to the middle of the bubble's bottom edge, so equal centres mean that
    // the tail's own shift is gone as well as the bubble's.
    EXPECT_NEAR(Get("Bubble")->ScreenCenter().x, Get("Tail")->ScreenCenter().x, 1);
    EXPECT_NEAR(Get("Bubble")->ScreenCenter().x, Screen::Width() / 2.0f, 2);
}

TEST_F(UILayout, AScreenRectHoldsTheCornersOfItsRectangleOnTheScreenOnEveryKindOfCanvas)
{
    // A turned and scaled sign seen by a camera, an overlay, and a rectangle with no canvas above it.
    const char* const cases[] = {
        R"(children:
  - {name: Eye, position: [0, 8, -8], rotation: [45, 0, 0], Camera: {}}
  - {name: Sign, position: [1, 0, 2], rotation: [0, 30, 10], scale: 0.01, rect: {size: 0}, Canvas: {mode: world},
     children: [{name: Box, rect: {size: [300, 120], pivot: [0.2, 0.7]}}]})",
        "{rect: {}, Canvas: {}, children: [{name: Box, rect: {anchor: topLeft, at: [32, -32], size: [200, 80]}}]}",
        "{children: [{name: Box, rect: {size: [200, 80]}, position: [5, 6, 0]}]}",
    };
    for (const char* yaml : cases) {
        root = InstantiateYaml(yaml);
        const Ref<RectTransform> box = Get("Box");
        Vec2 min(Math::Infinity), max(-Math::Infinity);
        // Each corner is a fraction of the size added to the rectangle's minimum, which takes the
        // pivot into account. On the turned sign any of the four may be the outermost, so all of
        // them widen the bounds.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            min = glm::min(min, box->LocalToScreen(box->GetRect().Min() + box->Size() * corner));
            max = glm::max(max, box->LocalToScreen(box->GetRect().Min() + box->Size() * corner));
        }
        EXPECT_EQ(box->ScreenRect(), Rect::FromMinMax(min, max)) << yaml;
        // The step lets the destruction take effect, so the next case does not share the scene
        // with this camera or canvas.
        Destroy(root);
        Step();
    }
}

TEST_F(UILayout, ARectangleFindsItsNearestCanvasAfterTheHierarchyChanges)
{
    Show("[{name: Panel, rect: {}, children: [{name: Row, rect: {}, children: [{name: Word, rect: {}}]}]},"
         " {name: Other, rect: {}, Canvas: {}}]");
    const Ref<RectTransform> word = Get("Word");
    const Ref<Canvas> outer = root->GetComponent<Canvas>();
    const Ref<Canvas> other = Get("Other")->GetComponent<Canvas>();
    EXPECT_EQ(word->GetCanvas(), outer);

    // A canvas added between them, then taken away again.
    const Ref<Canvas> inner = Get("Panel")->GetSceneObject()->AddComponent<Canvas>();
    // The nearest canvas above counts, and the answer has to be right immediately, without a step,
    // although the word has already been asked once. After the removal the check waits for the
    // step that completes it.
    EXPECT_EQ(word->GetCanvas(), inner);
    Destroy(inner);
    Step();
    EXPECT_EQ(word->GetCanvas(), outer);

    // A row that moves under another canvas takes its words along.
    Get("Row")->SetParent(Get("Other"));
    EXPECT_EQ(word->GetCanvas(), other);
    Get("Row")->SetParent(Get("Panel"));
    EXPECT_EQ(word->GetCanvas(), outer);
}
