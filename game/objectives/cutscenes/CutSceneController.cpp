/*
 * Plays the opening along a timeline whose signals pause it, resume it, trigger sounds and end it.
 * A pause fades in the tap prompt; a tap then fades it out and lets the timeline run on. Both the
 * skip button and the timeline's signal lead to PrepareForLoadGameScene, which marks the cut scene
 * as shown and loads the game scenes.
 */
#include "game/objectives/cutscenes/CutSceneController.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/audio/PlaylistController.h"
#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/boot/quality/FPSTracker.h"

namespace Pelanor {

REGISTER(CutSceneController, m_TapSfx, m_TentacleRiseSfx, m_TentacleHitSfx, m_BoneCrackSfx, m_DefaultMusicPlaylist,
         m_PlayableDirector, m_TapToContinuePanel, m_SkipButton, m_TextCanvasGroup, m_SkipButtonCanvasGroup,
         m_TextParentRect, m_ScaleUpAmount, m_BreathingDuration, m_SkipButtonAppearDelay, PauseTimeline, ResumeTimeline,
         PlayTentacleRiseSound, PlayTentacleHitSound, PlayBoneCrackSound, PrepareForLoadGameScene);

void CutSceneController::Start()
{
    AudioManager::StartPlaylist(m_DefaultMusicPlaylist, 0.2f);
    _isCutsceneRunning = true;
    // The prompt breathes the whole time, even while it is transparent. With the defaults it grows
    // to 1.2 in 0.5 s and shrinks back to 1 in 0.425 s, so one breath takes 0.925 s.
    Sequence::Create(this)
        .Append(Tween::Scale(m_TextParentRect, m_ScaleUpAmount, m_BreathingDuration).SetEase(Ease::OutSine))
        .Append(Tween::Scale(m_TextParentRect, 1, 0.85f * m_BreathingDuration).SetEase(Ease::InSine))
        .SetLoops(Forever);
    m_TextCanvasGroup->SetAlpha(0);
    m_SkipButtonCanvasGroup->SetAlpha(0);
    // An invisible skip button would end the opening for a tap meant to continue it.
    m_SkipButtonCanvasGroup->BlocksRaycasts = false;
    // The button takes taps from the moment its fade begins, not from its end 0.2 s later.
    CallAfter(m_SkipButtonAppearDelay, [this] {
        m_SkipButtonCanvasGroup->BlocksRaycasts = true;
        m_SkipButtonCanvasGroup->SetAlpha(0);
        Tween::Fade(m_SkipButtonCanvasGroup, 1, 0.2f);
    });

    m_TapToContinuePanel->OnClick.Subscribe(this, &CutSceneController::OnTapToContinueButtonClick);
    m_SkipButton->OnClick.Subscribe(this, &CutSceneController::OnSkipButtonClick);
    AnalyticsController::SendCutSceneStatus("Started");
    // Played last, so that the first signal finds the prompt hidden and the buttons connected.
    m_PlayableDirector->Play();
}

bool CutSceneController::IsWaitingForTap() const { return m_PlayableDirector->IsPaused(); }

void CutSceneController::PauseTimeline()
{
    m_PlayableDirector->Pause();
    FadePrompt(0, 1);
}

void CutSceneController::ResumeTimeline()
{
    // Starts from full alpha, so a tap in the middle of the fade-in makes the prompt jump to full
    // before it fades out.
    FadePrompt(1, 0);
    m_PlayableDirector->Resume();
}

void CutSceneController::FadePrompt(float from, float to)
{
    if (!m_TextCanvasGroup)
        return;
    // The fade before it may still run; it would fight this one.
    Tween::KillOf(m_TextCanvasGroup);
    m_TextCanvasGroup->SetAlpha(from);
    Tween::Fade(m_TextCanvasGroup, to, 0.35f);
}

void CutSceneController::OnTapToContinueButtonClick()
{
    // The panel can be tapped at any time, but a tap counts only while the timeline is paused.
    if (!IsWaitingForTap())
        return;
    AudioManager::Play(m_TapSfx);
    ResumeTimeline();
}

void CutSceneController::OnSkipButtonClick()
{
    m_SkipButton->OnClick.Unsubscribe(this, &CutSceneController::OnSkipButtonClick);
    PrepareForLoadGameScene();
}

void CutSceneController::PlayTentacleRiseSound() { AudioManager::Play(m_TentacleRiseSfx); }

void CutSceneController::PlayTentacleHitSound() { AudioManager::Play(m_TentacleHitSfx); }

void CutSceneController::PlayBoneCrackSound() { AudioManager::Play(m_BoneCrackSfx); }

void CutSceneController::PrepareForLoadGameScene()
{
    // Reads and clears the flag in one step, so a skip followed by the timeline's own signal does
    // not save, report and load twice.
    if (!std::exchange(_isCutsceneRunning, false))
        return;
    m_SkipButton->SetObjectActive(false);
    SaveSystem::SetBool(ShowedKey, true);
    SaveSystem::Save();
    // Ends the endless breathing too, before the scene that holds its target is replaced. It comes
    // ahead of the loading screen so that tweens started by that screen are spared.
    Tween::KillAll();
    AnalyticsController::SendCutSceneStatus("Completed");
    if (FPSTracker::Instance)
        FPSTracker::Instance->SendFPSAnalytics();
    SceneLoadingUI::ShowIfPresent();
    LevelManager::Instance->LoadGamesScenes();
}

} // namespace Pelanor
