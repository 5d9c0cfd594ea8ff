#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "sdk/core/App.h"
#include "sdk/popups/AppleRefundHelpPopupView.h"
#include "tests/support/EngineTest.h"

namespace Orvanta {
namespace {

using RefundHelp = EngineTest;

TEST_F(RefundHelp, ALanguageWithoutTextsReadsEnglishAndTheButtonsOnlyCallBack)
{
    App::SetLanguage(SystemLanguage::Dutch);
    using DB = CustomerServiceMessageDB;
    EXPECT_EQ(DB::GetiOSRefundTitle(), "iOS Refund Guide");
    EXPECT_EQ(DB::GetiOSRefundWebsiteLine(), "Website Link:");
    EXPECT_EQ(DB::GetiOSRefundBtnOKCaption(), "OK");
    EXPECT_TRUE(DB::GetiOSRefundMessage().starts_with("Thank you for playing our game.\n\n"));

    const Ref<AppleRefundHelpPopupView> view = Instantiate(Prefab<AppleRefundHelpPopupView>("sdk/refund_help"));
    view->Init();
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf());
    int ok = 0, link = 0, stale = 0;
    view->Show({view, [&] { ++ok; }}, {view, [&] { ++link; }});
    Advance(1);
    EXPECT_EQ(Reads("Refund Help/Ribbon/Title"), "iOS Refund Guide");
    view->Show({view, [&] { ++stale; }}, {view, [&] { ++stale; }});
    Tap("Refund Help/Link");
    Tap("Refund Help/Link");
    Tap("Refund Help/OK");
    Tap("Refund Help/OK");
    EXPECT_EQ(std::tuple(ok, link, stale), std::tuple(1, 2, 0));
    EXPECT_TRUE(view->GetSceneObject()->IsActiveSelf()) << "the caller hides it";

    view->Hide();
    view->Show({view, [&] { ++stale; }}, {view, [&] { ++stale; }});
    Advance(1);
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf()) << "a show while it hides is ignored";
    EXPECT_EQ(stale, 0);
}

} // namespace
} // namespace Orvanta
