#pragma once

#include "game/progression/upgrades/UpgradeStatItem.h"

namespace Pelanor::Data::DeliverData {
class CubShopUpgradeData;
} // namespace Pelanor::Data::DeliverData

namespace Pelanor {

using Data::DeliverData::CubShopUpgradeData;

class BaseUpgradeData;
namespace Data {
class BlackMarketUpgradeData;
}
using Data::BlackMarketUpgradeData;
class MeatFarmUpgradeController;
class MeatFarmUpgradeData;

/// A row that buys from a structure's own upgrade set. The three structure rows share one template, and a template
/// can only hold a class that can be built: without this one each kind would need its own copy of every reference of
/// the row. It holds no fields and no behaviour; each kind keeps its own, its press and its flash included.
class UpgradeStatItemOfSet : public UpgradeStatItem {
    ENGINE_TYPE(UpgradeStatItemOfSet, UpgradeStatItem)

public:
    using UpgradeStatItem::Initialize;
    /// The shared template has no set to pay with.
    void OnUpgradeButtonClick() override {}
};

/// Each market level opens a further range of the stat's tiers.
class UpgradeStatItemBlackMarket : public UpgradeStatItemOfSet {
    ENGINE_TYPE(UpgradeStatItemBlackMarket, UpgradeStatItemOfSet)

public:
    using UpgradeStatItemOfSet::Initialize;
    /// `currentStatTier` is the length of this market level's range, and `totalStatTier` where that range ends.
    void Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier, int totalStatTier,
                    bool isLocked, Ref<BlackMarketUpgradeData> market);
    void OnUpgradeButtonClick() override;
    void UpdateVisual() override;
    void ProcessStatLocked() override { SetLockedLook(_isLocked); }
    std::string LevelText() const override;
    void UpdateStatButton();
    bool HasCurrencyForNextUpgrade() const;

private:
    bool IsCapped() const;

    OptionalRef<BlackMarketUpgradeData> _blackMarketUpgradeData;
    int _currentStatTier = 0;
    int _totalStatTier = 0;
    bool _isLocked = false;
    // The flash after an upgrade; without these two the row does not flash.
    OptionalRef<ShineEffect> m_Shine;
    OptionalRef<CanvasGroup> m_BgGlow;
    Sequence _upgradeEffectSequence;
};

class UpgradeStatItemBotShop : public UpgradeStatItemOfSet {
    ENGINE_TYPE(UpgradeStatItemBotShop, UpgradeStatItemOfSet)

public:
    using UpgradeStatItemOfSet::Initialize;
    void Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier, int totalStatTier,
                    Ref<CubShopUpgradeData> shop);
    void OnUpgradeButtonClick() override;
    std::string LevelText() const override;

private:
    OptionalRef<CubShopUpgradeData> _cubShopUpgradeData;
    int _currentStatTier = 0;
    int _totalStatTier = 0;
    // The flash after an upgrade; without these two the row does not flash.
    OptionalRef<ShineEffect> m_Shine;
    OptionalRef<CanvasGroup> m_BgGlow;
    Sequence _upgradeEffectSequence;
};

class UpgradeStatItemFarm : public UpgradeStatItemOfSet {
    ENGINE_TYPE(UpgradeStatItemFarm, UpgradeStatItemOfSet)

public:
    using UpgradeStatItemOfSet::Initialize;
    void Initialize(Ref<MeatFarmUpgradeData> farm, Ref<UpgradableStatSo> stat, Ref<Currency> currency);
    void OnUpgradeButtonClick() override;
    std::string LevelText() const override;

private:
    OptionalRef<MeatFarmUpgradeData> _farmUpgradeData;
    /// The farm screen this row stands on.
    OptionalRef<MeatFarmUpgradeController> _farmController;
};

} // namespace Pelanor
