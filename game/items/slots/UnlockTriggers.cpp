/*
 * Turns a condition of the game into an OnTrigger event. Both components look in Start whether the
 * condition holds already and fire at once if so; otherwise they subscribe and wait for it.
 */
#include "game/items/slots/UnlockTriggers.h"

#include "engine/content/Register.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/unlocks/LeftClawData.h"

namespace Pelanor::ItemInventorySystem {

REGISTER(PlayerLevelBasedUnlockTrigger, m_UnlockAt, OnTrigger);
REGISTER(ProstheticClawSlotUnlockTrigger, m_LeftClawData, OnTrigger);

void PlayerLevelBasedUnlockTrigger::Start()
{
    // With m_UnlockAt at 5, a player who starts at level 5 or above fires here and does not
    // subscribe.
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() < m_UnlockAt)
        return PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &Self::OnLevelledUp);
    Triggered = true;
    OnTrigger.Raise();
}

void PlayerLevelBasedUnlockTrigger::OnLevelledUp(int level)
{
    Triggered = level >= m_UnlockAt;
    if (Triggered)
        OnTrigger.Raise();
}

void ProstheticClawSlotUnlockTrigger::Start()
{
    if (m_LeftClawData->IsCollected())
        return Fire();
    m_LeftClawData->OnClawCollected.Subscribe(this, &Self::Fire);
}

void ProstheticClawSlotUnlockTrigger::Fire()
{
    // Set before the event goes out, so that a handler reading Triggered sees true.
    Triggered = true;
    OnTrigger.Raise();
}

} // namespace Pelanor::ItemInventorySystem
