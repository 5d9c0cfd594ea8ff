/*
 * Keeps the carrying flag and raises events on receiving and dropping.
 */
#include "game/world/bases/PlayerBackpackSystem.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(PlayerBackpackSystem);

void PlayerBackpackSystem::SetHasItemBack(bool state)
{
    HasItemOnBack = state;
    if (state)
        OnReceivedCallback.Raise();
}

void PlayerBackpackSystem::DropItem()
{
    // Cleared before the event, so handlers already see an empty back.
    HasItemOnBack = false;
    OnDropCallback.Raise();
}

} // namespace Pelanor
