/*
 * Declares a two-button question window reached through static calls, which go to one shared
 * instance.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Pelanor {

/// A question with two answers. Exactly one callback runs after it has hidden; any way out but OK is a cancel.
class ConfirmWindow : public UIPanel {
    ENGINE_TYPE(ConfirmWindow, UIPanel)

public:
    // Without an instance this does nothing, and neither callback runs.
    static void ShowWindow(std::string msg, Action onOkay, Action onCancel = {},
                           std::optional<std::string> okayText = {}, std::optional<std::string> cancelText = {});
    // Fills the arguments into the text at the call and then goes the same way.
    static void ShowWindow(const LocalizedString& msg, const std::vector<FormatArg>& arguments, Action onOkay,
                           Action onCancel = {}, std::optional<std::string> okayText = {},
                           std::optional<std::string> cancelText = {});

private:
    void OnCreate() override;
    void BeforeShow() override;
    void AfterHide() override;

    void OnOkayButtonClicked() { Answer(true); }
    void OnCancelButtonClicked() { Answer(false); }
    void Answer(bool okay);

    static inline Ref<ConfirmWindow> _instance;

    Ref<Button> m_OkayButton;
    Ref<Button> m_CancelButton;
    Ref<Text> m_ConfirmText;
    // Used for a button whose caption the caller leaves out.
    LocalizedString OkayLabel, CancelLabel;

    Action _okayBtnAction, _cancelBtnAction;
    // False from each showing until OK is pressed, so cancel is the default.
    bool _okayButtonClicked = false;
};

} // namespace Pelanor
