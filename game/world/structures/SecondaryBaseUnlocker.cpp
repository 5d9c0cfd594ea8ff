/*
 * Opens a base when its structure is unlocked, and lets a cage's unlocking do the same for a
 * second base. The cage finds that base through a key and asks for its unlock; the base's own
 * unlocker then reports back through the event that leads to OpenBase.
 */
#include "game/world/structures/SecondaryBaseUnlocker.h"

#include "engine/content/Register.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/structures/StructureUnlocker.h"

namespace Pelanor {

REGISTER(SecondaryBaseUnlocker, m_PlayerBase, m_Unlocker);
REGISTER(GirlFriendCage, m_Unlocker, m_SecondaryBaseKey);

void SecondaryBaseUnlocker::Start()
{
    Base::Start();
    // A structure saved as unlocked raises no unlock event, yet its base must open after a restart; by the first
    // frame the unlocker has read its key.
    if (m_Unlocker->IsUnlocked)
        OpenBase();
}

void SecondaryBaseUnlocker::OnDestroy()
{
    Base::OnDestroy();
    m_Unlocker->OnUnlocked.Unsubscribe(this, &SecondaryBaseUnlocker::OpenBase);
}

void SecondaryBaseUnlocker::OnCreate()
{
    Base::OnCreate();
    // Subscribed at creation, ahead of Start, so that an unlock between the two is not missed.
    m_Unlocker->OnUnlocked.Subscribe(this, &SecondaryBaseUnlocker::OpenBase);
}

bool SecondaryBaseUnlocker::CanInteract() const { return Base::CanInteract() && m_Unlocker->IsUnlocked; }

void SecondaryBaseUnlocker::UnlockForcefully() { m_Unlocker->Unlock(); }

void SecondaryBaseUnlocker::OpenBase()
{
    m_PlayerBase->SetAsUnlocked();
    // The player may be standing in the zone at the moment of unlocking; this brings up the panel
    // without a fresh entry.
    NotifyInteractabilityChanged();
}

void GirlFriendCage::OnCreate() { m_Unlocker->OnUnlocked.Subscribe(this, &GirlFriendCage::OpenSecondaryBase); }

void GirlFriendCage::OnDestroy()
{
    Base::OnDestroy();
    m_Unlocker->OnUnlocked.Unsubscribe(this, &GirlFriendCage::OpenSecondaryBase);
}

void GirlFriendCage::OpenSecondaryBase()
{
    // Does nothing when the current chapter holds no such base.
    if (const auto base = m_SecondaryBaseKey->GetComponentForCurrentChapter<SecondaryBaseUnlocker>())
        base->UnlockForcefully();
}

} // namespace Pelanor
