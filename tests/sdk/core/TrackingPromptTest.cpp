/*
 * Checks how a locale code becomes a device language, and how the tracking pre-prompt copes with a
 * language it has no texts for. The second test sets the device language first, then shows the
 * prompt and reads its choices back from the log.
 */
#include "engine/platform/Settings.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "sdk/popups/ATTPrePopupView.h"
#include "tests/support/EngineTest.h"

namespace Orvanta {
namespace {

TEST(SystemLanguage, ALocaleCodeGivesTheDevicesLanguage)
{
    // Among these cases the region or script decides for Chinese: "zh-TW" and "zh-Hant-HK" are
    // traditional, while plain "zh" is simplified. A three-letter code such as "ind" stays
    // Unknown.
    const std::pair<std::string_view, SystemLanguage> cases[] = {
        {"fi-FI", SystemLanguage::Finnish},
        {"en", SystemLanguage::English},
        {"pt_BR", SystemLanguage::Portuguese},
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"nb-NO", SystemLanguage::Norwegian},
        {"iw-IL", SystemLanguage::Hebrew},
        {"ind", SystemLanguage::Unknown},
        {"xx-YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(SystemLanguageOf(locale), language) << locale;
}

TEST_F(EngineTest, ThePrePromptNamesALanguageOutsideItsTableAndFallsBackToEnglish)
{
    Settings::Set("device.language", "fi-FI");
    const Ref<ATTPrePopupView> view = Instantiate(Prefab<ATTPrePopupView>("sdk/tracking_prompt"));
    int hidden = 0;
    view->Show({view, [&hidden] { ++hidden; }});
    EXPECT_EQ(Logged("[ATTPrePopupView] RefreshView called, Language: Finnish"), 1);
    EXPECT_EQ(Logged("[ATTPrePopupView] Language not found, falling back to English"), 1);
    EXPECT_EQ(Logged("[ATTPrePopupView] Setting texts - Title: Better Play"), 1);
    EXPECT_TRUE(view->GetSceneObject()->IsActiveSelf());

    // The second hide finds the prompt already hidden, so the callback's count stays at 1.
    view->Hide();
    view->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf());
}

} // namespace
} // namespace Orvanta
