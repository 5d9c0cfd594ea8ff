#pragma once

#include "game/Prelude.h"

namespace Engine {
class VerticalLayout;
}

namespace Pelanor {

class Currency;
class PlayerUpgradeData;
class UpgradeStatItemPlayer;

/// Builds the rows of the upgrade screen on its first frame.
class UpgradeSystem : public Component {
    ENGINE_TYPE(UpgradeSystem, Component)

private:
    void Start() override;

    Ref<PlayerUpgradeData> m_PlayerData;
    Ref<VerticalLayout> m_UpgradeItemsParent;
    Prefab<UpgradeStatItemPlayer> m_RowTemplate;
    Ref<Currency> m_CoinCurrency;

public:
    bool IsInitialized = false;
    Event<> OnInitialize;
    Ref<PlayerUpgradeData> PlayerData() const { return m_PlayerData; }
};

} // namespace Pelanor
