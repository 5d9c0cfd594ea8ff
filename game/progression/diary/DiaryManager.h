#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Pelanor {

class AreaCollectionData;
class Currency;
class DiaryCollection;
class DiaryRewardsCollection;

/// The settings of the discovery diary.
class DiaryManager : public ScriptableSingletonBase<DiaryManager> {
    ENGINE_TYPE(DiaryManager, Asset)

public:
    void ResetReward() const;

    /// A player level.
    int m_UnlockAtNo = 0;
    Ref<Currency> m_RewardCurrency;
    Ref<SaveSystemBoolKey> m_DiaryBoolKey;
    /// Claiming all at once is offered after that many steps, which `m_ClaimAllIntKey` counts.
    int m_ClaimAllUnlockAfterNoOfTask = 0;
    Ref<SaveSystemIntegerKey> m_ClaimAllIntKey;
    Ref<DiaryRewardsCollection> m_DiaryRewardsCollection;
    OptionalRef<AreaCollectionData> m_AreaCollection;
    std::vector<Ref<DiaryCollection>> m_DiaryCollections;
};

} // namespace Pelanor
