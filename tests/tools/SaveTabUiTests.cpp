/*
 * Checks the building blocks of the save tab and a few small developer tools without starting the
 * game. The fixture supplies a bare canvas; the tests build controls under it and read back
 * colours, sizes, texts and callback counts. Clicks and edits are called directly on the
 * components, with no player input.
 */
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextInput.h"
#include "tests/support/EngineTest.h"
#include "tools/savetab/SaveTabUi.h"
#include "tools/savetab/SaveTabView.h"
#include "tools/utilities/DevTesterManager.h"
#include "tools/utilities/DevUtilities.h"

namespace Pelanor::DevTools::SaveTab {
namespace {

using namespace SaveTabUi;

class SaveTabKit : public EngineTest {
protected:
    SaveTabKit() : root(InstantiateYaml("{name: Root, rect: {}, Canvas: {}}")->GetTransform()) {}

    Ref<Transform> root;
};

TEST_F(SaveTabKit, ButtonsTintByKindAndDimWhenDisabled)
{
    const Ref<Engine::Button> off = SaveTabUi::Button(root, "Load", ButtonKind::Primary, {}, false);
    // A disabled button dims in two places, the label to 0.45 and the body to 0.35, while its
    // normal colour stays that of its kind.
    EXPECT_FLOAT_EQ(off->GetComponentInChildren<Text>()->GetColor().a, 0.45f);
    EXPECT_FLOAT_EQ(off->DisabledColor.a, 0.35f);
    EXPECT_EQ(off->NormalColor, PrimaryColor);
    // Pressing scales a channel by 0.75, and highlighting moves it 12 percent of the way to white:
    // 0.5 would become 0.56.
    EXPECT_FLOAT_EQ(off->PressedColor.r, PrimaryColor.r * 0.75f);
    EXPECT_FLOAT_EQ(off->HighlightedColor.g, PrimaryColor.g + (1 - PrimaryColor.g) * 0.12f);

    SetFixedWidth(RectOf(off), 96);
    // The fixed width must end up on a single layout element, and it is given in points, so the
    // expected size is multiplied by Point.
    EXPECT_EQ(Count(off->GetComponents<LayoutElement>()), 1);
    EXPECT_FLOAT_EQ(off->GetComponent<LayoutElement>()->Sizes(Axis::Horizontal).preferred, 96 * Point);

    int clicks = 0;
    SaveTabUi::Button(root, "Go", ButtonKind::Danger, [&] { ++clicks; })->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SaveTabKit, InputsStartQuietAndClearEmptiesOnlyWhatIsThere)
{
    int changes = 0;
    const Ref<TextInput> blank = Input(root, "Slot name", {}, [&](const std::string&) { ++changes; });
    const Ref<TextInput> filled = Input(root, "Code", "ABC234", [&](const std::string&) { ++changes; });
    EXPECT_EQ(blank->GetText(), "");
    EXPECT_EQ(filled->GetText(), "ABC234");
    // Filling a field at creation, as with "ABC234", does not count as a change. SetText
    // afterwards does.
    EXPECT_EQ(changes, 0);
    blank->SetText("x");
    EXPECT_EQ(changes, 1);

    // Clearing a column without children must pass quietly. Clearing the root then removes both
    // inputs and the column, counted after a frame has passed.
    const Ref<RectTransform> empty = Column(root, "Empty", 4, 0);
    Clear(empty);
    Clear(root);
    Step();
    EXPECT_EQ(root->ChildCount(), 0);

    // The unit changes at 1024. One decimal is shown unless it is zero: 1536 / 1024 is 1.5, while
    // 2047 / 1024 is about 1.999 and rounds to "2 KB".
    const std::vector<std::pair<int64_t, std::string>> sizes{
        {0, "0 B"}, {1023, "1023 B"}, {1024, "1 KB"}, {1536, "1.5 KB"}, {2047, "2 KB"}};
    for (const auto& [bytes, shown] : sizes)
        EXPECT_EQ(SaveTabView::FormatSize(bytes), shown) << bytes;
}

TEST_F(SaveTabKit, SmallUtilitiesCallBackAtOnceAndSkipWhatIsMissing)
{
    bool done = false;
    Orvanta::Core::DevTester::DevTesterManager::Init({Owner::Process(), [&] { done = true; }});
    EXPECT_TRUE(done);
    EXPECT_EQ(Orvanta::Core::DevTester::DevTesterManager::DisplayName, "Unknown");

    const Ref<Utilities::ButtonClickSimulator> clicker =
        InstantiateYaml("Pelanor.Utilities.ButtonClickSimulator: {}")->GetComponent<Utilities::ButtonClickSimulator>();
    clicker->FireAllButtonClick();
    int clicks = 0;
    const Ref<Engine::Button> disabled = SaveTabUi::Button(root, "Off", ButtonKind::Normal, [&] { ++clicks; }, false);
    // The null is skipped, a button listed twice is clicked twice, and being disabled does not
    // stop the click, which makes 2.
    clicker->ButtonClicks = {disabled, nullptr, disabled};
    clicker->FireAllButtonClick();
    EXPECT_EQ(clicks, 2);

    const Ref<Utilities::RenderTextureToPng> capture =
        InstantiateYaml("Pelanor.Utilities.RenderTextureToPng: {}")->GetComponent<Utilities::RenderTextureToPng>();
    ExpectError("No render texture is assigned");
    EXPECT_FALSE(capture->SaveRenderTexture());
}

} // namespace
} // namespace Pelanor::DevTools::SaveTab
