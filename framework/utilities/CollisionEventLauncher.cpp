#include "framework/utilities/CollisionEventLauncher.h"

#include "engine/content/Register.h"

namespace Kestra::Utilities {

REGISTER(CollisionEventLauncher, m_UseAdvanceCheckForExit);

void CollisionEventLauncher::OnEnable()
{
    // A check still running from an earlier enable would report every exit twice.
    if (m_UseAdvanceCheckForExit && !_exitCheck.IsRunning())
        _exitCheck = StartRoutine(CheckForExits());
}

void CollisionEventLauncher::OnCollisionEnter(const Collision& other)
{
    OnCollisionEnterEvent.Raise(GetSceneObject(), other);
}

void CollisionEventLauncher::OnCollisionStay(const Collision& other)
{
    OnCollisionStayEvent.Raise(GetSceneObject(), other);
    if (m_UseAdvanceCheckForExit)
        _contacts.Touch(other);
}

void CollisionEventLauncher::OnCollisionExit(const Collision& other)
{
    if (!m_UseAdvanceCheckForExit)
        OnCollisionExitEvent.Raise(GetSceneObject(), other);
}

Routine CollisionEventLauncher::CheckForExits()
{
    while (true) {
        co_await FixedStep();
        // Listeners look at the other collider, so a touch whose collider was destroyed leaves unannounced.
        for (const Collision& other : _contacts.EndStep())
            if (other.collider)
                OnCollisionExitEvent.Raise(GetSceneObject(), other);
    }
}

} // namespace Kestra::Utilities
