#pragma once

#include "game/progression/upgrades/UpgradeStatItem.h"

namespace Pelanor {

class BaseUpgradeData;
class MeatFarmUpgradeController;

/// A row that buys from a structure's own upgrade set.
class UpgradeStatItemOfSet : public UpgradeStatItem {
    ENGINE_TYPE(UpgradeStatItemOfSet, UpgradeStatItem)

protected:
    void Initialize(Ref<BaseUpgradeData> set, Ref<UpgradableStatSo> stat, Ref<Currency> currency);
    /// After a paid upgrade went through.
    virtual void OnUpgraded() { UpgradeButtonClickSucceeded(); }

private:
    void OnUpgradeButtonClick() override;

    Ref<BaseUpgradeData> _upgradeData;
};

/// Each market level opens a further range of the stat's tiers.
class UpgradeStatItemBlackMarket : public UpgradeStatItemOfSet {
    ENGINE_TYPE(UpgradeStatItemBlackMarket, UpgradeStatItemOfSet)

public:
    /// `currentStatTier` is the length of this market level's range, and `totalStatTier` where that range ends.
    void Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier, int totalStatTier,
                    bool isLocked, Ref<BaseUpgradeData> market);
    void UpdateVisual() override;
    bool HasCurrencyForNextUpgrade() const;

private:
    void ProcessStatLocked() override { SetLockedLook(_isLocked); }
    void OnUpgraded() override;
    std::string LevelText() const override;
    bool IsCapped() const;
    void UpdateStatButton();

    int _currentStatTier = 0;
    int _totalStatTier = 0;
    bool _isLocked = false;
};

class UpgradeStatItemBotShop : public UpgradeStatItemOfSet {
    ENGINE_TYPE(UpgradeStatItemBotShop, UpgradeStatItemOfSet)

public:
    void Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier, int totalStatTier,
                    Ref<BaseUpgradeData> shop);

private:
    std::string LevelText() const override;
    void OnUpgraded() override;

    int _currentStatTier = 0;
    int _totalStatTier = 0;
};

class UpgradeStatItemFarm : public UpgradeStatItemOfSet {
    ENGINE_TYPE(UpgradeStatItemFarm, UpgradeStatItemOfSet)

public:
    void Initialize(Ref<BaseUpgradeData> farm, Ref<UpgradableStatSo> stat, Ref<Currency> currency);

private:
    std::string LevelText() const override;

    /// The farm screen this row stands on.
    OptionalRef<MeatFarmUpgradeController> _farmController;
};

} // namespace Pelanor
