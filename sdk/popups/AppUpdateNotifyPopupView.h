#pragma once

#include "sdk/core/AppUpdateNotifyManager.h"
#include "sdk/popups/UIBase.h"

namespace Orvanta {

/// Asks for an update. A forced one has no way out.
class AppUpdateNotifyPopupView : public UIBase {
    ENGINE_TYPE(AppUpdateNotifyPopupView, UIBase)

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

    Ref<Button> BTN_Update, BTN_NotNow, BTN_DeviceId;
    Ref<Text> TXT_Title, TXT_Message, TXT_UpdateCaption, TXT_NotNowCaption, TXT_DeviceId;

    Callback<EResult> _onHideCallback;
    bool _lockedButtons = false;
    bool _mvfOn = false;
};

} // namespace Orvanta
