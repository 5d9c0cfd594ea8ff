#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/popups/UIBase.h"

#include <map>

namespace Orvanta {

namespace UI::Popup {
class ShowHideDirector;
}
using UI::Popup::ShowHideDirector;

namespace Core::Common::CS {

/// Customer-service texts in the SDK's language, or else in English. The tables are read from content once, on first
/// use, and never change.
class CustomerServiceMessageDB {
public:
    static SystemLanguage CurrentLanguage();
    static std::string GetiOSRefundTitle();
    static std::string GetiOSRefundMessage();
    static std::string GetiOSRefundWebsiteLine();
    static std::string GetiOSRefundBtnOKCaption();

private:
    using LanguageTexts = std::map<SystemLanguage, std::string>;

    static void Fill();
    static std::string Entry(const LanguageTexts& table);

    static inline bool _filled = false;
    static inline LanguageTexts _iOSRefundTitleSet;
    static inline LanguageTexts _iOSRefundWebsiteLinkSet;
    static inline LanguageTexts _iOSRefundBtnOKCaptionSet;
    static inline LanguageTexts _iOSRefundMessageSet;
};

namespace UI {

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
    bool _isInited = false;
    bool _isVisible = false;
    bool _lockedButtons = false;
    Action _onClickBtnOK;
    Action _onClickBtnAppleLink;

    /// The host of the store vendor's refund site, shown after the link label; set with the layout.
    std::string _refundHost;
};

} // namespace UI
} // namespace Core::Common::CS

using Core::Common::CS::CustomerServiceMessageDB;
using Core::Common::CS::UI::AppleRefundHelpPopupView;
using Core::Common::CS::UI::AppleRefundHelpPopupView_Base;

} // namespace Orvanta
