#pragma once

#include "framework/utilities/TriggerEventLauncher.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Pelanor {

/// One frame of a stay: the timer fills while the crab stands inside and drains five times as fast while it does not.
/// Left unclamped, so that a display can tell when it has drained below zero.
void AdvanceStayTimer(float& timer, bool isPlayerInside);
/// Holds the timer within the time needed and eases the ring after it.
void ClampStayTimer(float& timer, float needed, Image& ring, float ringSpeed);

namespace Utilities {

/// Raises its event once for each stay of the crab in a trigger that is long enough.
class TimerCountdown : public Component {
    ENGINE_TYPE(TimerCountdown, Component)

public:
    void ResetTimer();
    void UpdateTimer();

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnterEvent(Ref<SceneObject>, Ref<Collider> other);
    void OnTriggerExitEvent(Ref<SceneObject>, Ref<Collider> other);
    void UpdateFillImageDisplay();
    void CheckTimerCompletion();

    float m_CountdownTime = 1;
    Ref<SceneObject> m_TimerParent;
    Ref<Image> m_FillImage;
    float m_FillLerpSpeed = 20;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;

public:
    Event<> TimerCompleteEvent;

private:
    bool _isPlayerInsideTrigger = false;
    bool _isComplete = false;
    float _timer = 0;
};

} // namespace Utilities

using Utilities::TimerCountdown;

} // namespace Pelanor
