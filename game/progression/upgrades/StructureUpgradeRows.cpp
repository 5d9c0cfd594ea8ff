#include "game/progression/upgrades/StructureUpgradeRows.h"

#include "engine/content/Register.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/BaseUpgradeData.h"
#include "game/progression/upgrades/StatUpgradeButton.h"
#include "game/world/farms/MeatFarmUI.h"

namespace Pelanor {

REGISTER(UpgradeStatItemOfSet);
REGISTER(UpgradeStatItemBlackMarket);
REGISTER(UpgradeStatItemBotShop);
REGISTER(UpgradeStatItemFarm);

void UpgradeStatItemOfSet::Initialize(Ref<BaseUpgradeData> set, Ref<UpgradableStatSo> stat, Ref<Currency> currency)
{
    _upgradeData = set;
    UpgradeStatItem::Initialize(stat, currency);
}

void UpgradeStatItemOfSet::OnUpgradeButtonClick()
{
    if (_upgradeData->UpgradeStat(_stat))
        OnUpgraded();
}

void UpgradeStatItemBlackMarket::OnUpgraded()
{
    PlayUpgradeEffect();
    UpgradeButtonClickSucceeded();
}

void UpgradeStatItemBotShop::OnUpgraded()
{
    UpgradeButtonClickSucceeded();
    PlayUpgradeEffect();
}

void UpgradeStatItemBlackMarket::Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier,
                                            int totalStatTier, bool isLocked, Ref<BaseUpgradeData> market)
{
    _currentStatTier = currentStatTier;
    _totalStatTier = totalStatTier;
    _isLocked = isLocked;
    UpgradeStatItemOfSet::Initialize(market, stat, currency);
}

bool UpgradeStatItemBlackMarket::IsCapped() const { return _stat->CurrentTier >= _totalStatTier; }

void UpgradeStatItemBlackMarket::UpdateVisual()
{
    if (!_stat)
        return;
    UpdateStatButton();
    UpgradeStatItem::UpdateVisual();
}

void UpgradeStatItemBlackMarket::UpdateStatButton()
{
    _isMax = IsCapped() && !_isLocked;
    m_UpgradeButton->SetAllowButtonInteraction(!IsCapped(), IsCapped());
}

bool UpgradeStatItemBlackMarket::HasCurrencyForNextUpgrade() const
{
    return _stat && !_isLocked && !IsCapped() && NextTier().HasEnoughCurrency();
}

std::string UpgradeStatItemBlackMarket::LevelText() const
{
    return fmt::format("{}/{}", _currentStatTier + _stat->CurrentTier - _totalStatTier, _currentStatTier);
}

void UpgradeStatItemBotShop::Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier,
                                        int totalStatTier, Ref<BaseUpgradeData> shop)
{
    _currentStatTier = currentStatTier;
    _totalStatTier = totalStatTier;
    UpgradeStatItemOfSet::Initialize(shop, stat, currency);
}

std::string UpgradeStatItemBotShop::LevelText() const
{
    return fmt::format("{}/{}", _stat->CurrentTier, _totalStatTier - 1);
}

void UpgradeStatItemFarm::Initialize(Ref<BaseUpgradeData> farm, Ref<UpgradableStatSo> stat, Ref<Currency> currency)
{
    _farmController = GetComponentInParent<MeatFarmUpgradeController>(Inactive::Include);
    UpgradeStatItemOfSet::Initialize(farm, stat, currency);
}

std::string UpgradeStatItemFarm::LevelText() const
{
    return fmt::format("{}/{}", _stat->CurrentTier, _stat->TierCount - 1);
}

} // namespace Pelanor
