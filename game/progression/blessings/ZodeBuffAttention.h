#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace Pelanor {

class BlessingItem;

/// A label that pops up beside the blessing button, shakes, and slides away.
class ZodeBuffAttentionAnimation : public Component {
    ENGINE_TYPE(ZodeBuffAttentionAnimation, Component)

public:
    /// Ignored while a label shows.
    void Play(std::string message);
    void Hide();

private:
    void Start() override;
    void LateUpdate() override;
    void StartShake();
    void PausePlaying();
    /// Whether a lesson hand of another button on the same sidebar shows.
    bool SidebarHandShows() const;

    Ref<RectTransform> m_Rect;
    Ref<CanvasGroup> m_RectCanvasGroup;
    Ref<Text> m_Text;
    float m_InitialZRotation = 40, m_ScaleUpDuration = 0.45f;
    float m_FirstShakeDelay = 1, m_ShakeDuration = 1, m_ShakeInterval = 1;
    int m_ShakeCount = 2;
    float m_HideDuration = 1;
    Vec2 m_RectInitialPos{0}, m_RectHidePos{0};
    // Built once and kept, each restarted from its start.
    Sequence _showSequence, _shakeSequence, _hideSequence;
    bool _isShowed = false;
    /// Stepped aside for a sidebar hand, with the sequence that it stopped.
    bool _waiting = false;
    Sequence _held;
};

/// Chooses the moments at which the player is reminded of the blessings.
class ZodeBuffAttentionGrabber : public Component {
    ENGINE_TYPE(ZodeBuffAttentionGrabber, Component)

public:
    void GrabAttentionIfAnyBlessingAvailable(float delay);
    void PlayAttention(std::string message) { m_ZodeBuffAttentionAnimation->Play(std::move(message)); }
    /// Whether the list holds a damage blessing that is not running.
    bool CheckIfDamageBlessingAvailable() const;

private:
    void Start() override;
    void OnDestroy() override;
    void OnBlessingEnded(Ref<BlessingItem>);
    void OnPlayerRespawn(bool isRevive);
    void OnAllLevelUpActionsCompleted();

    int m_AttentionAtLevelUpFromXPLevel = 0;
    float m_DelayToShowAfterSubsequentDeath = 0;
    Ref<ZodeBuffAttentionAnimation> m_ZodeBuffAttentionAnimation;
    float _lastShowedOnDeathAtTime = -99999;
};

} // namespace Pelanor
