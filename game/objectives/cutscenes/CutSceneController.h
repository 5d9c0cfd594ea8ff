#pragma once

#include "engine/audio/SoundName.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class CanvasGroup;
class PlaylistController;
class RectTransform;
class Timeline;
} // namespace Engine

namespace Pelanor {

/// Runs the opening, which waits for a tap wherever its timeline says so, and loads the game at its end.
class CutSceneController : public Component {
    ENGINE_TYPE(CutSceneController, Component)

public:
    static constexpr std::string_view ShowedKey = "CutSceneShowedKey";

    static inline Ref<CutSceneController> Instance;

    bool IsWaitingForTap() const;

    // The timeline's signals
    void PauseTimeline();
    void ResumeTimeline();
    void PlayTentacleRiseSound();
    void PlayTentacleHitSound();
    void PlayBoneCrackSound();
    /// Only the first call acts.
    void PrepareForLoadGameScene();

    // The buttons
    void OnTapToContinueButtonClick();
    void OnSkipButtonClick();

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void FadePrompt(float from, float to);

    SoundName m_TapSfx, m_TentacleRiseSfx, m_TentacleHitSfx, m_BoneCrackSfx;
    Ref<PlaylistController> m_DefaultMusicPlaylist;
    Ref<Timeline> m_PlayableDirector;
    Ref<Button> m_TapToContinuePanel;
    Ref<Button> m_SkipButton;
    Ref<CanvasGroup> m_TextCanvasGroup;
    Ref<CanvasGroup> m_SkipButtonCanvasGroup;
    Ref<RectTransform> m_TextParentRect;
    float m_ScaleUpAmount = 1.2f;
    float m_BreathingDuration = 0.5f;
    float m_SkipButtonAppearDelay = 1;

    bool _isCutsceneRunning = true;
};

} // namespace Pelanor
