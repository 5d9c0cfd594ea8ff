#pragma once

#include "framework/utilities/TriggerEventLauncher.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Pelanor {

/// Fills while the crab stands somewhere, and drains five times as fast while it does not.
struct StayTimer {
    /// One frame of it; the ring eases after the timer. True once it is full.
    bool Step(float needed, Image& ring, float ringSpeed);
    void Advance();

    float seconds = 0;
    bool isPlayerInside = false;
    bool isComplete = false;
};

/// Raises its event once for each stay of the crab in a trigger that is long enough.
class TimerCountdown : public Component {
    ENGINE_TYPE(TimerCountdown, Component)

public:
    void ResetTimer();
    void UpdateTimer() { _timer.Advance(); }

    Event<> TimerCompleteEvent;

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnterEvent(Ref<SceneObject>, Ref<Collider> other);
    void OnTriggerExitEvent(Ref<SceneObject>, Ref<Collider> other);

    float m_CountdownTime = 1;
    Ref<SceneObject> m_TimerParent;
    Ref<Image> m_FillImage;
    float m_FillLerpSpeed = 20;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;

    StayTimer _timer;
};

} // namespace Pelanor
