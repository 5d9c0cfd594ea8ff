/*
 * Registers the diary's shared settings and resets the claimed steps of every collection.
 */
#include "game/progression/diary/DiaryManager.h"

#include "engine/content/Register.h"
#include "game/data/areas/AreaCollectionData.h"
#include "game/data/currencies/Currency.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/progression/diary/DiaryCollection.h"

namespace Pelanor {

REGISTER(DiaryManager, m_UnlockAtNo, m_RewardCurrency, m_DiaryBoolKey, m_ClaimAllUnlockAfterNoOfTask, m_ClaimAllIntKey,
         m_DiaryRewardsCollection, m_AreaCollection, m_DiaryCollections);

void DiaryManager::ResetReward() const
{
    // Only claimed counts return to 0; the subjects' progress is not touched here, so steps
    // already reached become claimable again.
    for (const Ref<DiaryCollection>& collection : m_DiaryCollections)
        collection->ResetReward();
}

} // namespace Pelanor
