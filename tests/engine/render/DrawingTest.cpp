/*
 * Draws small scenes and reads pixels back to check shaders, culling, shadows, textures and the
 * immediate overlay. The fixture's camera looks straight down on a 100 by 100 screen, AddTile
 * places a plane built from YAML, and At captures a new frame and returns the colour at a world
 * position. Since At draws afresh, a change to a renderer, a material or the static Rendering
 * settings shows in the next At, and LastFrame then describes that capture.
 */
#include "engine/Engine.h"
#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

// Compares red, green and blue with a small tolerance, as drawing and rounding shift colours
// slightly; alpha is ignored.
MATCHER_P(Shows, expected, "shows " + expected.ToHex())
{
    *result_listener << "which is " << arg.ToHex();
    return Math::Distance(arg.ToVec3(), expected.ToVec3()) < 0.03f;
}

/// A camera that looks straight down at 10 by 10 units, on black.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { Screen::SetSize({100, 100}); }

    // The keys are pasted in front of a comma, so they must not be empty; a tile that needs none
    // passes a name. The values may be empty, since they stand alone in their braces.
    Ref<MeshRenderer> AddTile(std::string_view keys, std::string_view values, std::string_view shader = "Unlit")
    {
        return InstantiateYaml(fmt::format("{{{}, MeshRenderer: {{mesh: Plane, material: {{shader: {}, properties: "
                                           "{{{}}}}}}}}}",
                                           keys, shader, values))
            ->GetComponent<MeshRenderer>();
    }
    static Color At(float x, float z)
    {
        // Ten pixels make a unit and the centre is at 50, so (3, -3) reads pixel (80, 20).
        return Window::Capture().At(static_cast<int>(50 + x * 10), static_cast<int>(50 + z * 10));
    }

    Ref<Camera> m_Camera = InstantiateYaml("{position: [0, 20, 0], rotation: [90, 0, 0], "
                                           "Camera: {orthographic: true, background: '000000'}}")
                               ->GetComponent<Camera>();
};

TEST_F(DrawingTest, XIsRightAndMirroredThingsKeepTheirFaces)
{
    AddTile("position: [3, 0, 3]", "_Color: FF0000");
    // A negative scale reverses the winding of the triangles. Unless the renderer allows for that,
    // the face would be culled as a back face.
    AddTile("position: [-3, 0, 3], scale: [-1, 1, 1]", "_Color: 00FF00");
    // Turned over, this tile shows the camera its back, which is culled and leaves the black
    // background.
    AddTile("position: [3, 0, -3], rotation: [180, 0, 0]", "_Color: 0000FF");
    for (const QualityLevel quality : EnumValues<QualityLevel>()) {
        for (const float scale : {0.5f, 1.0f}) {
            Rendering::Quality = quality;
            Rendering::RenderScale = scale;
            EXPECT_THAT(At(3, 3), Shows(Color::Red));
            EXPECT_THAT(At(-3, 3), Shows(Color::Green));
            EXPECT_THAT(At(3, -3), Shows(Color::Black));
        }
    }
}

TEST_F(DrawingTest, OverridesChangeOneRendererOnly)
{
    const Ref<MeshRenderer> tile = AddTile("position: [3, 0, 0]", "_Color: FF0000");
    // The copy shares the tile's material, so it reveals whether a change meant for one renderer
    // leaks to the other.
    Instantiate(tile, {-3, 0, 0});
    // On red, blue emission adds up to magenta, a fade of one half over black leaves half the red,
    // and an almost complete dissolve leaves nothing.
    const std::tuple<const char*, Vec4, Color> cases[] = {{"_EmissionColor", {0, 0, 1, 1}, Color::Magenta},
                                                          {"_Fade", Vec4(0.5f), {0.5f, 0, 0}},
                                                          {"_DissolveAmount", Vec4(0.999f), Color::Black}};
    for (const auto& [name, value, expected] : cases) {
        tile->Overrides.Clear();
        tile->Overrides.SetVector(name, value);
        EXPECT_THAT(At(3, 0), Shows(expected)) << name;
        EXPECT_THAT(At(-3, 0), Shows(Color::Red)) << name;
    }

    tile->Overrides.Clear();
    // OwnMaterial gives this renderer a material apart from the shared one, so the copy stays red.
    tile->OwnMaterial()->Properties.SetColor("_Color", Color::Green);
    EXPECT_THAT(At(3, 0), Shows(Color::Green));
    EXPECT_THAT(At(-3, 0), Shows(Color::Red));
}

