#pragma once

#include "sdk/popups/UIBase.h"

namespace Orvanta {
namespace Core::ATTPrePopup {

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
    /// The pre-prompt's texts in one language; `Update` is the caption of its one button.
    struct LocalizeText {
        LocalizeText(std::string title, std::string message1, std::string message2, std::string update)
            : Title(std::move(title)), Message1(std::move(message1)), Message2(std::move(message2)),
              Update(std::move(update))
        {}

        std::string Title;
        std::string Message1;
        std::string Message2;
        std::string Update;
    };

    /// Calls back at once when there are no texts to show.
    void Show(Action onHide);
    bool RefreshView();
    void Hide();
    void OnButtonEvent(Ref<Button> button) override;

private:
    /// Fills `_textSet` once for the process, from the texts that content holds for each language, in their order.
    static void FillTextSet();

    static inline OrderedMap<SystemLanguage, LocalizeText> _textSet;
    static inline bool _textSetFilled = false;

    Action _onHideCallback;
};

} // namespace Core::ATTPrePopup

using Core::ATTPrePopup::ATTPrePopupView;
using Core::ATTPrePopup::ATTPrePopupView_Base;

} // namespace Orvanta
