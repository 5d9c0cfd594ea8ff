#pragma once

#include "game/data/labels/CoinBurst.h"

namespace Pelanor {

/// The coin burst of currencies that have no label on the HUD, such as scrolls.
class CurrencyParticleDump : public CoinBurst {
    ENGINE_TYPE(CurrencyParticleDump, CoinBurst)

public:
    /// Grants the amount at once. `fromPosition` is in the world, or else on the screen.
    void AddCurrency(int64_t amount, Vec3 fromPosition, Ref<Currency> currency, bool isWorldPos = true);

    std::vector<Ref<Currency>> m_Currencies;

private:
    void OnCreate() override;

    SoundName m_MeatDumpSfx;
};

} // namespace Pelanor