TEST_F(DrawingTest, LeavesOutWhatIsMaskedDisabledOrOutOfView)
{
    AddTile("name: Masked", "")->GetSceneObject()->SetLayer(5);
    m_Camera->CullingMask = ~LayerMask::Only(5);
    AddTile("name: Disabled", "")->SetEnabled(false);
    // The view reaches 5 units from the centre and the tile is 1 wide, so at 9 it lies wholly
    // outside and should not be counted as drawn.
    const Ref<MeshRenderer> far = AddTile("position: [9, 0, 0]", "");
    EXPECT_THAT(At(0, 0), Shows(Color::Black));
    EXPECT_EQ(Rendering::LastFrame.renderers, 0);

    far->GetTransform()->SetPosition({});
    EXPECT_THAT(At(0, 0), Shows(Color::White));
}

TEST_F(DrawingTest, AMeshThatIsOnlyDrawnLetsGoOfItsTrianglesAndStillShows)
{
    const Ref<MeshRenderer> tile = AddTile("name: Tile", "_Color: FF0000");
    const MeshData plane = Mesh::Of(Primitive::Plane).Data();
    tile->SetMesh(Mesh::DrawnOnly(plane));
    EXPECT_EQ(tile->GetMesh().Data().TriangleCount(), 2);
    // The first frame may still use the triangles kept in memory; the second shows that drawing
    // goes on without them.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT(At(0, 0), Shows(Color::Red)) << "frame " << frame;
        EXPECT_EQ(Rendering::LastFrame.triangles, 2);
    }
    EXPECT_TRUE(tile->GetMesh().Data().vertices.empty());
    // The count and the bounds have to survive the release of the vertices, as culling and
    // statistics still need them.
    EXPECT_EQ(tile->GetMesh().TriangleCount(), 2);
    EXPECT_EQ(tile->WorldBounds().Size().x, 1);
}

TEST_F(DrawingTest, ShadowsFollowTheQualityAndComeFromBeyondTheView)
{
    Rendering::Light.sunAngles = {45, 90, 0};
    AddTile("scale: 20", "_Color: '808080', _Pattern: 0", "Ground");
    // The sun shines down at 45 degrees towards +x, so a sphere 7 up at x -7 casts its shadow on
    // the centre. The sphere spans x -8 to -6, beyond the view's edge at -5, so culling by the
    // view alone would lose the shadow.
    InstantiateYaml("{position: [-7, 7, 0], scale: 2, MeshRenderer: {mesh: Sphere}}");
    EXPECT_LT(At(0, 0).g, At(0, 3).g * 0.85f);
    Rendering::Quality = QualityLevel::Low;
    EXPECT_THAT(At(0, 0), Shows(At(0, 3)));
}

TEST_F(DrawingTest, ShowsTexturesThatChangeOrThatACameraFills)
{
    const std::uint8_t red[] = {255, 0, 0, 255}, blue[] = {0, 0, 255, 255};
    const Ref<Texture> texture = Texture::Create({1, 1}, PixelFormat::Rgba, red);
    const Ref<MeshRenderer> tile = AddTile("scale: 4", "");
    tile->Overrides.SetTexture("_MainTex", texture);
    EXPECT_THAT(At(0, 0), Shows(Color::Red));
    // Changes the pixels in place, without setting the override again, so the renderer must pick
    // up the new contents by itself.
    texture->Write({}, {1, 1}, blue);
    EXPECT_THAT(At(0, 0), Shows(Color::Blue));

    const Ref<Camera> second = Instantiate(m_Camera, {100, 20, 0}, Math::Euler(90, 0, 0));
    second->TargetTexture = RenderTexture::Create({32, 32});
    AddTile("position: [100, 0, 3], scale: 4", "_Color: 00FF00");
    tile->Overrides.SetTexture("_MainTex", second->TargetTexture);
    // The tile spans z -2 to 2, so 1.2 lies at 0.8 of the texture, which is z 3 in the second
    // camera's view, on the green tile. At -1.2 it is z -3, where nothing stands. A picture stored
    // upside down would swap the two.
    EXPECT_THAT(At(0, 1.2f), Shows(Color::Green));
    EXPECT_THAT(At(0, -1.2f), Shows(Color::Black));
    EXPECT_EQ(Camera::Main(), m_Camera);
}

TEST_F(DrawingTest, EveryShaderCompilesWithEveryFeature)
{
    const float distance = -5;
    Rendering::Globals.SetFloat("_UseCachedGlobalSourceDistance", 1);
    Rendering::Globals.SetTexture("_CachedGlobalSourceDistanceTex",
                                  Texture::Create({1, 1}, PixelFormat::Float, &distance));
    for (const ShaderKind kind : EnumValues<ShaderKind>()) {
        const Ref<MeshRenderer> tile = AddTile("scale: 9", "_DissolveAmount: 0.01, _OutlineEnabled: 1", EnumName(kind));
        tile->Overrides.SetTexture("_MainTex", Texture::White());
        // A shader that draws nothing leaves the black background, whose green is 0.
        EXPECT_GT(At(0, -2).g, 0.2f) << EnumName(kind);
        // Tiles of later shaders lie at the same height, so this one must be gone before the next
        // is judged.
        tile->SetEnabled(false);
    }
}

