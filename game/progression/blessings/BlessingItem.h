#pragma once

#include "game/data/upgrades/BoosterData.h"

namespace Pelanor {

/// The card of one blessing. The cards of the blessing screen's template define which blessings there are.
class BlessingItem : public Component {
    ENGINE_TYPE(BlessingItem, Component)

public:
    Ref<UpgradableStatSo> BlessingStatSo() const { return m_BlessingStatSo; }
    void Initialize();
    void RefreshStateFromSavedData();

    BoosterData Data;
    bool IsConsumable = false;
    Event<> OnBlessingStateUpdated;

private:
    /// Receives the multiplier.
    Ref<UpgradableStatSo> m_BlessingStatSo;
};

} // namespace Pelanor
