/*
 * Runs a store purchase from the request to the payout. InitiatePurchase asks PurchaseHelper to
 * buy, and on success the callback raises OnPurchaseSuccess with the product id; the matching
 * IAPItem then raises its own event, to which packs can answer by calling the payout handlers
 * here. Those handlers open the reward panel, or grant the rewards directly when there is none.
 * The list of offerers supplies the place named in analytics, and _paidOfferPlace holds that place
 * while the success event runs. Prices are available once AwaitStore has seen the store and its
 * currency code arrive.
 */
#include "game/shops/purchases/PurchaseManager.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/startup/EmptyRoutineHost.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/remote/RemoteConfigDataField.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/ui/popups/AlertWindow.h"
#include "game/ui/popups/BlockingMessageUI.h"
#include "sdk/iap/IapManager.h"

namespace Pelanor::Shops {

using Orvanta::EBuyResult;
using Orvanta::PurchaseHelper;

REGISTER(PurchaseManager, IAPDataCollection, m_ShopData, m_EnableNoAds, m_IAPItems);

void PurchaseManager::OnSingletonEnabled()
{
    // The flag is static and would otherwise keep its value from an earlier enabling.
    IgnoreNoAdPurchase = false;
    EmptyRoutineHost::Instance()->StartBound(AwaitStore());
    Log::Info("[IAPItem] Iniitalizing the item");
    // Subscribes each listed item to OnPurchaseSuccess; empty slots in the list are skipped.
    for (const Ref<IAPItem>& item : m_IAPItems)
        if (item)
            item->Initialize(*this);
    m_ShopData->Initialize();
}

// Asks every five real seconds until the store is up, then requests the currency code.
// IsIapInitialized turns true in that request's callback, not when the store itself reports ready.
Routine PurchaseManager::AwaitStore()
{
    while (!Orvanta::IapManager::IsInitialized())
        co_await RealSeconds(5);
    // Without the store's currency there are no prices.
    PurchaseHelper::InitCurrencyCode({this, [this] {
                                          // Set before the event is raised, so a listener that
                                          // calls GetPrice in response gets past its
                                          // initialization check.
                                          IsIapInitialized = true;
                                          OnStoreProductRetrieved.Raise();
                                      }});
}

void PurchaseManager::InitiatePurchase(Ref<IAPItem> item, Action onCancelled)
{
    // A missing item is logged and nothing else happens: onCancelled is not run and no blocking
    // message is left on screen.
    if (!item)
        return Log::Error("Cannot initiate purchase because IAPItem is missing.");
    const auto& texts = LocalizationManager::Instance->CommonFields;
    BlockingMessageUI::ShowMessage(texts.ProcessingPayment.Get() + "..");

    // The cancel callback belongs to this purchase alone, not to a slot that outlives it: a paid purchase's callback
    // would otherwise run at a later failure and tell its caller, after it was paid for, that it was cancelled.
    // The offer place is taken as the purchase starts, not when the store answers: a popup that sold it has closed
    // and left the offer list by then, and the purchase would go to whatever lies beneath it.
    const auto done = [this, &texts, id = item->IapId, onCancelled,
                       offerPlace = GetLastIAPOffererName()](EBuyResult result) {
        // Hidden first and for every result, so the message does not stay up over the failure
        // alert or the reward panel.
        BlockingMessageUI::HideMessage();
        switch (result) {
        case EBuyResult::Fail:
            Log::Info("Purchase failed");
            AlertWindow::ShowMsg(texts.PurchaseFailedMessage.Get(), texts.PurchaseFailedTitle.Get());
            onCancelled();
            break;
        case EBuyResult::Success: {
            // The id is looked up from the captured display name when the store answers. A name
            // without a row gives an empty id, which no item matches.
            const std::string productId = id.GetPlatformId().value_or("");
            Log::Info("IAP: {} - {} purchased successfully", id.m_DisplayName, productId);
            GiveRewardAfterPurchaseIsSuccessful(id, productId, offerPlace, true);
            break;
        }
        // A restored purchase is only logged; this callback pays out nothing for it.
        case EBuyResult::Restored: Log::Info("Purchase restored"); break;
        default: break;
        }
    };
    // The store helper is given the category and the product name from the table, not the platform
    // id.
    PurchaseHelper::TryBuy(item->IapId.GetProductCategory(), item->IapId.GetProductName(), {this, done});
}

// The order matters: rewards are handed out and the record is updated before the backup at the
// end, so the backup is made after both. Analytics sits in between and may fail without stopping
// it.
void PurchaseManager::GiveRewardAfterPurchaseIsSuccessful(const IAPID& id, const std::string& productId,
                                                          const std::string& offerPlace, bool sendAnalytics)
{
    // This only warns. The event below is raised all the same, since other subscribers may know
    // the product.
    if (std::ranges::none_of(m_IAPItems,
                             [&](Ref<IAPItem> item) { return item && item->IapId.GetPlatformId() == productId; }))
        Log::Warning("[IAPItem] No IAPItem registered for product Id: {}", productId);
    {
        // Cleared however the subscribers end, so no later purchase reads this one's place.
        struct Paying {
            std::optional<std::string>& place;
            ~Paying() { place.reset(); }
        } paying{_paidOfferPlace = offerPlace};
        // Pack handlers that run inside this call find the offer place in _paidOfferPlace; once
        // the block ends it is empty again.
        OnPurchaseSuccess.Raise(productId);
    }
    GameplayRecords::Instance->UpdateRecord(RecordType::IAPPurchase);
    if (sendAnalytics) {
        // A standard exception from the price lookup or the analytics call is logged here, so the
        // backup still follows a purchase that has been paid for.
        try {
            const std::string currencyCode = EnumName(PurchaseHelper::CurrencyCodeEnum());
            std::string price;
            // The result is ignored on purpose of the event: the purchase is reported even when no
            // local price was found.
            PurchaseHelper::TryGetLocalPrice(id.GetProductCategory(), id.GetProductName(), price);
            AnalyticsController::SendIAPAnalytics(id.m_DisplayName, offerPlace, currencyCode, price);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
    SaveSystem::CreateBackup();
}

std::string PurchaseManager::GetPrice(Ref<IAPItem> item) const
{
    if (!item || !IsIapInitialized)
        return "---";
    std::string price;
    // The text is used only if the lookup reports success; otherwise the same placeholder appears
    // as before the store is ready.
    return PurchaseHelper::TryGetLocalPrice(item->IapId.GetProductCategory(), item->IapId.GetProductName(), price)
               ? price
               : "---";
}

void PurchaseManager::AddIapPurchaseOfferer(Ref<IIapPurchaseOfferer> offerer, bool reset)
{
    if (reset)
        _IapPurchaseOfferers.clear();
    // Removing first keeps each offerer listed once and moves a returning one to the end, where
    // the latest belongs. Adding A to the list A, B gives B, A.
    RemoveIapPurchaseOfferer(offerer);
    _IapPurchaseOfferers.push_back(offerer);
}

void PurchaseManager::RemoveIapPurchaseOfferer(Ref<IIapPurchaseOfferer> offerer)
{
    // Entries that have become null are dropped along with the one asked for.
    std::erase_if(_IapPurchaseOfferers, [&](const auto& listed) { return !listed || listed == offerer; });
}

std::string PurchaseManager::GetLastIAPOffererName() const
{
    // Only the last entry is consulted. If it is null the answer is "Unknown", even when older
    // offerers are still listed.
    if (_IapPurchaseOfferers.empty() || !_IapPurchaseOfferers.back())
        return "Unknown";
    return _IapPurchaseOfferers.back()->GetIAPOffererName();
}

bool PurchaseManager::HasPurchasedNoAds() const
{
    // The developer's switch overrides the stored state without changing it.
    return !IgnoreNoAdPurchase && m_ShopData->m_NoAdPackData->GetNoAdsPurchasedState();
}

// Needs both the remote switch to be on and the pack not to be owned yet.
bool PurchaseManager::IsNoAdsAvailableToPurchase() const { return m_EnableNoAds->GetValue() && !HasPurchasedNoAds(); }

void PurchaseManager::SetNoAdsAsPurchased() { m_ShopData->m_NoAdPackData->SetNoAdsAsPurchased(); }

void PurchaseManager::NoAdPackBought()
{
    // Ownership is recorded before the alert opens, so it does not depend on the player's
    // response. The pack's reward waits for the alert's callback.
    SetNoAdsAsPurchased();
    const auto& texts = LocalizationManager::Instance->CommonFields;
    const auto showReward = [this] { HandleSecretRewardPurchase(m_ShopData->m_NoAdPackData->NoAdRewardData, "Shop"); };
    AlertWindow::ShowMsg(texts.YourPurchaseHasBeenSuccessful.Get(), texts.PurchaseSucceed.Get(), {this, showReward});
}

void PurchaseManager::OnBundlePackBought(const BundlePack& pack)
{
    HandleSecretCurrencyPurchase(pack.GetValidRewards(), pack.DisplayName);
}

// The pack must have its CurrencyRewardData, which is dereferenced at once. Inside
// OnPurchaseSuccess the event names the place where the purchase began; called at another time, it
// falls back to the latest offerer.
void PurchaseManager::PurchaseCurrency(const CurrencyPack& pack)
{
    const CurrencyRewardData& reward = *pack.CurrencyRewardData;
    HandleSecretCurrencyPurchase({pack.CurrencyRewardData}, pack.DisplayName);
    AnalyticsController::SendCurrencyPurchaseEvent(
        reward.Currency(), reward.GetRewardAmount(),
        Instance->_paidOfferPlace.value_or(Instance->GetLastIAPOffererName()));
}

void PurchaseManager::HandleSecretCurrencyPurchase(RewardList rewards, std::string source)
{
    // What was paid for is granted even if a level switch has taken the panel away.
    if (!CollectRewardUI::Instance)
        return GiveRewardSilently(rewards);
    CollectRewardUI::Instance->Init(std::move(rewards), std::move(source), RewardProcessType::GiveSecretlyAtBeginning,
                                    {Owner::Process(), [] {}});
}

// The single-reward counterpart of HandleSecretCurrencyPurchase, with the same silent grant when
// no panel exists. The source is then unused.
void PurchaseManager::HandleSecretRewardPurchase(std::shared_ptr<IRewardData> reward, std::string source)
{
    if (!CollectRewardUI::Instance)
        return GiveRewardSilently(reward);
    CollectRewardUI::Instance->Init(std::move(reward), std::move(source), RewardProcessType::GiveSecretlyAtBeginning);
}

void PurchaseManager::GiveRewardSilently(const RewardList& rewards)
{
    for (const std::shared_ptr<IRewardData>& reward : rewards)
        GiveRewardSilently(reward);
}

// The pointer is dereferenced unchecked, so neither this nor the list version above may be given a
// null reward.
void PurchaseManager::GiveRewardSilently(const std::shared_ptr<IRewardData>& reward) { reward->GiveReward(); }

// This changes the list alone. An item added after OnSingletonEnabled has run still needs its own
// Initialize call to hear of purchases.
void PurchaseManager::AddRemoteIAPItem(Ref<IAPItem> item)
{
    if (!Contains(m_IAPItems, item))
        m_IAPItems.push_back(item);
}

} // namespace Pelanor::Shops
