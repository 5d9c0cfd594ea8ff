#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/chests/countdowns/TimerCountdown.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Pelanor {

/// Pops the ring of a `WaitToUnlock` up and down.
class WaitToUnlockTimerUI : public Component {
    ENGINE_TYPE(WaitToUnlockTimerUI, Component)

public:
    void Show();
    void Hide();
    void Complete();

private:
    void OnCreate() override;
    /// Paused, and kept to be played again.
    Sequence CreateSequence(Tween motion, float alpha);

    Vec3 m_InitialPosition{0};
    Vec3 m_TargetPosition{0};
    float m_TargetScale = 1;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Transform> m_TimerParent;

    Sequence _popUpSequence, _popDownSequence, _completeSequence;
};

/// Once armed, completes when the crab has stood in a trigger for long enough.
class WaitToUnlock : public Component {
    ENGINE_TYPE(WaitToUnlock, Component)

public:
    void InitializeEvents();

private:
    void OnCreate() override { _unlockTimerUI = GetComponent<WaitToUnlockTimerUI>(); }
    void Start() override;
    void Update() override;
    void StopListening();
    void OnTriggerEnterEvent(Ref<SceneObject>, Ref<Collider> other);
    void OnTriggerExitEvent(Ref<SceneObject>, Ref<Collider> other);

    Ref<SceneObject> m_Timer;
    Ref<Image> m_FillImage;
    float m_FillSpeed = 20;
    float m_NeededTimeToComplete = 1;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    SoundName m_Sfx;

public:
    Event<> OnTimerCompleteEvent;
    Event<> m_OnEnterTriggerEventLauncher;
    Event<> m_OnExitTriggerEventLauncher;

private:
    bool _isPlayerInsideTrigger = false;
    /// The fill has completed.
    bool _isCompete = false;
    float _timer = 0;
    Ref<WaitToUnlockTimerUI> _unlockTimerUI;
};

} // namespace Pelanor
