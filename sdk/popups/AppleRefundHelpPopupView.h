#pragma once

#include "sdk/popups/UIBase.h"

namespace Orvanta {

class ShowHideDirector;

/// Customer-service texts in the SDK's language, or else in English.
namespace CustomerServiceMessageDB {

std::string GetiOSRefundTitle();
std::string GetiOSRefundMessage();
std::string GetiOSRefundWebsiteLine();
std::string GetiOSRefundBtnOKCaption();

} // namespace CustomerServiceMessageDB

/// The refund guide. Its buttons only call back: the caller hides it and opens the site.
class AppleRefundHelpPopupView : public UIBase {
    ENGINE_TYPE(AppleRefundHelpPopupView, UIBase)

public:
    void Init();
    /// Ignored while it is visible or still hiding.
    void Show(Action onClickOk, Action onClickLink);
    void Hide();
    void RefreshLocalization();
    void OnButtonEvent(Ref<Button> button) override;

private:
    Ref<Button> BTN_AppleLink, BTN_OK;
    Ref<Text> TXT_Title, TXT_Message, TXT_AppleLink, TXT_BtnOKCaption;
    Ref<ShowHideDirector> _showHideDirector;
    std::string _refundHost;

    bool _isInited = false;
    bool _isVisible = false;
    bool _lockedButtons = false;
    Action _onClickBtnOK;
    Action _onClickBtnAppleLink;
};

} // namespace Orvanta
