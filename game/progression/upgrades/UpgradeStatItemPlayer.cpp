/*
 * Runs the player's upgrade row, where a tier is bought with currency or, when the balance falls
 * short, with a rewarded ad. Both ways meet in `Upgrade`, which differs only in whether it pays.
 * After a paid upgrade the row checks at once whether to offer an ad for the next tier.
 * `_hasUsedRVForCurrentTier` blocks further offers after one ad upgrade until the row is disabled.
 */
#include "game/progression/upgrades/UpgradeStatItemPlayer.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "game/data/currencies/Currency.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/shops/ads/AdManager.h"

#include <algorithm>

namespace Pelanor {

REGISTER(UpgradeStatItemPlayer, m_Shine, m_BgGlow);

void UpgradeStatItemPlayer::Initialize(Ref<PlayerUpgradeData> playerData, Ref<UpgradableStatSo> stat,
                                       Ref<Currency> currency)
{
    _playerData = playerData;
    UpgradeStatItem::Initialize(stat, currency);
    BuildUpgradeEffect(_upgradeEffectSequence, m_Shine, m_BgGlow);
}

void UpgradeStatItemPlayer::OnEnable()
{
    // Another stat's upgrade may lift this one's lock.
    if (_playerData)
        _playerData->StatUpgradeEvent.Subscribe(this, &UpgradeStatItemPlayer::UpdateVisual);
    if (m_RVAdButton)
        m_RVAdButton->OnClick.Subscribe(this, &UpgradeStatItemPlayer::OnRVAdButtonClick);
    UpgradeStatItem::OnEnable();
}

void UpgradeStatItemPlayer::OnDisable()
{
    if (_playerData)
        _playerData->StatUpgradeEvent.Unsubscribe(this, &UpgradeStatItemPlayer::UpdateVisual);
    if (m_RVAdButton)
        m_RVAdButton->OnClick.Unsubscribe(this, &UpgradeStatItemPlayer::OnRVAdButtonClick);
    _hasUsedRVForCurrentTier = false;
    UpgradeStatItem::OnDisable();
}

void UpgradeStatItemPlayer::OnDestroy()
{
    UpgradeStatItem::OnDestroy();
    if (m_RVAdButton)
        m_RVAdButton->OnClick.Unsubscribe(this, &UpgradeStatItemPlayer::OnRVAdButtonClick);
}

void UpgradeStatItemPlayer::UpdateVisual()
{
    UpgradeStatItem::UpdateVisual();
    // Runs on balance changes too, so earning enough while the ad is offered brings the price
    // back. The base call comes first and still keeps the price hidden, and `HideRVButton` then
    // swaps the two.
    if (_stat && IsRVButtonShown() && NextTier().HasEnoughCurrency())
        HideRVButton();
}

void UpgradeStatItemPlayer::OnUpgradeButtonClick()
{
    // When an ad can be offered, the press ends with the offer and nothing is bought.
    if (CanShowRVButtonForTier(NextTier()))
        return ShowRVButtonOnInsufficientCurrency();
    if (Upgrade(true))
        CheckAndShowRVButtonForNextTier();
}

bool UpgradeStatItemPlayer::Upgrade(bool pay)
{
    // `pay` is false for an ad reward. A refusal leaves the flash, the sound and the record
    // untouched.
    if (!_playerData->UpgradeStat(_stat, pay))
        return false;
    PlayUpgradeEffect(_upgradeEffectSequence, m_Shine, m_BgGlow);
    UpgradeButtonClickSucceeded();
    GameplayRecords::Instance->UpdateRecord(RecordType::UpgradeStats);
    return true;
}

bool UpgradeStatItemPlayer::CanShowRVButtonForTier(const UpgradeStatTierData& tier) const
{
    if (!AdManager::Instance || tier.HasEnoughCurrency() || !_stat->ShouldShowRewardedAdButton() ||
        _hasUsedRVForCurrentTier)
        return false;
    // An ad never stands in for a currency that the player has yet to find.
    return std::ranges::all_of(tier.PriceInfos, [](const PriceInfo& price) {
        // Each price must be covered or in a currency earned before. For 100 coins and 5 gems, a
        // player with 40 coins who once earned some passes on coins, but with no gems ever earned
        // the ad is not offered.
        return price.Currency->CurrencyInAccount() >= price.Price || price.Currency->TotalCumulativeAmount >= 1;
    });
}

void UpgradeStatItemPlayer::CheckAndShowRVButtonForNextTier()
{
    // `IsMax` goes first because the last tier has no next one to price.
    if (!_stat->IsMax() && CanShowRVButtonForTier(NextTier()))
        ShowRVButtonOnInsufficientCurrency();
    else
        HideRVButton();
}

void UpgradeStatItemPlayer::OnRVAdButtonClick()
{
    // Availability is asked at the press, as it may have changed since the offer; without an ad
    // the press does nothing.
    if (AdManager::Instance->IsRewardedAdAvailable())
        AdManager::Instance->ShowRewardedAd(RVAdID::RV_STAT_UPGRADE, {this, &UpgradeStatItemPlayer::OnRVAdSuccess});
}

void UpgradeStatItemPlayer::OnRVAdSuccess()
{
    if (!Upgrade(false))
        return;
    // Reaching the next tier does not clear this; only `OnDisable` does.
    _hasUsedRVForCurrentTier = true;
    HideRVButton();
}

} // namespace Pelanor
