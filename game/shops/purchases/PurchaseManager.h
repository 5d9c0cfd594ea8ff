#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/rewards/IRewardData.h"
#include "game/shops/purchases/IAPItem.h"
#include "sdk/iap/PurchaseHelper.h"

#include <optional>

namespace Pelanor {

class BaseRemoteConfigDataBool;
class CurrencyPack;
struct BundlePack;
namespace Shops {
class ShopData;
}
using Shops::ShopData;

/// A screen that offers purchases. The latest one is named in their analytics.
class IIapPurchaseOfferer {
public:
    virtual ~IIapPurchaseOfferer() = default;
    virtual std::string GetIAPOffererName() const = 0;
};

namespace Shops {

/// The game's one way to buy from the store. Its items tell the packs, which pay out through the handlers here.
class PurchaseManager : public ScriptableSingletonBase<PurchaseManager> {
    ENGINE_TYPE(PurchaseManager, Asset)

public:
    /// The developer's switch that makes remove-ads read as not bought.
    static inline bool IgnoreNoAdPurchase = false;
    static inline bool IsIapInitialized = false;

    Ref<Pelanor::ShopData> ShopData() const { return m_ShopData; }
    bool ContainsIAPItem(const IAPItem* item) const { return Contains(m_IAPItems, item); }

    /// `onCancelled` runs when this purchase fails.
    void InitiatePurchase(Ref<IAPItem> item, Action onCancelled = {});
    /// "---" while the store has none.
    std::string GetPrice(Ref<IAPItem> item) const;

    void AddIapPurchaseOfferer(Ref<IIapPurchaseOfferer> offerer, bool reset = false);
    void RemoveIapPurchaseOfferer(Ref<IIapPurchaseOfferer> offerer);
    std::string GetLastIAPOffererName() const;

    bool HasPurchasedNoAds() const;
    bool IsNoAdsAvailableToPurchase() const;
    void SetNoAdsAsPurchased();

    // Paying out. Rewards are granted as the panel opens, before they are collected. The pack records live with
    // their screens, so the handlers take any record that has the few members they use.
    void NoAdPackBought();
    template<class AreaPack>
    static void OnSimplePackBought(AreaPack& pack)
    {
        HandleSecretCurrencyPurchase(pack.GetValidRewards(), pack.DisplayName);
        pack.SetPackAsPurchased();
    }
    template<class SpecialPack>
    static void OnSpecialPackBought(SpecialPack& pack)
    {
        HandleSecretCurrencyPurchase(pack.GetValidRewards(), pack.DisplayName);
        pack.SetPackAsPurchased();
    }
    template<class WelcomePackOfferData>
    static void OnWelcomePackBought(WelcomePackOfferData& offer)
    {
        HandleSecretCurrencyPurchase(offer.GetValidRewards(), "Welcome Pack");
        offer.SetPackAsPurchased();
    }
    /// Only the weapon, on the panel's single card.
    template<class WeaponPackOfferData>
    static void OnWeaponPackBought(WeaponPackOfferData& offer)
    {
        HandleSecretRewardPurchase(offer.GetWeaponReward(), "Weapon Pack");
        offer.SetPackAsPurchased();
    }
    static void OnBundlePackBought(const BundlePack& pack);
    static void PurchaseCurrency(const CurrencyPack& pack);
    static void HandleSecretCurrencyPurchase(RewardList rewards, std::string source);
    static void HandleSecretRewardPurchase(std::shared_ptr<IRewardData> reward, std::string source);
    // No panel and no analytics.
    static void GiveRewardSilently(const RewardList& rewards);
    static void GiveRewardSilently(const std::shared_ptr<IRewardData>& reward);
    /// Appends the item unless it is listed already.
    void AddRemoteIAPItem(Ref<IAPItem> item);

    Ref<Pelanor::IAPDataCollection> IAPDataCollection;
    Event<> OnStoreProductRetrieved;
    /// With the product's id.
    Event<const std::string&> OnPurchaseSuccess;

protected:
    void OnSingletonEnabled() override;

private:
    Routine AwaitStore();
    void GiveRewardAfterPurchaseIsSuccessful(const IAPID& id, const std::string& productId,
                                             const std::string& offerPlace, bool sendAnalytics);

    Ref<Pelanor::ShopData> m_ShopData;
    Ref<BaseRemoteConfigDataBool> m_EnableNoAds;
    std::vector<Ref<IAPItem>> m_IAPItems;

    std::vector<Ref<IIapPurchaseOfferer>> _IapPurchaseOfferers;
    /// The place of the purchase whose success is being handed out, for the pack handlers it calls.
    std::optional<std::string> _paidOfferPlace;
};

} // namespace Shops

using Shops::PurchaseManager;

} // namespace Pelanor
