#include "sdk/popups/AppleRefundHelpPopupView.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/App.h"
#include "sdk/popups/ShowHideDirector.h"

namespace Orvanta::Core::Common::CS {

void CustomerServiceMessageDB::Fill()
{
    if (std::exchange(_filled, true))
        return;
    using enum SystemLanguage;
    for (const SystemLanguage language : {Korean, English, ChineseSimplified, ChineseTraditional, Japanese, German,
                                          French, Spanish, Portuguese, Russian, Italian, Turkish}) {
        if (!HasPopupTexts("refund", language))
            continue;
        const Node texts = PopupTexts("refund", language);
        for (const auto& [table, key] : {std::pair{&_iOSRefundTitleSet, "Title"},
                                         {&_iOSRefundWebsiteLinkSet, "Link"},
                                         {&_iOSRefundBtnOKCaptionSet, "OK"},
                                         {&_iOSRefundMessageSet, "Message"}})
            if (texts.Has(key))
                (*table)[language] = texts[key].Text();
    }
}

std::string CustomerServiceMessageDB::Entry(const LanguageTexts& table)
{
    for (const SystemLanguage language : {CurrentLanguage(), SystemLanguage::English})
        if (const auto entry = table.find(language); entry != table.end())
            return entry->second;
    return {};
}

SystemLanguage CustomerServiceMessageDB::CurrentLanguage() { return App::Language(); }

std::string CustomerServiceMessageDB::GetiOSRefundTitle()
{
    Fill();
    return Entry(_iOSRefundTitleSet);
}

std::string CustomerServiceMessageDB::GetiOSRefundMessage()
{
    Fill();
    return Entry(_iOSRefundMessageSet);
}

std::string CustomerServiceMessageDB::GetiOSRefundWebsiteLine()
{
    Fill();
    return Entry(_iOSRefundWebsiteLinkSet);
}

std::string CustomerServiceMessageDB::GetiOSRefundBtnOKCaption()
{
    Fill();
    return Entry(_iOSRefundBtnOKCaptionSet);
}

} // namespace Orvanta::Core::Common::CS

namespace Orvanta::Core::Common::CS::UI {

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
    if (_isVisible)
        return;
    _onClickBtnOK = onClickOk;
    _onClickBtnAppleLink = onClickLink;
    RefreshLocalization();
    SetObjectActive(true);
    _showHideDirector->Show({this, [this] { _lockedButtons = false; }});
    _isVisible = true;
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
    TXT_Title->SetText(CustomerServiceMessageDB::GetiOSRefundTitle());
    TXT_Message->SetText(CustomerServiceMessageDB::GetiOSRefundMessage());
    TXT_AppleLink->SetText(
        fmt::format("<color=#323232>{}</color> {}", CustomerServiceMessageDB::GetiOSRefundWebsiteLine(), _refundHost));
    TXT_BtnOKCaption->SetText(CustomerServiceMessageDB::GetiOSRefundBtnOKCaption());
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

} // namespace Orvanta::Core::Common::CS::UI
