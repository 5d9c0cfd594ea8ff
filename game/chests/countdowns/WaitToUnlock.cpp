/*
 * Runs a countdown for a stay in a trigger and animates its ring. InitializeEvents arms it;
 * entering starts the timer from zero, and leaving lets it drain instead of clearing it. Update
 * does the counting and stops listening on completion, so a further round needs InitializeEvents
 * and a new entry. The ring's animations are built once and replayed from the start each time.
 */
#include "game/chests/countdowns/WaitToUnlock.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/layers/GameLayerTag.h"

namespace Pelanor {

constexpr float RingSeconds = 0.3f;

REGISTER(WaitToUnlockTimerUI, m_InitialPosition, m_TargetPosition, m_TargetScale, m_CanvasGroup, m_TimerParent);
REGISTER(WaitToUnlock, m_Timer, m_FillImage, m_FillSpeed, m_NeededTimeToComplete, m_TriggerEventLauncher, m_Sfx,
         OnTimerCompleteEvent, m_OnEnterTriggerEventLauncher, m_OnExitTriggerEventLauncher);

void WaitToUnlockTimerUI::OnCreate()
{
    m_TimerParent->SetLocalPosition(m_InitialPosition);
    m_CanvasGroup->SetAlpha(0);
    _popUpSequence =
        CreateSequence(Tween::LocalMove(m_TimerParent, m_TargetPosition, RingSeconds).SetEase(Ease::OutBack), 1);
    _popDownSequence =
        CreateSequence(Tween::LocalMove(m_TimerParent, m_InitialPosition, RingSeconds).SetEase(Ease::InBack), 0);
    _completeSequence =
        CreateSequence(Tween::Scale(m_TimerParent, m_TargetScale, RingSeconds).SetEase(Ease::OutSine), 0);
}

Sequence WaitToUnlockTimerUI::CreateSequence(Tween motion, float alpha)
{
    // The motion and the fade start together and last equally long.
    return Sequence::Create(this)
        .Append(motion)
        .Join(Tween::Fade(m_CanvasGroup, alpha, RingSeconds).SetEase(Ease::OutSine))
        .Keep()
        .Paused();
}

void WaitToUnlockTimerUI::Show()
{
    // Both sequences move the same transform and fade the same group, so the one going down has to
    // stop first.
    if (_popDownSequence.IsPlaying())
        _popDownSequence.Pause();
    _popUpSequence.Restart();
}

void WaitToUnlockTimerUI::Hide() { _popDownSequence.Restart(); }

void WaitToUnlockTimerUI::Complete()
{
    if (_popDownSequence.IsPlaying())
        _popDownSequence.Pause();
    _completeSequence.Restart();
}

void WaitToUnlock::Start() { m_FillImage->SetFillAmount(0); }

void WaitToUnlock::InitializeEvents()
{
    m_TriggerEventLauncher->SetObjectActive(true);
    // Dropping earlier subscriptions first keeps a second arming from making each event arrive
    // twice.
    StopListening();
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &WaitToUnlock::OnTriggerEnterEvent);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &WaitToUnlock::OnTriggerExitEvent);
}

void WaitToUnlock::StopListening()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.UnsubscribeAll(this);
    m_TriggerEventLauncher->OnTriggerExitEvent.UnsubscribeAll(this);
}

void WaitToUnlock::OnTriggerEnterEvent(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    m_FillImage->SetFillAmount(0);
    m_OnEnterTriggerEventLauncher.Raise();
    _isPlayerInsideTrigger = true;
    _unlockTimerUI->Show();
    // A new entry counts from nothing, even if the last stay had not drained yet.
    _timer = 0;
    _isCompete = false;
    AudioManager::Play(m_Sfx, 1);
}

void WaitToUnlock::OnTriggerExitEvent(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    _unlockTimerUI->Hide();
    _isPlayerInsideTrigger = false;
    m_OnExitTriggerEventLauncher.Raise();
    // After a completed stay Update has already stopped the sound.
    if (!_isCompete)
        AudioManager::Stop(m_Sfx);
}

void WaitToUnlock::Update()
{
    if (_isCompete)
        return;
    AdvanceStayTimer(_timer, _isPlayerInsideTrigger);
    // Has to stand between the two calls. Outside the trigger an empty timer dips below zero,
    // which hides the display, and the clamp then lifts it back to zero; clamped first, it would
    // never be negative here.
    m_Timer->SetActive(_timer >= 0);
    ClampStayTimer(_timer, m_NeededTimeToComplete, *m_FillImage, m_FillSpeed);
    // Only a stay completes: with no time set, an empty timer would otherwise count as full outside the trigger.
    if (!_isPlayerInsideTrigger || _timer < m_NeededTimeToComplete)
        return;
    // Listening ends before the event goes out, because a listener may call InitializeEvents to
    // arm again and unsubscribing afterwards would undo that.
    StopListening();
    _isCompete = true;
    AudioManager::Stop(m_Sfx);
    OnTimerCompleteEvent.Raise();
    _unlockTimerUI->Complete();
}

} // namespace Pelanor
