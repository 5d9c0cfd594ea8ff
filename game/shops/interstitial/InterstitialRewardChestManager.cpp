/*
 * Runs the interstitial ad that pays out a chest, as a chain of callbacks started when the player
 * enters a base. TryToShowISAd checks the gates, then offers the ads-or-no-ads choice or goes
 * straight to the countdown; the end of the countdown asks for the ad, and the closing of the ad
 * drops the chest and sets the next wait. Two pieces of state hold the chain together:
 * _NextRewardTime, which is static and so carries the wait across scene loads, and
 * _isShowingCountdownUI, which keeps a second chain from starting while one runs. An exit from the
 * chain after the countdown has begun must clear that flag.
 */
#include "game/shops/interstitial/InterstitialRewardChestManager.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/helpers/NavmeshHelper.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/drops/RewardDropContainerManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/remote/RemoteConfigData.h"
#include "game/data/remote/RemoteConfigDataField.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/progression/upgrades/BaseUpgradeData.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/offers/CurrencyOfferData.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/ads/AdPopups.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor {

REGISTER(InterstitialRewardChestManager, m_RewardChestConfigData, m_IsRewardCalculator, m_EnableNoAds,
         m_CountdownSeconds, m_RetryTimeInSeconds, m_PreferredDistanceForChest, m_MinDistanceForChest,
         m_DropAngleRangeForChest, m_TryTimesForChest, m_FocusOnChest, m_FocusOnChestDuration, m_SingleMeatCount,
         m_BundleMeatCount, ShowCooldownUI);

// Starts with the usable entries of the first table, then adds one drawn at random from the usable
// entries of the second. The result is empty when no entry in either table is usable.
CurrencyToAmount ISRewardCalculator::CalculateReward(int playerLevel) const
{
    CurrencyToAmount rewards;
    // An offer counts when it exists, does not depend on the upgrades, and its level has been
    // reached: at level 5 an offer with MinXPLevel 5 passes and one with 6 does not.
    const auto usable = [playerLevel](const std::shared_ptr<CurrencyOfferData>& offer) {
        return offer && !offer->NeedToBeRequiredInUpgradeStat && offer->MinXPLevel <= playerLevel;
    };
    const auto amountOf = [&](Currency& currency, const CurrencyOfferData& offer) {
        return offer.GetAmount(currency, m_PlayerUpgradeData.Get(), m_BlackMarketUpgradeData.Get(), playerLevel);
    };
    for (const auto& [currency, offer] : m_CurrencyISAdOfferData->IncludeAllOfferDict)
        if (usable(offer))
            rewards[currency] = amountOf(*currency, *offer);
    std::vector<Ref<Currency>> oneOf;
    for (const auto& [currency, offer] : m_CurrencyISAdOfferData->IncludeOneOfferDict)
        if (usable(offer))
            oneOf.push_back(currency);
    // The draw needs at least one element, so a table with nothing usable adds nothing. The amount
    // is assigned, not added: if the drawn currency is already in rewards from the first table,
    // its earlier amount is replaced.
    if (!oneOf.empty()) {
        const Ref<Currency> drawn = RandomNumber::GetRandomElement(oneOf);
        rewards[drawn] = amountOf(*drawn, *m_CurrencyISAdOfferData->IncludeOneOfferDict.at(drawn));
    }
    return rewards;
}

