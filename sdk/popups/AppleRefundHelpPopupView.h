#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/popups/UIBase.h"

namespace Orvanta {

class ShowHideDirector;

/// Customer-service texts in the SDK's language, or else in English.
namespace CustomerServiceMessageDB {

SystemLanguage CurrentLanguage();
std::string GetiOSRefundTitle();
std::string GetiOSRefundMessage();
std::string GetiOSRefundWebsiteLine();
std::string GetiOSRefundBtnOKCaption();

} // namespace CustomerServiceMessageDB

/// The refund guide's layout.
class AppleRefundHelpPopupView_Base : public UIBase {
    ENGINE_TYPE(AppleRefundHelpPopupView_Base, UIBase)

protected:
    AppleRefundHelpPopupView_Base() = default;

    Ref<Button> BTN_AppleLink, BTN_OK;
    Ref<Image> IMG_Dimd;
    Ref<RectTransform> RTF_Contents;
    Ref<Text> TXT_Title, TXT_Message, TXT_AppleLink, TXT_BtnOKCaption;
};

/// The refund guide. Its buttons only call back: the caller hides it and opens the site.
class AppleRefundHelpPopupView : public AppleRefundHelpPopupView_Base {
    ENGINE_TYPE(AppleRefundHelpPopupView, AppleRefundHelpPopupView_Base)

public:
    void Init();
    /// Ignored while it is visible or still hiding.
    void Show(Action onClickOk, Action onClickLink);
    void Hide();
    void RefreshLocalization();
    void OnButtonEvent(Ref<Button> button) override;

private:
    Ref<ShowHideDirector> _showHideDirector;
    std::string _refundHost;

    bool _isInited = false;
    bool _isVisible = false;
    bool _lockedButtons = false;
    Action _onClickBtnOK;
    Action _onClickBtnAppleLink;
};

} // namespace Orvanta
