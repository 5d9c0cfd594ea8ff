#include "engine/content/Register.h"
#include "game/ui/settings/PauseMenuUI.h"

namespace Pelanor {

/// The strip along the top of the HUD, with the pause button.
class TopBarUI : public UIPanel {
    ENGINE_TYPE(TopBarUI, UIPanel)

    void Start() override
    {
        PlayShow();
        m_PauseButton->OnClick.Subscribe(m_PauseMenuUI, &PauseMenuUI::OnPauseButtonClick);
    }

    Ref<Button> m_PauseButton;
    Ref<PauseMenuUI> m_PauseMenuUI;
};

REGISTER(TopBarUI, m_PauseButton, m_PauseMenuUI);

} // namespace Pelanor
