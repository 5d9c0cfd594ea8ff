/*
 * Plays the UI kit board of the Gallery scene as a user would, with taps, drags and simulated
 * time, then checks labels, counts and component state. Each test begins with Open, which loads
 * the scene and switches to the tab it needs; lookups by path only make sense after that. Step
 * runs frames and Advance runs seconds, so expectations on animations depend on the exact waits
 * between the taps. Some tests also save screenshots along the way.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ui/currency/CurrencyEffector.h"
#include "sdk/ui/imagetext/PrintImageText.h"
#include "sdk/ui/samples/ScrollSamples.h"
#include "sdk/ui/scrollview/CustomScrollView.h"
#include "sdk/ui/widgets/SnapScrollView.h"
#include "sdk/ui/widgets/UICuller.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Orvanta::UI;
using namespace Orvanta::UI::ScrollView;
using Orvanta::UI::ImageTextModuleOnCanvas;
using Orvanta::UI::PrintImageTextWithFixedImageComponents;

namespace {

class UIKitBoard : public EngineTest {
protected:
    // Frames are stepped after the load, the key and the tap so that each one has taken effect
    // before the next relies on it.
    void Open(std::string_view tab)
    {
        Scenes::LoadNow("Gallery");
        Step(2);
        PressKey(Key::F5);
        Step(2);
        Tap(tab);
        Step(3);
    }
    // Gives null when nothing lies at the path, so callers that assert the result stop there
    // instead of dereferencing it.
    template<class T>
    static Ref<T> Find(std::string_view path)
    {
        const Ref<SceneObject> found = SceneObject::Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
};

TEST_F(UIKitBoard, ListRecyclesItsViewsThroughEveryOperation)
{
    Open("Lists Tab");
    const Ref<CustomScrollView> list = Find<CustomScrollView>("Lists Page/List");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->TotalItemCount(), 999);
    Screenshot("uikit-lists");

    // The refill sets the list up again; a click is still reported once.
    Tap("Operations/Refill");
    Step(2);
    int clicks = 0;
    // The click is observed through the log: a handler left over from before the refill would
    // write the message twice and make the count 2. The listener refers to the local counter, so
    // it is removed before the test goes on.
    const int listener = Log::AddListener([&clicks](LogLevel, std::string_view message) {
        clicks += message.find("아이템 클릭: 0 - 0") != std::string_view::npos ? 1 : 0;
    });
    list->OnItemClicked.Raise(0);
    Log::RemoveListener(listener);
    EXPECT_EQ(clicks, 1);
    const int screenful = list->VisibleItemCount();
    EXPECT_GT(screenful, 2);
    EXPECT_LT(screenful, 15);

    // Four quick drags followed by six seconds give the list time to coast far from its start,
    // which forces views to leave and come back with other items.
    for (int fling = 0; fling < 4; ++fling)
        Drag("Lists Page/List", {0, 700}, 0.15);
    Advance(6);
    EXPECT_GT(list->ScrollPosition().y, 2000);
    EXPECT_LT(list->VisibleItemCount(), 15);
    // Views are recycled: the content holds hardly more than a screenful, live or waiting.
    EXPECT_LT(SceneObject::Find("List/Viewport/Items")->GetTransform()->ChildCount(), 30);
    Screenshot("uikit-list-flung");

    Tap("Operations/Middle");
    Advance(0.35);
    // The uniform jump of the list: half a row, 500 steps and half the viewport.
    const float middle = 132.0f / 2 + (132 + 14) * 500;
    EXPECT_NEAR(list->ScrollPosition().y, middle + RectOf(SceneObject::Find("List/Viewport"))->Height() / 2, 1);

    Tap("Operations/Insert");
    EXPECT_EQ(list->TotalItemCount(), 1000);
    // Two removals take the count from 1000 to 998, which makes 997 the last valid index.
    Tap("Operations/Remove Middle");
    Tap("Operations/Remove");
    EXPECT_EQ(list->TotalItemCount(), 998);
    Step(2);
    // Every live view shows the item now at its index, none a removed or shifted one.
    const auto manager = list->GetComponent<Orvanta::UI::Samples::ScrollView::TestScrollManager>();
    for (const Ref<ScrollItemComponent>& view : list->VisibleItems()) {
        // This has to stop the test rather than merely record a failure, because the index is used
        // to look up a data item just below.
        ASSERT_LT(view->DataIndex(), 998);
        const Ref<Transform> label = view->GetTransform()->Find("Number/Count");
        EXPECT_EQ(label->GetComponent<Text>()->GetText(), manager->GetTestDataItem(view->DataIndex())->Title);
    }
    Tap("Operations/Clear");
    EXPECT_EQ(list->TotalItemCount(), 0);
    EXPECT_EQ(list->VisibleItemCount(), 0);
    // Adding to a cleared list checks that it can build up again from nothing.
    Tap("Operations/Add");
    Step(2);
    EXPECT_EQ(list->TotalItemCount(), 1);
}

TEST_F(UIKitBoard, CoinsFlyInWhileTheNumberCountsUp)
{
    Open("Coins Tab");
    const Ref<CurrencyEffector> coins = Find<CurrencyEffector>("Coin Effector");
    EXPECT_EQ(Reads("Pills/Coins/Amount"), "120");
    std::vector<double> landings;
    // Notes the game time of every landing, to be compared with the moment of the tap.
    coins->OnAbsorbParticle().Subscribe(Owner::Process(), [&] { landings.push_back(Time::Exact(TimeMode::Scaled)); });
    const double tapped = Time::Exact(TimeMode::Scaled);
    Tap("Add Coins");
    // Six icons take off at once, but the label stays at 120 until they arrive; the gain of 7 is
    // therefore not one coin per icon.
    EXPECT_EQ(coins->UsedCount(), 6);
    EXPECT_EQ(Reads("Pills/Coins/Amount"), "120");
    Advance(0.8);
    Screenshot("uikit-coins-flying");
    Advance(1);
    EXPECT_EQ(Reads("Pills/Coins/Amount"), "127");
    EXPECT_EQ(coins->UsedCount(), 0);
    // The bursts end within 0.2 to 0.45 s; the nearest icon lands 0.3 s after that and the farthest 0.7 s.
    ASSERT_EQ(landings.size(), 6u);
    // The size is asserted first because the minimum and maximum of an empty range are undefined.
    const auto [first, last] = std::ranges::minmax(landings);
    // The earliest landing is 0.2 + 0.3 = 0.5 s after the tap and the latest 0.45 + 0.7 = 1.15 s.
    EXPECT_GE(first - tapped, 0.5 - 0.02);
    EXPECT_LE(last - tapped, 1.15 + 0.04);
    // The length of the burst drops out of the difference, 0.7 - 0.3 = 0.4, so the spread gets a
    // tight bound where the landing times only get a range.
    EXPECT_NEAR(last - first, 0.4, 0.04);
    // The handler writes to a local vector while its owner, the process, outlives the test, so it
    // must be gone before the vector is.
    coins->OnAbsorbParticle().UnsubscribeAll(Owner::Process());
    Tap("Spend Coins");
    // Spending shows at once, 127 - 50 = 77, with no flight to wait for.
    EXPECT_EQ(Reads("Pills/Coins/Amount"), "77");

    // 64 bits keep every digit; a gain of 1000 flies the most icons, 30.
    Tap("Add Gems");
    EXPECT_EQ(Find<CurrencyEffector>("Gem Effector")->UsedCount(), 30);
    Advance(2);
    // The total lies above 4,294,967,295, the largest unsigned 32-bit value, so a narrower counter
    // anywhere on the way would show a different number.
    EXPECT_EQ(Reads("Pills/Gems/Amount"), "5000001000");
    // Without the fly-in the unbounded counter counts up for a quarter second, exactly.
    Tap("Add Pearls");
    Advance(0.1);
    EXPECT_NE(Reads("Pills/Pearls/Amount"), "370370367036");
    Advance(0.3);
    EXPECT_EQ(Reads("Pills/Pearls/Amount"), "370370367036");
}

TEST_F(UIKitBoard, PrintersSpellNumbersInEachTheme)
{
    Open("Coins Tab");
    const Ref<PrintImageText> signed_ = Find<PrintImageText>("Signed Printer");
    EXPECT_EQ(signed_->Shown(), "+1,234,567");
    Tap("Printer Buttons/Ones");
    EXPECT_EQ(signed_->Shown(), "+1,111,111");
    // The same value without sign or commas: those belong to the settings of a printer, not to the
    // number.
    EXPECT_EQ(Find<PrintImageText>("Sized Printer")->Shown(), "1111111");
    // Seven ones outgrow a pool of five; the glyphs it adds are set up like the first.
    for (const Ref<ImageTextModuleOnCanvas>& glyph : signed_->Glyphs())
        EXPECT_TRUE(glyph->GetImage()->GetSprite()) << glyph->Name();
    const auto fixed = Find<PrintImageTextWithFixedImageComponents>("Fixed Printer");
    fixed->PrintWithFixedImageComponent(123456);
    // Six digits must leave none of the fixed images switched off.
    for (const Ref<Image>& digit : fixed->_printImages)
        EXPECT_TRUE(digit->GetSceneObject()->IsActiveSelf());
    Tap("Printer Buttons/Theme");
    EXPECT_EQ(signed_->_theme, ImageTextTheme::Theme02);
    // A change of theme swaps the pictures but keeps the number already printed.
    EXPECT_EQ(signed_->Shown(), "+1,111,111");
    Step(2);
    Screenshot("uikit-numbers-theme");
}

TEST_F(UIKitBoard, WidgetsSnapBounceAndFollowTheNotch)
{
    Open("Widgets Tab");
    const Ref<SnapScrollView> snap = Find<SnapScrollView>("Widgets Page/Snap");
    ASSERT_TRUE(snap->IsInited());
    EXPECT_GE(snap->TotalItemCount(), 5);
    Drag("Widgets Page/Snap", {-300, 0}, 0.3);
    Advance(2);
    // At rest the position must equal the stored normal of the current card, whichever card the
    // drag ended on.
    EXPECT_NEAR(snap->HorizontalPosition(), snap->ItemNormals()[snap->ItemIndex()], 1e-3);
    const int rested = snap->ItemIndex();
    Tap("Snap Row/Next");
    Advance(0.4);
    EXPECT_EQ(snap->ItemIndex(), rested + 1);
    EXPECT_NEAR(snap->HorizontalPosition(), snap->ItemNormals()[rested + 1], 1e-3);
    // Labels count from 1: the card at index rested + 1 reads rested + 2.
    EXPECT_EQ(Reads("Snap Label"), fmt::format("Card {}", rested + 2));

    const Ref<Transform> bounce = SceneObject::Find("Buttons/Bounce")->GetTransform();
    Tap("Buttons/Bounce");
    float largest = 0;
    // The peak is sampled frame by frame and may fall between two frames, hence the tolerance; the
    // scale after the last frame must be exactly 1 again.
    for (int frame = 0; frame < 16; ++frame) {
        Step();
        largest = std::max(largest, bounce->LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.02f);
    EXPECT_FLOAT_EQ(bounce->LocalScale().x, 1);

    const Ref<RectTransform> top = RectOf(SceneObject::Find("Safe Top"));
    // Without a notch the anchor touches the top edge, 1. Turning the notch on pulls it below, and
    // turning it off must restore it exactly.
    EXPECT_FLOAT_EQ(top->AnchorMin().y, 1);
    Tap("Buttons/Notch");
    Step(2);
    EXPECT_LT(top->AnchorMin().y, 1);
    Screenshot("uikit-widgets-notch");
    Tap("Buttons/Notch");
    Step(2);
    EXPECT_FLOAT_EQ(top->AnchorMin().y, 1);

    std::string opened;
    Application::OnUrlOpened.Subscribe(Owner::Process(), [&](const std::string& url) { opened = url; });
    Tap("Buttons/Link");
    EXPECT_EQ(opened, "https://example.org/pelanor");
    // The handler refers to a local string, so it may not outlive this test.
    Application::OnUrlOpened.UnsubscribeAll(Owner::Process());

    // The pause keeps the tap on the link from counting against the next one. Of the three taps
    // that follow, the second comes 0.2 s after the first and is ignored; the third, half a second
    // later, counts again.
    Advance(0.6);
    Tap("Buttons/Fast");
    Advance(0.2);
    Tap("Buttons/Fast");
    EXPECT_EQ(Reads("Buttons/Fast/Label"), "Fast x1");
    Advance(0.5);
    Tap("Buttons/Fast");
    EXPECT_EQ(Reads("Buttons/Fast/Label"), "Fast x2");

    const std::string lit = Reads("Cull Label");
    EXPECT_THAT(lit, testing::EndsWith("of 12 lamps in view"));
    // The conversion reads the leading number of the label and stops at the space after it.
    EXPECT_LT(std::stoi(lit), 12);
    Drag("Cull Strip", {-700, 0}, 0.3);
    Advance(2);
    EXPECT_TRUE(SceneObject::Find("Lamps/Lamp 11")->GetComponent<Orvanta::UI::Culling::UICuller>()->IsVisible());
    EXPECT_FALSE(SceneObject::Find("Lamps/Lamp 0")->GetComponent<Orvanta::UI::Culling::UICuller>()->IsVisible());
}

TEST_F(UIKitBoard, LoopListRunsOnWithoutGapsAndSnapsItsCentreItem)
{
    Open("Views Tab");
    const Ref<CustomScrollView> loop = Find<CustomScrollView>("Views Page/Loop");
    ASSERT_TRUE(loop);
    Screenshot("uikit-views");
    // Repeated drags carry the list beyond its eight items, and the waits leave room for the snap
    // to finish.
    for (int drag = 0; drag < 5; ++drag) {
        Drag("Views Page/Loop", {0, 420}, 0.3);
        Advance(0.2);
    }
    Advance(1);
    std::vector<int> indices;
    for (const Ref<ScrollItemComponent>& view : loop->VisibleItems())
        indices.push_back(view->DataIndex());
    // Sorted, since the order of the live views is not part of the check. Neighbours must then
    // differ by exactly 1, which rules out both gaps and duplicates. Indices are not wrapped back
    // to 0 to 7 here.
    std::ranges::sort(indices);
    ASSERT_FALSE(indices.empty());
    EXPECT_GT(indices.back(), 7) << "past the eight items";
    for (int i = 1; i < Count(indices); ++i)
        EXPECT_EQ(indices[i], indices[i - 1] + 1);

    // The starting values lie outside the expected 0.9 to 1.2, so the first view replaces them.
    float largest = 0, smallest = 2;
    for (const Ref<ScrollItemComponent>& view : loop->VisibleItems()) {
        largest = std::max(largest, view->GetTransform()->LocalScale().x);
        smallest = std::min(smallest, view->GetTransform()->LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    // The snap brought an item's centre to the middle of the container.
    const float middle = loop->ScrollPosition().y + RectOf(loop)->Height() / 2;
    // Items hang at negative y while the scroll position grows downwards, so their position is
    // negated before the two are compared.
    float nearest = 1e9f;
    for (const Ref<ScrollItemComponent>& view : loop->VisibleItems())
        nearest = std::min(nearest, std::abs(-view->GetRect()->AnchoredPosition().y - middle));
    EXPECT_LT(nearest, 1);
    Screenshot("uikit-loop");
}

} // namespace
