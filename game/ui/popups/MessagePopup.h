#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Pelanor {

/// What the alert and the non-blocking message share: a title, a text and one button. A second show replaces the
/// first, whose callback never runs.
class MessagePopup : public UIPanel {
    ENGINE_TYPE(MessagePopup, UIPanel)

protected:
    void OnCreate() override;
    void Present(std::string msg, std::string title, Action onClose, std::optional<std::string> okayButtonText);

private:
    void AfterHide() override;
    void OnOkayButtonClicked();

    Ref<Text> m_TitleText;
    Ref<Text> m_MsgText;
    Ref<Text> m_OkayButtonText;
    Ref<Button> m_OkayButton;

    Action _onClose;
};

/// Makes `popup` the one that lasts for the whole run, or destroys it when there is one already.
template<class T>
bool BecomeLastingInstance(Ref<T>& instance, T* popup)
{
    if (instance && instance != popup) {
        Destroy(popup->GetSceneObject());
        return false;
    }
    instance = popup;
    popup->GetSceneObject()->KeepAcrossScenes();
    return true;
}

} // namespace Pelanor
