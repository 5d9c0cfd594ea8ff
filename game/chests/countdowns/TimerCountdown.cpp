/*
 * Measures how long the player stays in a trigger and raises an event when that is long enough.
 * Entering and leaving set the flag and show or reset the display, while Update advances the
 * timer, clamps it, moves the ring and then tests for completion. Once complete, Update does
 * nothing until ResetTimer, which leaving the trigger also calls.
 */
#include "game/chests/countdowns/TimerCountdown.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/boot/layers/GameLayerTag.h"

namespace Pelanor {

constexpr float DrainRate = 5;

void AdvanceStayTimer(float& timer, bool isPlayerInside)
{
    // Half a second of stay is gone after a tenth of a second outside.
    timer += isPlayerInside ? Time::Delta() : -DrainRate * Time::Delta();
}

void ClampStayTimer(float& timer, float needed, Image& ring, float ringSpeed)
{
    timer = Math::Clamp(timer, 0, needed);
    // A timer at 0.5 of 2 seconds aims the ring at 0.25, and each frame closes part of the
    // remaining gap.
    ring.SetFillAmount(Math::Lerp(ring.FillAmount(), Math::InverseLerp(0, needed, timer), Time::Delta() * ringSpeed));
}

namespace Utilities {

REGISTER(TimerCountdown, m_CountdownTime, m_TimerParent, m_FillImage, m_FillLerpSpeed, m_TriggerEventLauncher);

void TimerCountdown::Start()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &TimerCountdown::OnTriggerEnterEvent);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &TimerCountdown::OnTriggerExitEvent);
    ResetTimer();
}

void TimerCountdown::ResetTimer()
{
    _timer = 0;
    m_FillImage->SetFillAmount(0);
    _isComplete = false;
    m_TimerParent->SetActive(false);
}

// Update advances the timer as well, so a call to this comes on top of that frame's step.
void TimerCountdown::UpdateTimer() { AdvanceStayTimer(_timer, _isPlayerInsideTrigger); }

void TimerCountdown::OnTriggerEnterEvent(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    _isPlayerInsideTrigger = true;
    m_TimerParent->SetActive(true);
}

void TimerCountdown::OnTriggerExitEvent(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    _isPlayerInsideTrigger = false;
    ResetTimer();
}

void TimerCountdown::Update()
{
    if (_isComplete)
        return;
    UpdateFillImageDisplay();
    CheckTimerCompletion();
}

void TimerCountdown::UpdateFillImageDisplay()
{
    AdvanceStayTimer(_timer, _isPlayerInsideTrigger);
    ClampStayTimer(_timer, m_CountdownTime, *m_FillImage, m_FillLerpSpeed);
}

void TimerCountdown::CheckTimerCompletion()
{
    // Only a stay completes: with no time set, an empty timer would otherwise count as full outside the trigger.
    if (!_isPlayerInsideTrigger || _timer < m_CountdownTime)
        return;
    // Set before the event, so that a listener that calls ResetTimer gets a new count instead of
    // having it marked complete again.
    _isComplete = true;
    m_TimerParent->SetActive(false);
    TimerCompleteEvent.Raise();
}

} // namespace Utilities

} // namespace Pelanor
