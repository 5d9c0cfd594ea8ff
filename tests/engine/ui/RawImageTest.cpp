/*
 * Checks two independent things: how a raw image cuts its mesh when its picture window crosses
 * picture edges, and how often a scroll view reports a drag. The first reads vertices straight
 * from the mesh, without looking at pixels; the second counts events from a simulated pointer.
 */
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/InterfaceTest.h"

using namespace Engine;

namespace {

using RawImages = InterfaceTest;

TEST_F(RawImages, AWindowAcrossPictureEdgesIsCutIntoPiecesOfOnePicture)
{
    Show("[{name: Water, rect: {size: [200, 100]}, RawImage: {sprite: icons/coin}}]");
    const Ref<RawImage> image = Get<RawImage>("Water");
    // The picture repeats at whole numbers, and every edge strictly inside the window adds a cut.
    // From -3.5 to -2.5 crosses -3 and from 7.2 to 8.2 crosses 8, giving 2 * 2 pieces. An edge
    // that merely touches the border, as in the first case, adds none.
    const std::pair<Rect, int> cases[] = {{{0, 0, 1, 1}, 1},
                                          {{0.5f, 0, 1, 1}, 2},
                                          {{0.25f, 0.25f, 1, 1}, 4},
                                          {{-3.5f, 7.2f, 1, 1}, 4},
                                          {{0, 0, 2, 1}, 2}};
    for (const auto& [uv, pieces] : cases) {
        image->SetUvRect(uv);
        const UIMesh& mesh = image->GetMesh();
        EXPECT_EQ(mesh.vertices.size(), std::size_t(4 * pieces)) << uv.x << " " << uv.y;
        // Each piece has its coordinates brought back into a single picture, and together the
        // pieces stay within the 200 units of the rectangle, 100 either side.
        for (const UIVertex& vertex : mesh.vertices) {
            EXPECT_GE(vertex.uv.x, -1e-5f);
            EXPECT_LE(vertex.uv.x, 1 + 1e-5f);
            EXPECT_GE(vertex.uv.y, -1e-5f);
            EXPECT_LE(vertex.uv.y, 1 + 1e-5f);
            EXPECT_GE(vertex.position.x, -100.01f);
            EXPECT_LE(vertex.position.x, 100.01f);
        }
    }
}

TEST_F(RawImages, ScrollViewsAnnounceTheBeginAndEndOfADrag)
{
    Show(R"(
  - name: View
    rect: {size: [600, 600]}
    Image: {}
    ScrollView: {content: Items}
    children: [{name: Items, rect: {anchor: top, size: [600, 2000]}}])");
    const Ref<ScrollView> view = Get<ScrollView>("View");
    int began = 0, ended = 0;
    view->OnDragBegan.Subscribe(Owner::Process(), [&](const PointerEvent&) { ++began; });
    view->OnDragEnded.Subscribe(Owner::Process(), [&](const PointerEvent&) { ++ended; });
    Drag(Get("View")->ScreenCenter(), Get("View")->ScreenCenter() + Vec2(0, 150));
    Step();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    // The handlers refer to local counters but belong to the process, which outlives this test, so
    // they must be removed before it returns.
    view->OnDragBegan.UnsubscribeAll(Owner::Process());
    view->OnDragEnded.UnsubscribeAll(Owner::Process());
}

} // namespace
