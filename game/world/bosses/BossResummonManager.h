/*
 * Declares the shared asset holding the resummoning unlock flag and the settings around it.
 */
#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Pelanor {

class MainObjectiveEventSO;

/// Whether beaten bosses can be summoned again.
class BossResummonManager : public ScriptableSingletonBase<BossResummonManager> {
    ENGINE_TYPE(BossResummonManager, Asset)

public:
    bool IsUnlocked() const;
    void Unlock();
    bool IsUnlockObjectivePassed() const;

    Ref<SaveSystemBoolKey> UnlockedKey;
    // When true, beating the normal boss is enough to unlock the next tier.
    bool CanSummonHigherTierDirectly = false;
    OptionalRef<MainObjectiveEventSO> m_UnlockObjective;
};

} // namespace Pelanor
