#include "sdk/popups/AppUpdateNotifyPopupView.h"

#include "engine/content/Content.h"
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

REGISTER(AppUpdateNotifyPopupView_Base, BTN_Update, BTN_NotNow, BTN_DeviceId, TXT_Title, TXT_Message, TXT_UpdateCaption,
         TXT_NotNowCaption, TXT_DeviceId);
REGISTER(AppUpdateNotifyPopupView);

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

void AppUpdateNotifyPopupView::LoadTextSets()
{
    if (!_textSet.empty())
        return;
    const auto textOf = [](const Node& node) {
        return LocalizeText{node["Title"].Text(), node["Message"].Text(), node["Update"].Text(), node["NotNow"].Text()};
    };
    for (const auto& [name, texts] : Content::ReadYaml("sdk/update.data.yaml").Entries()) {
        if (const std::optional<SystemLanguage> language = ParseEnum<SystemLanguage>(name)) {
            _textSet.emplace(*language, textOf(texts));
            _forcedUpdateTextSet.emplace(*language, textOf(texts.MergedWith(texts["Forced"])));
        }
    }
}

bool AppUpdateNotifyPopupView::RefreshView()
{
    LoadTextSets();
    const TextSet& texts = _mvfOn ? _forcedUpdateTextSet : _textSet;
    auto found = texts.find(App::Language());
    if (found == texts.end())
        found = texts.find(SystemLanguage::English);
    if (found == texts.end())
        return false;
    TXT_Title->SetText(found->second.Title);
    TXT_Message->SetText(found->second.Message);
    TXT_UpdateCaption->SetText(found->second.Update);
    TXT_NotNowCaption->SetText(found->second.NotNow);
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
    if (button == BTN_Update) {
        Answer(EResult::Update);
    } else if (button == BTN_NotNow) {
        Answer(EResult::NotNow);
    } else if (button == BTN_DeviceId) {
        Clipboard::SetText(TXT_DeviceId->GetText());
        SimpleToastMessage::Show("Copied to clipboard", {}, ToastOrder);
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
