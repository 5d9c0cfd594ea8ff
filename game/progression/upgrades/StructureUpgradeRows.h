#pragma once

#include "game/progression/upgrades/UpgradeStatItem.h"

namespace Pelanor::Data::DeliverData {
class CubShopUpgradeData;
} // namespace Pelanor::Data::DeliverData

namespace Pelanor {

using Data::DeliverData::CubShopUpgradeData;

class BaseUpgradeData;
class BlackMarketUpgradeData;
class MeatFarmUpgradeController;
class MeatFarmUpgradeData;

/// A row that buys from a structure's own upgrade set. The three structure rows share one template, and a template
/// can only hold a class that can be built: without this one each kind would need its own copy of every reference of
/// the row. It holds no fields; each kind keeps its own, the flash included.
class UpgradeStatItemOfSet : public UpgradeStatItem {
    ENGINE_TYPE(UpgradeStatItemOfSet, UpgradeStatItem)

public:
    using UpgradeStatItem::Initialize;
    /// The kind's set pays for the upgrade.
    void OnUpgradeButtonClick() override;

protected:
    /// Each kind's own set; the shared template has none.
    virtual OptionalRef<BaseUpgradeData> UpgradeSet() const { return {}; }
    /// After a paid upgrade went through.
    virtual void OnUpgraded() { UpgradeButtonClickSucceeded(); }
};

/// Each market level opens a further range of the stat's tiers.
class UpgradeStatItemBlackMarket : public UpgradeStatItemOfSet {
    ENGINE_TYPE(UpgradeStatItemBlackMarket, UpgradeStatItemOfSet)

public:
    using UpgradeStatItemOfSet::Initialize;
    /// `currentStatTier` is the length of this market level's range, and `totalStatTier` where that range ends.
    void Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier, int totalStatTier,
                    bool isLocked, Ref<BlackMarketUpgradeData> market);
    void UpdateVisual() override;
    void ProcessStatLocked() override { SetLockedLook(_isLocked); }
    std::string LevelText() const override;
    bool HasCurrencyForNextUpgrade() const;

protected:
    OptionalRef<BaseUpgradeData> UpgradeSet() const override;
    void OnUpgraded() override;

private:
    bool IsCapped() const;
    void UpdateStatButton();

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
    std::string LevelText() const override;

protected:
    OptionalRef<BaseUpgradeData> UpgradeSet() const override;
    void OnUpgraded() override;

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
    std::string LevelText() const override;

protected:
    OptionalRef<BaseUpgradeData> UpgradeSet() const override;

private:
    OptionalRef<MeatFarmUpgradeData> _farmUpgradeData;
    /// The farm screen this row stands on.
    OptionalRef<MeatFarmUpgradeController> _farmController;
};

} // namespace Pelanor
