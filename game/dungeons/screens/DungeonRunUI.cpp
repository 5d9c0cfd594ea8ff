/*
 * Runs the on-screen side of a dungeon: a countdown panel that replaces the HUD, and a pause panel
 * opened from its button. The countdown panel polls the manager's current run each frame and
 * rewrites its texts only when the run or the whole second changes. The pause panel sets the time
 * scale to 0 and remembers that it did so, so that continuing, leaving or being destroyed restores
 * it exactly once. The HUD is handled the same way: it is hidden at the start, and given back on
 * destruction only if this panel hid it.
 */
#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/screens/UIController.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"

namespace Pelanor::Dungeon::UI {

/// Stops game time, and offers to go on or to leave the run.
class DungeonPauseUI : public UIPanel {
    ENGINE_TYPE(DungeonPauseUI, UIPanel)

public:
    // Null before the panel is created and after it is destroyed, so callers must check it.
    static Ref<DungeonPauseUI> Instance() { return s_Instance; }

    // Does nothing without a run in progress or when already visible, so a repeated press cannot
    // pause twice.
    void Open()
    {
        const DungeonRunPtr run = DungeonManager::Instance->CurrentRun();
        if (!run || !run->IsInRun() || IsVisible())
            return;
        m_TitleText->SetText(m_Title.Get());
        m_MessageText->SetText(m_Message.Get());
        m_LeaveButtonText->SetText(m_LeaveLabel.Get());
        m_ContinueButtonText->SetText(m_ContinueLabel.Get());
        // OnLeave turns both buttons off, so each opening has to turn them on again.
        SetButtonsInteractable(true);
        Time::SetScale(0);
        _isPausing = true;
        PlayShow();
    }

    // Restarts time only if this panel stopped it. Later calls find the flag down and leave the
    // time scale alone, so it can be called from several places.
    void Resume()
    {
        if (std::exchange(_isPausing, false))
            Time::SetScale(1);
    }

private:
    void OnCreate() override
    {
        s_Instance = this;
        Base::OnCreate();
        m_ContinueButton->OnClick.Subscribe(this, &DungeonPauseUI::OnContinue);
        m_LeaveButton->OnClick.Subscribe(this, &DungeonPauseUI::OnLeave);
    }

    void OnDestroy() override
    {
        if (s_Instance == this)
            s_Instance = nullptr;
        m_ContinueButton->OnClick.Unsubscribe(this, &DungeonPauseUI::OnContinue);
        m_LeaveButton->OnClick.Unsubscribe(this, &DungeonPauseUI::OnLeave);
        // If the panel goes away while paused, nothing else here would set the time scale back
        // from 0.
        Resume();
        Base::OnDestroy();
    }

    void OnContinue()
    {
        AudioManager::ButtonClick();
        Resume();
        PlayHide();
    }

    // The buttons go off first, so a second press during the hide cannot leave the run again. Time
    // is restored before LeaveRun, so that whatever follows does not start with a stopped clock.
    void OnLeave()
    {
        AudioManager::ButtonClick();
        SetButtonsInteractable(false);
        Resume();
        PlayHide();
        DungeonManager::Instance->LeaveRun();
    }

    void SetButtonsInteractable(bool interactable)
    {
        m_LeaveButton->SetInteractable(interactable);
        m_ContinueButton->SetInteractable(interactable);
    }

    static inline Ref<DungeonPauseUI> s_Instance;

    Ref<Text> m_TitleText, m_MessageText;
    Ref<Button> m_LeaveButton;
    Ref<Text> m_LeaveButtonText;
    Ref<Button> m_ContinueButton;
    Ref<Text> m_ContinueButtonText;
    LocalizedString m_Title, m_Message, m_LeaveLabel, m_ContinueLabel;

    bool _isPausing = false;
};

/// Takes the HUD's place in a dungeon: its name, the countdown and a pause button.
class DungeonRunUI : public UIPanel {
    ENGINE_TYPE(DungeonRunUI, UIPanel)

    void OnCreate() override
    {
        Base::OnCreate();
        m_PauseButton->OnClick.Subscribe(this, &DungeonRunUI::OnPauseClicked);
    }

    void OnPauseClicked()
    {
        const Ref<DungeonPauseUI> pause = DungeonPauseUI::Instance();
        if (!pause)
            return;
        AudioManager::ButtonClick();
        pause->Open();
    }

    void Start() override
    {
        Base::Start();
        // Outside a dungeon the panel stays as it is and the HUD is left untouched.
        if (!LevelManager::Instance->IsInDungeon())
            return;
        InstantShow();
        if (UIController::Instance) {
            UIController::Instance->HideHud(this);
            // Remembered so that OnDestroy calls ShowHud only to match a HideHud made here.
            _isHidingHud = true;
        }
    }

    void Update() override
    {
        // A hidden panel counts as having no run, which skips all the work below.
        const DungeonRunPtr run = IsVisible() ? DungeonManager::Instance->CurrentRun() : nullptr;
        if (!run)
            return;
        if (std::exchange(_shownRun, run) != run) {
            // No countdown second is -1, so the timer is written for the new run even if it starts
            // on the same second the last one showed.
            _shownSeconds = -1;
            m_DungeonNameText->SetText(run->Dungeon->GetLocalizedName());
        }
        // Rounded up, so 00:00 does not appear while part of a second remains. With 74.2 seconds
        // left this gives 75, shown as 01:15.
        const int seconds = static_cast<int>(std::ceil(run->RemainingSeconds()));
        if (std::exchange(_shownSeconds, seconds) != seconds) {
            m_TimerText->SetText(Format::Composite("{0:00}:{1:00}", seconds / 60, seconds % 60));
            // Compares the rounded value, so with the default limit of 10 the colour changes just
            // as the text turns to 00:10.
            m_TimerText->SetColor(seconds <= m_WarningSeconds ? m_TimerWarningColor : m_TimerColor);
        }
        // The button is present only while the run is in progress. Comparing first avoids setting
        // the same state every frame.
        if (m_PauseButton->GetSceneObject()->IsActiveSelf() != run->IsInRun())
            m_PauseButton->SetObjectActive(run->IsInRun());
    }

    void OnDestroy() override
    {
        m_PauseButton->OnClick.Unsubscribe(this, &DungeonRunUI::OnPauseClicked);
        if (_isHidingHud && UIController::Instance)
            UIController::Instance->ShowHud(this);
        _isHidingHud = false;
        Base::OnDestroy();
    }

    Ref<Text> m_DungeonNameText, m_TimerText;
    Ref<Button> m_PauseButton;
    // Whole seconds on display at or below this use the warning colour.
    float m_WarningSeconds = 10;
    Color m_TimerColor = Color::White, m_TimerWarningColor{1, 0.35f, 0.3f, 1};

    DungeonRunPtr _shownRun;
    int _shownSeconds = -1;
    bool _isHidingHud = false;
};

REGISTER(DungeonPauseUI, m_TitleText, m_MessageText, m_LeaveButton, m_LeaveButtonText, m_ContinueButton,
         m_ContinueButtonText, m_Title, m_Message, m_LeaveLabel, m_ContinueLabel);
REGISTER(DungeonRunUI, m_DungeonNameText, m_TimerText, m_PauseButton, m_WarningSeconds, m_TimerColor,
         m_TimerWarningColor);

} // namespace Pelanor::Dungeon::UI

namespace Pelanor {
using Dungeon::UI::DungeonPauseUI;
using Dungeon::UI::DungeonRunUI;
} // namespace Pelanor
