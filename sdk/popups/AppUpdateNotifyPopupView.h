#pragma once

#include "sdk/core/AppUpdateNotifyManager.h"
#include "sdk/popups/UIBase.h"

namespace Orvanta {

/// The update popup's layout.
class AppUpdateNotifyPopupView_Base : public UIBase {
    ENGINE_TYPE(AppUpdateNotifyPopupView_Base, UIBase)

protected:
    AppUpdateNotifyPopupView_Base() = default;

    Ref<Button> BTN_Update, BTN_NotNow, BTN_DeviceId;
    Ref<Text> TXT_Title, TXT_Message, TXT_UpdateCaption, TXT_NotNowCaption, TXT_DeviceId;
};

/// Asks for an update. A forced one has no way out.
class AppUpdateNotifyPopupView : public AppUpdateNotifyPopupView_Base {
    ENGINE_TYPE(AppUpdateNotifyPopupView, AppUpdateNotifyPopupView_Base)

public:
    using EResult = AppUpdateNotifyManager::EResult;

    struct LocalizeText {
        std::string Title, Message, Update, NotNow;
    };
    using TextSet = std::map<SystemLanguage, LocalizeText>;

    void Show(bool forced, Callback<EResult> callback);
    bool RefreshView();
    void Hide() { Answer(EResult::NotNow); }
    void OnButtonEvent(Ref<Button> button) override;

private:
    void Answer(EResult result);
    /// From the SDK's own table, where the forced texts override the optional ones.
    static void LoadTextSets();

    static inline TextSet _textSet, _forcedUpdateTextSet;

    Callback<EResult> _onHideCallback;
    bool _lockedButtons = false;
    bool _mvfOn = false;
};

} // namespace Orvanta
