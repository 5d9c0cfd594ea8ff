#include "sdk/popups/ATTPrePopupView.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace Orvanta::Core::ATTPrePopup {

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

void ATTPrePopupView::FillTextSet()
{
    if (std::exchange(_textSetFilled, true))
        return;
    for (const auto& [name, texts] : Content::ReadYaml("sdk/tracking.data.yaml").Entries())
        if (const std::optional<SystemLanguage> language = ParseEnum<SystemLanguage>(name))
            _textSet.insert_or_assign(*language, LocalizeText(texts["Title"].Text(), texts["Message1"].Text(),
                                                              texts["Message2"].Text(), texts["Update"].Text()));
}

bool ATTPrePopupView::RefreshView()
{
    const SystemLanguage language = DeviceSystemLanguage();
    Log::Info("[ATTPrePopupView] RefreshView called, Language: {}", EnumName(language));
    FillTextSet();
    const LocalizeText* texts = _textSet.Find(language);
    if (!texts) {
        Log::Info("[ATTPrePopupView] Language not found, falling back to English");
        texts = _textSet.Find(SystemLanguage::English);
    }
    if (!texts) {
        Log::Error("[ATTPrePopupView] English fallback also failed");
        return false;
    }
    Log::Info("[ATTPrePopupView] Setting texts - Title: {}", texts->Title);
    TXT_Title->SetText(texts->Title);
    TXT_Message1->SetText(texts->Message1);
    TXT_Message2->SetText(texts->Message2);
    TXT_OK->SetText(texts->Update);
    return true;
}

void ATTPrePopupView::Hide()
{
    // Taken before the call, so that a callback that shows the view again keeps the callback it gives.
    if (Action callback = std::exchange(_onHideCallback, nullptr))
        callback();
    SetObjectActive(false);
}

void ATTPrePopupView::OnButtonEvent(Ref<Button> button)
{
    if (button == BTN_OK)
        Hide();
}

} // namespace Orvanta::Core::ATTPrePopup
