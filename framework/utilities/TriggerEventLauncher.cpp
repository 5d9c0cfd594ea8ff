#include "framework/utilities/TriggerEventLauncher.h"

#include "engine/content/Register.h"

namespace Kestra::Utilities {

REGISTER(TriggerEventLauncher, OnTriggerEnterInspectorEvent, OnTriggerExitInspectorEvent, m_UseAdvanceCheckForExit,
         ResetSelfColliders, SetAllSelfCollidersAsEnabled);

void TriggerEventLauncher::ResetSelfColliders()
{
    SetAllSelfCollidersAsEnabled(false);
    SetAllSelfCollidersAsEnabled(true);
}

void TriggerEventLauncher::SetAllSelfCollidersAsEnabled(bool enabled)
{
    if (_selfColliders.empty())
        _selfColliders = GetComponents<Collider>();
    // The list is never refreshed, so one destroyed since it was filled is passed over.
    for (const Ref<Collider>& collider : _selfColliders)
        if (collider)
            collider->SetEnabled(enabled);
}

void TriggerEventLauncher::OnEnable()
{
    // A check still running from an earlier enable would report every exit twice.
    if (m_UseAdvanceCheckForExit && !_exitCheck.IsRunning())
        _exitCheck = StartRoutine(CheckForExits());
}

void TriggerEventLauncher::OnTriggerEnter(Collider& other)
{
    OnTriggerEnterEvent.Raise(GetSceneObject(), &other);
    OnTriggerEnterInspectorEvent.Raise();
}

void TriggerEventLauncher::OnTriggerStay(Collider& other)
{
    OnTriggerStayEvent.Raise(GetSceneObject(), &other);
    if (m_UseAdvanceCheckForExit)
        _contacts.Touch(&other);
}

void TriggerEventLauncher::OnTriggerExit(Collider& other)
{
    if (m_UseAdvanceCheckForExit)
        return;
    OnTriggerExitEvent.Raise(GetSceneObject(), &other);
    OnTriggerExitInspectorEvent.Raise();
}

Routine TriggerEventLauncher::CheckForExits()
{
    while (true) {
        co_await FixedStep();
        // Listeners look at the collider, so one that was destroyed leaves unannounced.
        for (const Ref<Collider>& other : _contacts.EndStep())
            if (other)
                OnTriggerExitEvent.Raise(GetSceneObject(), other);
    }
}

} // namespace Kestra::Utilities
