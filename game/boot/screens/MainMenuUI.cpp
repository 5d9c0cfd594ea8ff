/*
 * Appears on creation, and on a click moves the game to its started state and hides.
 */
#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levels/LevelController.h"

namespace Pelanor {

/// A title screen that waits for one tap.
class MainMenuUI : public UIPanel {
    ENGINE_TYPE(MainMenuUI, UIPanel)

    void OnCreate() override
    {
        UIPanel::OnCreate();
        PlayShow();
    }

    void Start() override { m_GameStartButton->OnClick.Subscribe(this, &MainMenuUI::OnStartClicked); }

    void OnStartClicked()
    {
        // Dropped first, so a second tap while the panel hides cannot set the state again.
        m_GameStartButton->OnClick.UnsubscribeAll(this);
        // Without a controller the panel still hides.
        if (LevelController::Instance)
            LevelController::Instance->SetGameState(GameStates::Started);
        PlayHide();
    }

    Ref<Button> m_GameStartButton;
};

REGISTER(MainMenuUI, m_GameStartButton);

} // namespace Pelanor