TEST_F(DrawingTest, WaterShowsWhatLiesBelowUnlessItsSeeThroughIsOff)
{
    AddTile("position: [0, -1, 0], scale: 9", "_Color: FF0000");
    // The foam is switched off so that it cannot cover the spot where the colour is read.
    const Ref<Material> water =
        InstantiateYaml("{scale: 9, MeshRenderer: {mesh: Plane, material: {shader: Water, keywords: "
                        "[-_INTERSECTION_FOAM, -_SURFACE_FOAM, -_RIPPLE_FOAM]}}}")
            ->GetComponent<MeshRenderer>()
            ->SharedMaterial();
    const float seen = At(0, 0).r;
    water->SetKeyword("_SEE_THROUGH", false);
    const float hidden = At(0, 0).r;
    EXPECT_GT(seen, hidden + 0.1f);
    // Switching the keyword back must restore the first look, so neither variant may leave
    // something behind in the material.
    water->SetKeyword("_SEE_THROUGH", true);
    EXPECT_NEAR(At(0, 0).r, seen, 0.01f);
}

TEST_F(DrawingTest, SceneryThinsOutOnlyWhereItStandsBeforeTheSightLinesTarget)
{
    AddTile("scale: 9", "_Color: FF0000");
    // Two slabs over the target; only the marked one may be seen through, and only near the line to the target.
    const Ref<MeshRenderer> marked = AddTile("position: [-2, 3, 0], scale: [4, 1, 9]", "_Color: 0000FF", "Lit");
    marked->Overrides.SetFloat("_SeeThrough", 1);
    AddTile("position: [2, 3, 0], scale: [4, 1, 9]", "_Color: 0000FF", "Lit");
    // Taken before any sight line is set, this is the colour of a whole slab, and it serves for
    // the unmarked one too, which looks the same.
    const Color solid = At(-2, 4);

    Rendering::Sight = {.target = {-2, 0, 0}, .radius = 1};
    EXPECT_GT(At(-2, 0).r, 0.5f) << "the target shows through the marked slab";
    EXPECT_LT(At(-2, 0).b, solid.b * 0.5f);
    // This spot is 4 units from the line to the target, well outside the radius of 1.
    EXPECT_THAT(At(-2, 4), Shows(solid)) << "away from the line the slab stays whole";

    Rendering::Sight.target = {2, 0, 0};
    EXPECT_THAT(At(2, 0), Shows(solid)) << "unmarked scenery always hides";

    Rendering::Sight = {.target = {-2, 5, 0}, .radius = 1};
    EXPECT_THAT(At(-2, 0), Shows(solid)) << "a target in front of the slab needs nothing thinned";
    Rendering::Sight = {};
}

// A panel with a working button, a disabled one and a text field. Both buttons add to the same
// count, so a click that gets through to the disabled one would raise it to 2.
class TestOverlay : public Component {
    ENGINE_TYPE(TestOverlay, Component)

public:
    void OnImmediateGui() override
    {
        ImmediateGui::BeginPanel("Panel", {0, 0, 300, 200});
        ImmediateGui::Row(2);
        Clicks += ImmediateGui::Button("On", 50, {.background = Color::Green});
        Clicks += ImmediateGui::Button("Off", 50, {}, false);
        // The field takes at most 6 characters, so typing "abcdefgh" leaves "abcdef".
        ImmediateGui::TextField("Code", Code, 6, 50);
        ImmediateGui::EndPanel();
    }

    int Clicks = 0;
    std::string Code;
};

REGISTER(TestOverlay);

TEST_F(DrawingTest, TheOverlayTakesClicksAndText)
{
    Screen::SetSize({400, 400});
    const Ref<TestOverlay> overlay = SceneObject::Create("Overlay")->AddComponent<TestOverlay>();
    Step(2);
    // Screen y counts upwards while the panel hangs from the top, so y 360 of 400 is 40 below its
    // upper edge, in the row of buttons.
    EXPECT_THAT(Window::Capture().At(30, 360), Shows(Color::Green));
    TapAt({70, 360});
    TapAt({230, 360});
    EXPECT_EQ(overlay->Clicks, 1);
    // The last tap was on the disabled button. It counted no click, but the panel still claims the
    // pointer.
    EXPECT_TRUE(ImmediateGui::CoversPointer());

    TapAt({150, 310});
    TypeText("abcdefgh");
    EXPECT_EQ(overlay->Code, "abcdef");
    overlay->SetEnabled(false);
    // The field is offered anew by OnImmediateGui, so after a frame in which the disabled overlay
    // does not draw it, text input has to end.
    Step();
    EXPECT_FALSE(Input::IsTextInputActive());
}

} // namespace