void InterstitialRewardChestManager::Start()
{
    _countdown = FindComponent<ISAdCountdownUI>(Inactive::Include);
    _rewardDropContainerManager = FindComponent<RewardDropContainerManager>(Inactive::Include);
    _choice = FindComponent<AdVsNoAdsUI>(Inactive::Include);
    // The time is static, so this initial delay applies once. A later scene load finds a value
    // above 0 and keeps whatever wait was left.
    if (_NextRewardTime <= 0)
        _NextRewardTime = Time::Now() + static_cast<float>(m_RewardChestConfigData->InitialDelayInSeconds().GetValue());
    // The camera focus takes a transform, while the landing point is just a position. This one
    // child object is moved to the point for each chest instead of creating a new object every
    // time.
    _emptyFocusObject = SceneObject::Create("EmptyFocusObject", GetTransform())->GetTransform();
    // Both owners end with this scene, and so do the subscriptions.
    AdManager::Instance->OnRewardedSuccess.Subscribe(this, &InterstitialRewardChestManager::OnRewardedSuccess);
    // The crab comes with the gameplay scene, which may load after this first frame.
    LevelController::WhenGameplaySceneLoaded({this, [this] {
                                                  _playerBaseOperations =
                                                      LevelController::Instance->PlayerEntity->PlayerBaseOperations;
                                                  // Base entry is what starts the whole chain, so no
                                                  // ad can be announced this way before the gameplay
                                                  // scene has loaded. LandingPoint also relies on the
                                                  // pointer set here.
                                                  _playerBaseOperations->PlayerEnterBaseEvent.Subscribe(
                                                      this, &InterstitialRewardChestManager::TryToShowISAd);
                                              }});
}

bool InterstitialRewardChestManager::IsOrvantaDynamicIntervalActive() const
{
    return m_RewardChestConfigData->DynamicIntervalForAos().GetValue();
}

// The comparison is strict: with a minimum of 100, an account of exactly 100 XP does not pass and
// 101 does.
bool InterstitialRewardChestManager::HasPassedXpToShowISAd() const
{
    return CurrencyManager::Instance->XpCurrency->CurrencyInAccount() >
           m_RewardChestConfigData->MinXpRequired().GetValue();
}

// A rewarded ad just watched postpones the interstitial. The new time replaces the old one instead
// of adding to it: at second 200 with a delay of 60, the next chance comes at 260. With the
// dynamic interval on, the time is left alone.
void InterstitialRewardChestManager::OnRewardedSuccess()
{
    if (!IsOrvantaDynamicIntervalActive())
        _NextRewardTime = Time::Now() + static_cast<float>(m_RewardChestConfigData->DelayAfterRvInSeconds().GetValue());
}

void InterstitialRewardChestManager::TryToShowISAd()
{
    // One failed test ends the attempt silently, and the next base entry tries again. The
    // m_EnableNoAds value switches off the whole feature here, not just the choice panel.
    if (!m_EnableNoAds->GetValue() || PurchaseManager::Instance->HasPurchasedNoAds() || _isShowingCountdownUI ||
        !HasPassedXpToShowISAd() || Time::Now() < _NextRewardTime || !AdManager::Instance->IsInterstitialAdAvailable())
        return;
    if (_hasShownNoAdsUI)
        return ShowCooldownUI();
    // From now on the shop offers remove-ads too.
    PurchaseManager::Instance->ShopData()->m_NoAdPackData->SetPopupAsShowed();
    // _hasShownNoAdsUI is not set here but in OnPlayWithAdsClicked. As long as the player has not
    // chosen to play with ads, another base entry that passes the gates brings up the choice
    // again.
    _choice->ShowNoAdsUI({this, &InterstitialRewardChestManager::OnPlayWithAdsClicked});
}

void InterstitialRewardChestManager::OnPlayWithAdsClicked()
{
    _hasShownNoAdsUI = true;
    // Unscaled time lets the half second pass even while the game clock is slowed or stopped.
    CallAfter(0.5f, [this] { ShowCooldownUI(); }, TimeMode::Unscaled);
}

void InterstitialRewardChestManager::ShowCooldownUI()
{
    // Blocks TryToShowISAd from here until the ad closes or the attempt is dropped, so leaving and
    // re-entering the base cannot start a second countdown.
    _isShowingCountdownUI = true;
    _countdown->ShowCountDownUI(m_CountdownSeconds, {this, &InterstitialRewardChestManager::OnCooldownUICompleted});
}

