#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ui/currency/CurrencyEffector.h"
#include "sdk/ui/imagetext/PrintImageText.h"
#include "sdk/ui/scrollview/CustomScrollView.h"
#include "sdk/ui/widgets/SnapScrollView.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Orvanta::UI;
using namespace Orvanta::UI::ScrollView;

namespace {

class UIKitBoard : public EngineTest {
protected:
    void Open(std::string_view tab)
    {
        Scenes::LoadNow("Gallery");
        Step(2);
        PressKey(Key::F5);
        Step(2);
        Tap(tab);
        Step(3);
    }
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
    const int screenful = list->VisibleItemCount();
    EXPECT_GT(screenful, 2);
    EXPECT_LT(screenful, 15);

    for (int fling = 0; fling < 4; ++fling)
        Drag("Lists Page/List", {0, 700}, 0.15);
    Advance(6);
    EXPECT_GT(list->ScrollPosition().y, 2000);
    EXPECT_LT(list->VisibleItemCount(), 15);
    Screenshot("uikit-list-flung");

    Tap("Operations/Middle");
    Advance(0.35);
    // The uniform jump of the list: half a row, 500 steps and half the viewport.
    const float middle = 132.0f / 2 + (132 + 14) * 500;
    EXPECT_NEAR(list->ScrollPosition().y, middle + RectOf(SceneObject::Find("List/Viewport"))->Height() / 2, 1);

    Tap("Operations/Insert");
    EXPECT_EQ(list->TotalItemCount(), 1000);
    Tap("Operations/Remove Middle");
    Tap("Operations/Remove");
    EXPECT_EQ(list->TotalItemCount(), 998);
    Step(2);
    for (const Ref<ScrollItemComponent>& view : list->VisibleItems())
        EXPECT_LT(view->DataIndex(), 998);
    Tap("Operations/Clear");
    EXPECT_EQ(list->TotalItemCount(), 0);
    EXPECT_EQ(list->VisibleItemCount(), 0);
    Tap("Operations/Add");
    Step(2);
    EXPECT_EQ(list->TotalItemCount(), 1);
}

TEST_F(UIKitBoard, CoinsFlyInWhileTheNumberCountsUp)
{
    Open("Coins Tab");
    const Ref<CurrencyEffector> coins = Find<CurrencyEffector>("Coin Effector");
    EXPECT_EQ(Reads("Pills/Coins/Amount"), "120");
    Tap("Add Coins");
    EXPECT_EQ(coins->UsedCount(), 6);
    EXPECT_EQ(Reads("Pills/Coins/Amount"), "120");
    Advance(0.8);
    Screenshot("uikit-coins-flying");
    Advance(1);
    EXPECT_EQ(Reads("Pills/Coins/Amount"), "127");
    EXPECT_EQ(coins->UsedCount(), 0);
    Tap("Spend Coins");
    EXPECT_EQ(Reads("Pills/Coins/Amount"), "77");
}

TEST_F(UIKitBoard, PrintersSpellNumbersInEachTheme)
{
    Open("Coins Tab");
    const Ref<PrintImageText> signed_ = Find<PrintImageText>("Signed Printer");
    EXPECT_EQ(signed_->Shown(), "+1,234,567");
    Tap("Printer Buttons/Ones");
    EXPECT_EQ(signed_->Shown(), "+1,111,111");
    EXPECT_EQ(Find<PrintImageText>("Sized Printer")->Shown(), "1111111");
    Tap("Printer Buttons/Theme");
    EXPECT_EQ(signed_->_theme, ImageTextTheme::Theme02);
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
    EXPECT_NEAR(snap->HorizontalPosition(), snap->ItemNormals()[snap->ItemIndex()], 1e-3);
    const int rested = snap->ItemIndex();
    Tap("Snap Row/Next");
    Advance(0.4);
    EXPECT_EQ(snap->ItemIndex(), rested + 1);
    EXPECT_NEAR(snap->HorizontalPosition(), snap->ItemNormals()[rested + 1], 1e-3);
    EXPECT_EQ(Reads("Snap Label"), fmt::format("Card {}", rested + 2));

    const Ref<Transform> bounce = SceneObject::Find("Buttons/Bounce")->GetTransform();
    Tap("Buttons/Bounce");
    float largest = 0;
    for (int frame = 0; frame < 16; ++frame) {
        Step();
        largest = std::max(largest, bounce->LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.02f);
    EXPECT_FLOAT_EQ(bounce->LocalScale().x, 1);

    const Ref<RectTransform> top = RectOf(SceneObject::Find("Safe Top"));
    EXPECT_FLOAT_EQ(top->AnchorMin().y, 1);
    Tap("Buttons/Notch");
    Step(2);
    EXPECT_LT(top->AnchorMin().y, 1);
    Screenshot("uikit-widgets-notch");
    Tap("Buttons/Notch");
    Step(2);
    EXPECT_FLOAT_EQ(top->AnchorMin().y, 1);
}

} // namespace
