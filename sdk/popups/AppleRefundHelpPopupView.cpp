#include "sdk/popups/AppleRefundHelpPopupView.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/App.h"
#include "sdk/popups/ShowHideDirector.h"

namespace Orvanta {
namespace {

/// The current language's entry, else the English one, else nothing.
std::string RefundText(std::string_view key)
{
    for (const SystemLanguage language : {CustomerServiceMessageDB::CurrentLanguage(), SystemLanguage::English})
        if (HasPopupTexts("refund", language) && PopupTexts("refund", language).Has(key))
            return PopupTexts("refund", language)[key].Text();
    return {};
}

} // namespace

SystemLanguage CustomerServiceMessageDB::CurrentLanguage() { return App::Language(); }
std::string CustomerServiceMessageDB::GetiOSRefundTitle() { return RefundText("Title"); }
std::string CustomerServiceMessageDB::GetiOSRefundMessage() { return RefundText("Message"); }
std::string CustomerServiceMessageDB::GetiOSRefundWebsiteLine() { return RefundText("Link"); }
std::string CustomerServiceMessageDB::GetiOSRefundBtnOKCaption() { return RefundText("OK"); }

REGISTER(AppleRefundHelpPopupView_Base, BTN_AppleLink, BTN_OK, IMG_Dimd, RTF_Contents, TXT_Title, TXT_Message,
         TXT_AppleLink, TXT_BtnOKCaption);
REGISTER(AppleRefundHelpPopupView, _showHideDirector, _refundHost);

void AppleRefundHelpPopupView::Init()
{
    if (std::exchange(_isInited, true))
        return;
    _showHideDirector->Init();
    SetObjectActive(false);
}

void AppleRefundHelpPopupView::Show(Action onClickOk, Action onClickLink)
{
    if (std::exchange(_isVisible, true))
        return;
    _onClickBtnOK = onClickOk;
    _onClickBtnAppleLink = onClickLink;
    RefreshLocalization();
    SetObjectActive(true);
    _showHideDirector->Show({this, [this] { _lockedButtons = false; }});
}

void AppleRefundHelpPopupView::Hide()
{
    const auto onHidden = [this] {
        _isVisible = false;
        SetObjectActive(false);
    };
    if (_isVisible)
        _showHideDirector->Hide({this, onHidden});
}

void AppleRefundHelpPopupView::RefreshLocalization()
{
    using namespace CustomerServiceMessageDB;
    TXT_Title->SetText(GetiOSRefundTitle());
    TXT_Message->SetText(GetiOSRefundMessage());
    TXT_AppleLink->SetText(fmt::format("<color=#323232>{}</color> {}", GetiOSRefundWebsiteLine(), _refundHost));
    TXT_BtnOKCaption->SetText(GetiOSRefundBtnOKCaption());
}

void AppleRefundHelpPopupView::OnButtonEvent(Ref<Button> button)
{
    if (!button || _lockedButtons)
        return;
    if (button == BTN_OK) {
        _lockedButtons = true;
        _onClickBtnOK();
    } else if (button == BTN_AppleLink) {
        _onClickBtnAppleLink();
    }
}

} // namespace Orvanta
