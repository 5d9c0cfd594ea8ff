/*
 * Listens for state changes and for the restart button: failure shows the panel, and a click
 * clears running work and loads the boot scene.
 */
#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levels/LevelController.h"

namespace Pelanor {

/// Shows when the game's state becomes `Failed`, and offers to start again from the boot scene.
class LevelFailedUI : public UIPanel {
    ENGINE_TYPE(LevelFailedUI, UIPanel)

    static constexpr int BootSceneIndex = 1;

    void Start() override
    {
        UIPanel::Start();
        // Subscribed under this object, which lets OnDestroy remove the unnamed lambda.
        LevelController::Instance->GameStateChangeEvent.Subscribe(this, [this](GameStates state) {
            if (state == GameStates::Failed)
                PlayShow();
        });
        m_RestartButton->OnClick.Subscribe(this, &LevelFailedUI::Restart);
    }

    void OnDestroy() override
    {
        UIPanel::OnDestroy();
        // The controller may be destroyed before this panel.
        if (LevelController::Instance)
            LevelController::Instance->GameStateChangeEvent.UnsubscribeAll(this);
    }

    void Restart()
    {
        // Both stops come before PlayHide, so they cannot cut off what it starts.
        Tween::KillAll();
        StopAllRoutines();
        PlayHide();
        Scenes::Load(BootSceneIndex);
    }

    Ref<Button> m_RestartButton;
};

REGISTER(LevelFailedUI, m_RestartButton);

} // namespace Pelanor
