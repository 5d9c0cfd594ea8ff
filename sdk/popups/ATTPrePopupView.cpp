#include "sdk/popups/ATTPrePopupView.h"

#include "engine/content/Register.h"
#include "engine/platform/Device.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace Orvanta {
namespace {

constexpr std::string_view Table = "tracking";

SystemLanguage DeviceLanguage()
{
    const std::string locale = Device::Language();
    for (const SystemLanguage language : EnumValues<SystemLanguage>())
        if (HasPopupTexts(Table, language))
            for (const Node& code : PopupTexts(Table, language)["Codes"].Items())
                if (locale == code.Text() || (code.Text() != "zh" && locale.starts_with(code.Text() + "-")))
                    return language;
    return SystemLanguage::Unknown;
}

} // namespace

REGISTER(ATTPrePopupView, BTN_OK, TXT_Title, TXT_Message1, TXT_Message2, TXT_OK);

void ATTPrePopupView::Show(Action onHide)
{
    Log::Info("[ATTPrePopupView] Show called");
    _onHideCallback = onHide;
    if (!RefreshView()) {
        Log::Info("[ATTPrePopupView] RefreshView failed");
        return onHide();
    }
    Log::Info("[ATTPrePopupView] Setting gameObject active");
    SetObjectActive(true);
    Log::Info("[ATTPrePopupView] View is now visible");
}

bool ATTPrePopupView::RefreshView()
{
    const SystemLanguage language = DeviceLanguage();
    Log::Info("[ATTPrePopupView] RefreshView called, Language: {}", EnumName(language));
    if (!HasPopupTexts(Table, language))
        Log::Info("[ATTPrePopupView] Language not found, falling back to English");
    const Node texts = PopupTexts(Table, language);
    if (!texts) {
        Log::Error("[ATTPrePopupView] English fallback also failed");
        return false;
    }
    Log::Info("[ATTPrePopupView] Setting texts - Title: {}", texts["Title"].Text());
    TXT_Title->SetText(texts["Title"].Text());
    TXT_Message1->SetText(texts["Message1"].Text());
    TXT_Message2->SetText(texts["Message2"].Text());
    TXT_OK->SetText(texts["Update"].Text());
    return true;
}

void ATTPrePopupView::Hide()
{
    std::exchange(_onHideCallback, nullptr)();
    SetObjectActive(false);
}

void ATTPrePopupView::OnButtonEvent(Ref<Button> button)
{
    if (button == BTN_OK)
        Hide();
}

} // namespace Orvanta
