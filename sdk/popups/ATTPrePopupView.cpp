#include "sdk/popups/ATTPrePopupView.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace Orvanta {
namespace {
constexpr std::string_view Table = "tracking";
}

REGISTER(ATTPrePopupView_Base, BTN_OK, TXT_Title, TXT_Message1, TXT_Message2, TXT_OK);
REGISTER(ATTPrePopupView);

void ATTPrePopupView::Show(Action onHide)
{
    Log::Info("[ATTPrePopupView] Show called");
    _onHideCallback = onHide;
    if (!RefreshView()) {
        Log::Info("[ATTPrePopupView] RefreshView failed");
        if (onHide)
            onHide();
        return;
    }
    Log::Info("[ATTPrePopupView] Setting gameObject active");
    SetObjectActive(true);
    Log::Info("[ATTPrePopupView] View is now visible");
}

bool ATTPrePopupView::RefreshView()
{
    const SystemLanguage language = DeviceSystemLanguage();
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
    if (Action callback = std::exchange(_onHideCallback, nullptr))
        callback();
    SetObjectActive(false);
}

void ATTPrePopupView::OnButtonEvent(Ref<Button> button)
{
    if (button == BTN_OK)
        Hide();
}

} // namespace Orvanta
