/*
 * Buys stat upgrades for the market, bot shop and farm rows and writes their level text. A press
 * asks the row's own upgrade set, and only when that set accepts does the shared success step run,
 * with a flash for the two kinds that have one. Each Initialize stores its own fields before it
 * calls the base, because the base ends by drawing the row through virtual methods that read those
 * fields.
 */
#include "game/progression/upgrades/StructureUpgradeRows.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/progression/upgrades/BaseUpgradeData.h"
#include "game/progression/upgrades/StatUpgradeButton.h"
#include "game/world/bots/CubManager.h"
#include "game/world/farms/MeatFarmUI.h"
#include "game/world/farms/MeatFarmUpgradeData.h"

namespace Pelanor {

REGISTER(UpgradeStatItemOfSet);
REGISTER(UpgradeStatItemBlackMarket, m_Shine, m_BgGlow);
REGISTER(UpgradeStatItemBotShop, m_Shine, m_BgGlow);
REGISTER(UpgradeStatItemFarm);

void UpgradeStatItemBlackMarket::OnUpgradeButtonClick()
{
    // A missing set or a refused upgrade ends the press here, without sound, flash or event.
    if (!_blackMarketUpgradeData || !_blackMarketUpgradeData->UpgradeStat(_stat))
        return;
    PlayUpgradeEffect(_upgradeEffectSequence, m_Shine, m_BgGlow);
    UpgradeButtonClickSucceeded();
}

void UpgradeStatItemBotShop::OnUpgradeButtonClick()
{
    if (!_cubShopUpgradeData || !_cubShopUpgradeData->UpgradeStat(_stat))
        return;
    UpgradeButtonClickSucceeded();
    PlayUpgradeEffect(_upgradeEffectSequence, m_Shine, m_BgGlow);
}

void UpgradeStatItemFarm::OnUpgradeButtonClick()
{
    if (_farmUpgradeData && _farmUpgradeData->UpgradeStat(_stat))
        UpgradeButtonClickSucceeded();
}

void UpgradeStatItemBlackMarket::Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier,
                                            int totalStatTier, bool isLocked, Ref<BlackMarketUpgradeData> market)
{
    _currentStatTier = currentStatTier;
    _totalStatTier = totalStatTier;
    _isLocked = isLocked;
    _blackMarketUpgradeData = market;
    // A repeated Initialize keeps the first sequence, since a built one is left alone.
    BuildUpgradeEffect(_upgradeEffectSequence, m_Shine, m_BgGlow);
    UpgradeStatItem::Initialize(stat, currency);
}

// The cap is the end of this market level's range, which can lie below the stat's own last tier.
bool UpgradeStatItemBlackMarket::IsCapped() const { return _stat->CurrentTier >= _totalStatTier; }

void UpgradeStatItemBlackMarket::UpdateVisual()
{
    if (!_stat)
        return;
    // Must come before the base call: it sets `_isMax`, which the base reads through `IsMaxed` to
    // show or hide the next value.
    UpdateStatButton();
    UpgradeStatItem::UpdateVisual();
    m_UpgradeButton->UpdateVisual();
}

void UpgradeStatItemBlackMarket::UpdateStatButton()
{
    _isMax = IsCapped() && !_isLocked;
    m_UpgradeButton->SetAllowButtonInteraction(!IsCapped(), IsCapped());
}

bool UpgradeStatItemBlackMarket::HasCurrencyForNextUpgrade() const
{
    // The cap is tested before `NextTier`, so a finished range never asks for the tier behind it.
    return _stat && !_isLocked && !IsCapped() && NextTier().HasEnoughCurrency();
}

std::string UpgradeStatItemBlackMarket::LevelText() const
{
    // Counts within the range: with a length of 5 that ends at 15, tier 12 gives 5 + 12 - 15,
    // shown as "2/5", and tier 15 gives "5/5".
    return fmt::format("{}/{}", _currentStatTier + _stat->CurrentTier - _totalStatTier, _currentStatTier);
}

void UpgradeStatItemBotShop::Initialize(Ref<UpgradableStatSo> stat, Ref<Currency> currency, int currentStatTier,
                                        int totalStatTier, Ref<CubShopUpgradeData> shop)
{
    _currentStatTier = currentStatTier;
    _totalStatTier = totalStatTier;
    _cubShopUpgradeData = shop;
    BuildUpgradeEffect(_upgradeEffectSequence, m_Shine, m_BgGlow);
    UpgradeStatItem::Initialize(stat, currency);
}

std::string UpgradeStatItemBotShop::LevelText() const
{
    // Counts upgrades bought, not tiers: with a total of 10, tier 3 shows "3/9", where the base
    // text would start from one.
    return fmt::format("{}/{}", _stat->CurrentTier, _totalStatTier - 1);
}

void UpgradeStatItemFarm::Initialize(Ref<MeatFarmUpgradeData> farm, Ref<UpgradableStatSo> stat, Ref<Currency> currency)
{
    _farmUpgradeData = farm;
    // Includes inactive parents, so the lookup also works while the screen is still switched off.
    _farmController = GetComponentInParent<MeatFarmUpgradeController>(Inactive::Include);
    UpgradeStatItem::Initialize(stat, currency);
}

std::string UpgradeStatItemFarm::LevelText() const
{
    // The range is the stat's own: a fresh stat with 6 tiers shows "0/5".
    return fmt::format("{}/{}", _stat->CurrentTier, _stat->TierCount - 1);
}

} // namespace Pelanor
