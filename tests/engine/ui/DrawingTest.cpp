/*
 * Draws one object at a time, captures the window and compares the colours at a few chosen points.
 * Paint splices an object's YAML keys into a small scene, and Read turns the captured pixels into
 * digits; Read also serves alone, to look again after a test has changed something or let time
 * pass. Many points lie just inside or just outside an expected edge, so a shift of a few units
 * changes the string.
 */
#include "engine/content/Content.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/InterfaceTest.h"

using namespace Engine;

namespace {

class UIDrawing : public InterfaceTest {
protected:
    UIDrawing()
    {
        Content::AddFile("test/flag.svg", R"(<svg viewBox="0 0 40 40" data-border="10">
            <rect width="40" height="40" fill="#00f"/><rect width="40" height="10" fill="#f00"/></svg>)");
        Content::AddFile("test/disc.svg", R"(<svg stroke-width="3" width="8" height="8" viewBox="0 0 2 2">
            <circle cx="1" cy="1" r="1" fill="#fff"/></svg>)");
    }

    /// Shows one object of 400x400 units on black, and reads colours at canvas units from its middle.
    std::string Paint(std::string_view keys, std::initializer_list<Vec2> points)
    {
        // The black Image lies under Box, so an uncovered point reads 000. The keys land inside
        // Box's own map and may hold several entries, children included.
        Show(fmt::format("[{{Image: {{color: '000000'}}}}, {{name: Box, rect: {{size: 400}}, {}}}]", keys));
        return Read(points);
    }

