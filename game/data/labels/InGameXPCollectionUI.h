#pragma once

#include "game/data/labels/CoinBurst.h"

namespace Pelanor {

/// The burst of experience that flies to the level bar.
class InGameXPCollectionUI : public CoinBurst {
    ENGINE_TYPE(InGameXPCollectionUI, CoinBurst)

public:
    InGameXPCollectionUI() { m_TotalCoinCollectionDurationForEnemy = 0.5f; }

    /// Grants the amount only when the coins arrive. `position` is on the screen.
    void AddCoinReward(int64_t amount, Vec3 position);

    static inline Ref<InGameXPCollectionUI> Instance;

private:
    void OnCreate() override;

    SoundName m_CurrencyDumpSfx;
};

} // namespace Pelanor
