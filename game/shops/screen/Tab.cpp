#include "game/shops/screen/Tab.h"

#include "engine/content/Register.h"
#include "game/data/levels/PlayerLevelManager.h"

namespace Pelanor {

REGISTER(Tab, UnlocksAt);

void Tab::TryToUnlockIfNeeded()
{
    if (IsUnlocked || PlayerLevelManager::Instance->PlayerLevelsData->CurrentTier() + 1 < UnlocksAt)
        return;
    IsUnlocked = true;
    OnUnlock.Raise();
}

} // namespace Pelanor
