#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/screens/UIController.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"

namespace Pelanor {

/// Stops game time, and offers to go on or to leave the run.
class DungeonPauseUI : public UIPanel {
    ENGINE_TYPE(DungeonPauseUI, UIPanel)

public:
    static inline Ref<DungeonPauseUI> Instance;

    void Open()
    {
        const DungeonRunPtr run = DungeonManager::Instance->CurrentRun();
        if (!run || !run->IsInRun() || IsVisible())
            return;
        SetButtonsInteractable(true);
        Time::SetScale(0);
        _isPausing = true;
        PlayShow();
    }

    void Resume()
    {
        if (std::exchange(_isPausing, false))
            Time::SetScale(1);
    }

private:
    void OnCreate() override
    {
        Instance = this;
        Base::OnCreate();
        m_ContinueButton->OnClick.Subscribe(this, &DungeonPauseUI::Dismiss);
        m_LeaveButton->OnClick.Subscribe(this, [this] {
            SetButtonsInteractable(false);
            Dismiss();
            DungeonManager::Instance->LeaveRun();
        });
    }

    void OnDestroy() override
    {
        Resume();
        Base::OnDestroy();
    }

    void Dismiss()
    {
        AudioManager::ButtonClick();
        Resume();
        PlayHide();
    }

    void SetButtonsInteractable(bool interactable)
    {
        m_LeaveButton->SetInteractable(interactable);
        m_ContinueButton->SetInteractable(interactable);
    }

    Ref<Button> m_LeaveButton, m_ContinueButton;

    bool _isPausing = false;
};

/// Takes the HUD's place in a dungeon: its name, the countdown and a pause button.
class DungeonRunUI : public UIPanel {
    ENGINE_TYPE(DungeonRunUI, UIPanel)

    void OnCreate() override
    {
        Base::OnCreate();
        m_PauseButton->OnClick.Subscribe(this, [] {
            if (!DungeonPauseUI::Instance)
                return;
            AudioManager::ButtonClick();
            DungeonPauseUI::Instance->Open();
        });
    }

    void Start() override
    {
        Base::Start();
        if (!LevelManager::Instance->IsInDungeon())
            return;
        InstantShow();
        if (UIController::Instance)
            UIController::Instance->HideHud(this);
    }

    void Update() override
    {
        const DungeonRunPtr run = IsVisible() ? DungeonManager::Instance->CurrentRun() : nullptr;
        if (!run)
            return;
        if (std::exchange(_shownRun, run) != run) {
            _shownSeconds = -1;
            m_DungeonNameText->SetText(run->Dungeon->GetLocalizedName());
        }
        const int seconds = static_cast<int>(std::ceil(run->RemainingSeconds()));
        if (std::exchange(_shownSeconds, seconds) != seconds) {
            m_TimerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
            m_TimerText->SetColor(seconds <= m_WarningSeconds ? m_TimerWarningColor : m_TimerColor);
        }
        m_PauseButton->SetObjectActive(run->IsInRun());
    }

    void OnDestroy() override
    {
        if (UIController::Instance)
            UIController::Instance->ShowHud(this);
        Base::OnDestroy();
    }

    Ref<Text> m_DungeonNameText, m_TimerText;
    Ref<Button> m_PauseButton;
    float m_WarningSeconds = 10;
    Color m_TimerColor = Color::White, m_TimerWarningColor{1, 0.35f, 0.3f, 1};

    DungeonRunPtr _shownRun;
    int _shownSeconds = -1;
};

REGISTER(DungeonPauseUI, m_LeaveButton, m_ContinueButton);
REGISTER(DungeonRunUI, m_DungeonNameText, m_TimerText, m_PauseButton, m_WarningSeconds, m_TimerColor,
         m_TimerWarningColor);

} // namespace Pelanor
