#pragma once

#include "sdk/popups/UIBase.h"

namespace Orvanta {

/// Explains the platform's tracking question before it is asked. It speaks the device's language, not the SDK's.
class ATTPrePopupView : public UIBase {
    ENGINE_TYPE(ATTPrePopupView, UIBase)

public:
    /// Calls back at once when there are no texts to show.
    void Show(Action onHide);
    bool RefreshView();
    void Hide();
    void OnButtonEvent(Ref<Button> button) override;

private:
    Ref<Button> BTN_OK;
    Ref<Text> TXT_Title, TXT_Message1, TXT_Message2, TXT_OK;
    Action _onHideCallback;
};

} // namespace Orvanta
