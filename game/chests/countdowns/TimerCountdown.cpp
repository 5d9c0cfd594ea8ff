#include "game/chests/countdowns/TimerCountdown.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/boot/layers/GameLayerTag.h"

namespace Pelanor {

constexpr float DrainRate = 5;

REGISTER(TimerCountdown, m_CountdownTime, m_TimerParent, m_FillImage, m_FillLerpSpeed, m_TriggerEventLauncher);

void StayTimer::Advance() { seconds += isPlayerInside ? Time::Delta() : -DrainRate * Time::Delta(); }

bool StayTimer::Step(float needed, Image& ring, float ringSpeed)
{
    Advance();
    seconds = Math::Clamp(seconds, 0, needed);
    ring.SetFillAmount(Math::Lerp(ring.FillAmount(), Math::InverseLerp(0, needed, seconds), Time::Delta() * ringSpeed));
    isComplete = isPlayerInside && seconds >= needed;
    return isComplete;
}

void TimerCountdown::Start()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &TimerCountdown::OnTriggerEnterEvent);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &TimerCountdown::OnTriggerExitEvent);
    ResetTimer();
}

void TimerCountdown::ResetTimer()
{
    _timer.seconds = 0;
    _timer.isComplete = false;
    m_FillImage->SetFillAmount(0);
    m_TimerParent->SetActive(false);
}

void TimerCountdown::OnTriggerEnterEvent(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    _timer.isPlayerInside = true;
    m_TimerParent->SetActive(true);
}

void TimerCountdown::OnTriggerExitEvent(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    _timer.isPlayerInside = false;
    ResetTimer();
}

void TimerCountdown::Update()
{
    if (_timer.isComplete || !_timer.Step(m_CountdownTime, *m_FillImage, m_FillLerpSpeed))
        return;
    m_TimerParent->SetActive(false);
    TimerCompleteEvent.Raise();
}

} // namespace Pelanor
