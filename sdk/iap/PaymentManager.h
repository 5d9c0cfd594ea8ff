#pragma once

#include "sdk/iap/IapManager.h"
#include "sdk/iap/ProductCatalogue.h"

namespace Orvanta {

/// Buys through the store wrapper, unless the application is too old, and reports each purchase to analytics.
class PaymentManager {
public:
    /// As analytics knows them; the catalogue numbers its own from 1.
    ENGINE_NESTED_ENUM(EProductCategory, Consumable = 0, Nonconsumable = 1, Subscription = 2);

    static void Regist(EProductCategory category, const std::string& productId, const std::string& trackerToken);
    static void ClearProducts();

    static void Initialize();
    static void InitIapManager(Callback<bool> done = {});
    /// True only for a completed purchase. A forced update popup repeats its false at every press.
    static void Purchase(EProductCategory category, Callback<bool> callback, const std::string& productId);
    static void PurchaseConsumable(Callback<bool> callback, const std::string& productId)
    {
        Purchase(EProductCategory::Consumable, callback, productId);
    }
    static void PurchaseNonConsumable(Callback<bool> callback, const std::string& productId)
    {
        Purchase(EProductCategory::Nonconsumable, callback, productId);
    }
    static void PurchaseSubscription(Callback<bool> callback, const std::string& productId)
    {
        Purchase(EProductCategory::Subscription, callback, productId);
    }
    /// The store wrapper's answers, unchanged.
    static std::optional<std::string> GetProductPrice(const std::string& productId, EPriceDisplayType displayType);
    static std::string GetProductCurrencyCode(const std::string& productId);
};

inline PaymentManager::EProductCategory PaymentCategoryOf(EProductCategory category)
{
    return static_cast<PaymentManager::EProductCategory>(static_cast<int>(category) - 1);
}

} // namespace Orvanta
