/*
 * Drives the prefab widgets with simulated taps and typing, then checks that three button prefabs
 * keep a long caption within their bounds.
 */
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using KitTest = EngineTest;

TEST_F(KitTest, ItsWidgetsAnswerRealTaps)
{
    Instantiate(Prefab<>("kit_sheet"));
    Step();
    EXPECT_FALSE(CanTap("Health 1/Action/Buy"));
    Tap("Input");
    TypeText("<b>Pinchy");
    // The tag is typed by a player, so the field shows it as plain characters and doesn't turn
    // bold.
    EXPECT_EQ(Reads("Input/Viewport/Label"), "<b>Pinchy");
    Tap("Dropdown");
    Tap("Dropdown/List/x10");
    EXPECT_EQ(Reads("Dropdown/Label"), "x10");
}

TEST_F(KitTest, ALongCaptionShrinksToStayOnItsButton)
{
    for (const char* name : {"ui/button_green", "ui/button_green_icon", "ui/button_green_price"}) {
        // Doubled braces are fmt's escape for literal ones, so the first name gives {rect: {},
        // Canvas: {}, children: [{prefab: ui/button_green}]}.
        const Ref<SceneObject> canvas =
            InstantiateYaml(fmt::format("{{rect: {{}}, Canvas: {{}}, children: [{{prefab: {}}}]}}", name));
        const Ref<Text> label = canvas->GetComponentInChildren<Text>();
        label->SetText("Jetzt verbessern");
        Step(2);
        const Rect button = RectOf(canvas->GetTransform()->Child(0))->ScreenRect();
        const TextInfo& info = label->Info();
        // Glyph corners are in the label's own space, so they are converted before the comparison
        // with the button's screen rectangle.
        EXPECT_TRUE(button.Contains(RectOf(label)->LocalToScreen(info.glyphs.front().corners[0]))) << name;
        EXPECT_TRUE(button.Contains(RectOf(label)->LocalToScreen(info.glyphs.back().corners[2]))) << name;
    }
}

} // namespace