    /// Three digits a point, each channel as 0, 1 (about half) or 2.
    static std::string Read(std::initializer_list<Vec2> points)
    {
        const Snapshot picture = Window::Capture();
        std::vector<std::string> colors;
        for (const Vec2& point : points) {
            // Canvas units are twice the pixels and y counts upwards: {0, 196} reads pixel (270,
            // 578).
            const Color color = picture.At(270 + static_cast<int>(point.x / 2), 480 + static_cast<int>(point.y / 2));
            // Rounding puts the limits at a quarter and three quarters: 0.2 gives 0, 0.5 gives 1,
            // 0.8 gives 2.
            colors.push_back(fmt::format("{:.0f}{:.0f}{:.0f}", color.r * 2, color.g * 2, color.b * 2));
        }
        return fmt::format("{}", fmt::join(colors, " "));
    }
};

TEST_F(UIDrawing, ImagesAreSlicedTiledAndFilled)
{
    // The box reaches 200 units from its middle. Sliced, the flag keeps its red border 10 units
    // thick; simple, the strip stretches to 100; tiled, the picture repeats every 40, so the
    // second strip covers 160 to 150.
    EXPECT_EQ(Paint("Image: {sprite: test/flag}", {{0, 196}, {0, 180}, {0, 204}}), "200 002 000");
    EXPECT_EQ(Paint("Image: {sprite: test/flag, type: simple}", {{0, 110}, {0, 90}}), "200 002");
    EXPECT_EQ(Paint("Image: {sprite: test/flag, type: tiled}", {{0, 154}, {0, 140}}), "200 002");
    EXPECT_EQ(Paint("Image: {fill: right, fillAmount: 0.25}", {{110, 0}, {90, 0}}), "222 000");
    // Round fills start at the top: 0.7 is 252 degrees, which takes in the points at 45 and 225
    // but not the one at 315.
    EXPECT_EQ(Paint("Image: {fill: clockwise, fillAmount: 0.7}", {{50, 50}, {-50, -50}, {-50, 50}}), "222 222 000");
    EXPECT_EQ(Paint("Image: {fill: counterClockwise, fillAmount: 0.2}", {{50, 50}, {-50, 50}}), "000 222");
}

TEST_F(UIDrawing, SmallSpriteIsSharpWhenDrawnLarge)
{
    // The disc's radius is 200 here, and the points lie about 195 and 204 from its middle.
    EXPECT_EQ(Paint("Image: {sprite: test/disc}", {{138, 138}, {144, 144}}), "222 000");
    const Ref<Sprite> disc = Get<Image>("Box")->GetSprite();
    EXPECT_EQ(disc->Size(), Vec2(8));
    EXPECT_EQ(disc->GetTexture(26), disc->GetTexture(30));
}

TEST_F(UIDrawing, GroupsFadeAndMasksCut)
{
    EXPECT_EQ(Paint("CanvasGroup: {alpha: 0.5}, children: [{Image: {}}]", {{0, 0}}), "111");
    // The turned child covers both points, so the mask alone makes the second one black.
    EXPECT_EQ(
        Paint("RectMask: {}, children: [{rect: {size: 900}, rotation: [0, 0, 30], Image: {}}]", {{190, 190}, {210, 0}}),
        "222 000");
    // The child covers only the left half. The last point is inside the disc, so it would be white
    // if the mask's own graphic were shown.
    EXPECT_EQ(Paint("Image: {sprite: test/disc}, Mask: {showGraphic: false}, "
                    "children: [{rect: {anchor: left, size: [200, 900]}, Image: {color: FF0000}}]",
                    {{-100, 100}, {-180, 180}, {100, 0}}),
              "200 000 000");
}

TEST_F(UIDrawing, EffectsChangeThePicture)
{
    EXPECT_EQ(Paint("Image: {}, GradientEffect: {from: FF0000, to: 0000FF}", {{0, 190}, {0, 0}, {0, -190}}),
              "200 101 002");
    EXPECT_EQ(Paint("Image: {sprite: test/flag}, GlowEffect: {color: 00FF00, radius: 0, offset: [40, 0]}",
                    {{0, 0}, {220, 0}}),
              "002 020");
    EXPECT_EQ(Paint("Image: {color: 00FF00}, ColorEffect: {saturation: 0}", {{0, 0}}), "111");

    EXPECT_EQ(Paint("Image: {color: 0000FF}, ShineEffect: {duration: 1, brightness: 1}", {{0, 0}}), "002");
    Get<ShineEffect>("Box")->Play();
    Advance(0.5);
    EXPECT_EQ(Read({{0, 0}, {180, 0}}), "222 002");
    Advance(0.6);
    EXPECT_FALSE(Get<ShineEffect>("Box")->IsPlaying());
}

TEST_F(UIDrawing, OverlaysCoverCameraCanvasesWhichCoverTheWorld)
{
    InstantiateYaml(R"(
children:
  - {name: Eye, position: [0, 0, -10], Camera: {background: "000000"}}
  - {Canvas: {order: -5}, children: [{rect: {size: 50}, Image: {color: FF0000}}]}
  - {Canvas: {mode: camera, camera: $Eye}, children: [{rect: {size: 100, at: [20, 0]}, Image: {color: 00FF00}}]}
  - {Canvas: {mode: world, order: 9}, rect: {size: 200}, position: [0, 0.5, 0], scale: 0.01, Image: {color: 0000FF}})");
    Step();
    // The world canvas is 2 units high and sits half a unit up, so it is seen at 300 above the
    // middle but not at 200 below.
    EXPECT_EQ(Read({{0, 0}, {60, 0}, {-60, 0}, {0, 300}, {0, -200}}), "200 020 002 002 000");
}

TEST_F(UIDrawing, MaterialOpensARoundHole)
{
    EXPECT_EQ(Paint("Image: {material: {shader: interface, properties: {_Radius: 0, _RadiusMax: 100}}}", {{0, 0}}),
              "222");
    Get<Image>("Box")->GetMaterial()->Properties.SetFloat("_Radius", 0.5f);
    // The points lie 90 and 127 from the middle; a square hole reaching the first would take the
    // second too.
    EXPECT_EQ(Read({{0, 90}, {90, 90}}), "000 222");
}

} // namespace
