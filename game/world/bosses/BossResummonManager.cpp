/*
 * Reads and sets the saved flag that gates boss resummoning, and reports whether the linked
 * objective is passed in the save, which is false when no objective is assigned.
 */
#include "game/world/bosses/BossResummonManager.h"

#include "engine/content/Register.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/chain/ObjectiveEvents.h"

namespace Pelanor {

REGISTER(BossResummonManager, UnlockedKey, CanSummonHigherTierDirectly, m_UnlockObjective);

bool BossResummonManager::IsUnlocked() const { return UnlockedKey->GetValue(true); }

void BossResummonManager::Unlock() { UnlockedKey->SetValue(true); }

bool BossResummonManager::IsUnlockObjectivePassed() const
{
    return m_UnlockObjective && m_UnlockObjective->IsPassedInSave();
}

} // namespace Pelanor
