#include "sdk/popups/AppUpdateNotifyPopupView.h"

#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "sdk/core/App.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/popups/SimpleToastMessage.h"

namespace Orvanta {
namespace {
constexpr int ToastOrder = 3500;
}

REGISTER(AppUpdateNotifyPopupView, BTN_Update, BTN_NotNow, BTN_DeviceId, TXT_Title, TXT_Message, TXT_UpdateCaption,
         TXT_NotNowCaption, TXT_DeviceId);

void AppUpdateNotifyPopupView::Show(bool forced, Callback<EResult> callback)
{
    _lockedButtons = false;
    _onHideCallback = callback;
    _mvfOn = forced;
    const bool filled = RefreshView();
    SetObjectActive(filled);
    if (!filled)
        callback(EResult::FailedToShow);
}

bool AppUpdateNotifyPopupView::RefreshView()
{
    Node texts = PopupTexts("update", App::Language());
    if (!texts)
        return false;
    if (_mvfOn)
        texts = texts.MergedWith(texts["Forced"]);
    TXT_Title->SetText(texts["Title"].Text());
    TXT_Message->SetText(texts["Message"].Text());
    TXT_UpdateCaption->SetText(texts["Update"].Text());
    TXT_NotNowCaption->SetText(texts["NotNow"].Text());
    BTN_NotNow->SetObjectActive(!_mvfOn);
    BTN_DeviceId->SetObjectActive(BuildSetting::IS_DEV);
    if (BuildSetting::IS_DEV)
        TXT_DeviceId->SetText(Device::UniqueId());
    return true;
}

void AppUpdateNotifyPopupView::OnButtonEvent(Ref<Button> button)
{
    if (_lockedButtons)
        return;
    if (button == BTN_DeviceId) {
        Clipboard::SetText(TXT_DeviceId->GetText());
        SimpleToastMessage::Show("Copied to clipboard", {}, ToastOrder);
    } else {
        Answer(button == BTN_Update ? EResult::Update : EResult::NotNow);
    }
}

void AppUpdateNotifyPopupView::Answer(EResult result)
{
    _onHideCallback(result);
    if (_mvfOn)
        return;
    _lockedButtons = true;
    _onHideCallback = nullptr;
    SetObjectActive(false);
}

} // namespace Orvanta
