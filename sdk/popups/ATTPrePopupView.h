#pragma once

#include "sdk/popups/UIBase.h"

namespace Orvanta {

/// The pre-prompt's layout.
class ATTPrePopupView_Base : public UIBase {
    ENGINE_TYPE(ATTPrePopupView_Base, UIBase)

protected:
    ATTPrePopupView_Base() = default;

    Ref<Button> BTN_OK;
    Ref<Text> TXT_Title, TXT_Message1, TXT_Message2, TXT_OK;
};

/// Explains the platform's tracking question before it is asked. It speaks the device's language, not the SDK's.
class ATTPrePopupView : public ATTPrePopupView_Base {
    ENGINE_TYPE(ATTPrePopupView, ATTPrePopupView_Base)

public:
    /// Calls back at once when there are no texts to show.
    void Show(Action onHide);
    bool RefreshView();
    void Hide();
    void OnButtonEvent(Ref<Button> button) override;

private:
    Action _onHideCallback;
};

} // namespace Orvanta