void InterstitialRewardChestManager::OnCooldownUICompleted()
{
    // The gates are tested again because things may have changed during the countdown: a rewarded
    // ad may have moved the time forward, or the interstitial may no longer be available.
    if (Time::Now() < _NextRewardTime || !AdManager::Instance->IsInterstitialAdAvailable()) {
        // Without this reset no further ad could be announced for the rest of the scene. No retry
        // delay is set, so the next base entry may try at once.
        _isShowingCountdownUI = false;
        return;
    }
    AdManager::Instance->ShowInterstitial(AdManager::ISAdID::IS_Reward_Chest,
                                          {this, &InterstitialRewardChestManager::OnInterstitialAdClosed});
}

// With the dynamic interval on, the chest drops whatever shown says and no new time is set.
// Otherwise an ad that was not shown gives no chest and a short retry wait: closed at second 300
// with the default of 20, the next attempt is possible from 320. A shown ad sets the longer remote
// delay and drops the chest.
void InterstitialRewardChestManager::OnInterstitialAdClosed(bool shown)
{
    _isShowingCountdownUI = false;
    if (IsOrvantaDynamicIntervalActive())
        return DropRewardChest();
    if (!shown) {
        _NextRewardTime = Time::Now() + static_cast<float>(m_RetryTimeInSeconds);
        return;
    }
    _NextRewardTime = Time::Now() + static_cast<float>(m_RewardChestConfigData->DelayAfterISInSeconds().GetValue());
    DropRewardChest();
}

// Meat becomes one container holding the whole amount, while another currency becomes one
// container per unit: 500 meat and 3 of a second currency give 4 containers. An amount of 0 adds
// nothing for a non-meat currency.
std::vector<DroppableItemContainer> InterstitialRewardChestManager::BuildDropList(const CurrencyToAmount& rewards) const
{
    std::vector<DroppableItemContainer> drops;
    for (const auto& [currency, amount] : rewards) {
        if (currency == CurrencyManager::Instance->MeatCurrency) {
            // The amount is a 64-bit number and is capped at the largest 32-bit int. The reference
            // stays valid because nothing is added to the vector before its last use on the next
            // line.
            DroppableItemContainer& meat = drops.emplace_back(currency, std::min<int64_t>(amount, 2147483647));
            meat.SetCustomDropValues(m_SingleMeatCount, m_BundleMeatCount, 0);
            continue;
        }
        // The list grows with the amount, so large rewards in currencies other than meat mean
        // equally many containers.
        for (int64_t i = 0; i < amount; ++i)
            drops.emplace_back(currency, 1);
    }
    return drops;
}

// Tries for a random reachable point near the crab, then falls back to the spawn point of the last
// used base, and finally to a default Vec3. The angle range is centred on a fixed world direction,
// not on where the crab is facing.
Vec3 InterstitialRewardChestManager::LandingPoint() const
{
    const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
    const std::optional<Vec3> point = NavmeshHelper::GetRandomReachablePointInAngleRange(
        crab, {0, 0, 1}, m_PreferredDistanceForChest, m_MinDistanceForChest, m_DropAngleRangeForChest,
        m_TryTimesForChest);
    // A point with NaN in x or z is treated as if none had been found.
    if (point && !std::isnan(point->x) && !std::isnan(point->z))
        return *point;
    if (const Ref<PlayerBase> base = _playerBaseOperations->GetLastUsedPlayerBaseOrDefault())
        return base->PlayerSpawnPosition()->Position();
    return {};
}

void InterstitialRewardChestManager::DropRewardChest()
{
    // The point is random, so it is taken once and used for both the drop and the camera. A second
    // call could send the camera somewhere other than the chest.
    const Vec3 point = LandingPoint();
    _rewardDropContainerManager->Drop(point, BuildDropList(m_IsRewardCalculator.CalculateReward(
                                                 PlayerLevelManager::Instance->CurrentPlayerXPLevel())));
    if (!m_FocusOnChest)
        return;
    _emptyFocusObject->SetPosition(point);
    FocusObjectController::Instance->FocusObjectAndGetBack(_emptyFocusObject, m_FocusOnChestDuration, false);
}

} // namespace Pelanor
