#pragma once

#include "sdk/iap/IapManager.h"
#include "sdk/iap/ProductCatalogue.h"

namespace Orvanta {
namespace Core {

/// Buys through the store wrapper, unless the application is too old, and reports each purchase to analytics.
class PaymentManager {
public:
    /// As analytics knows them; the catalogue numbers its own from 1.
    ENGINE_NESTED_ENUM(EProductCategory, Consumable = 0, Nonconsumable = 1, Subscription = 2);
    ENGINE_NESTED_ENUM(EPaymentProvider, StorePurchase = 0);

    using Ids = std::vector<std::string>;

    // Each replaces its list. A token belongs to the id at the same place.
    static void RegistConsumable(Ids productIds) { _consumable = std::move(productIds); }
    static void RegistNonConsumable(Ids productIds) { _nonConsumable = std::move(productIds); }
    static void RegistSubscription(Ids productIds) { _subscription = std::move(productIds); }
    static void RegistTrackerConsumable(Ids tokens) { _consumableTokens = std::move(tokens); }
    static void RegistTrackerNonConsumable(Ids tokens) { _nonConsumableTokens = std::move(tokens); }
    static void RegistTrackerSubscription(Ids tokens) { _subscriptionTokens = std::move(tokens); }

    static EPaymentProvider ActiveProvider() { return EPaymentProvider::StorePurchase; }

    static void Initialize();
    static void InitIapManager(Callback<bool> done = {});
    /// True only for a completed purchase. A forced update popup repeats its false at every press.
    static void PurchaseConsumable(Callback<bool> callback, const std::string& productId);
    static void PurchaseNonConsumable(Callback<bool> callback, const std::string& productId);
    static void PurchaseSubscription(Callback<bool> callback, const std::string& productId);
    /// The store wrapper's answers, unchanged.
    static std::optional<std::string> GetProductPrice(const std::string& productId, EPriceDisplayType displayType);
    static std::string GetProductCurrencyCode(const std::string& productId);

private:
    static void Purchase(std::string_view operation, EProductCategory category, Callback<bool> callback,
                         const std::string& productId);
    static void _PurchaseConsumable(Callback<bool> callback, const std::string& productId);
    static void _PurchaseNonConsumable(Callback<bool> callback, const std::string& productId);
    static void _PurchaseSubscription(Callback<bool> callback, const std::string& productId);

    static inline Ids _consumable, _nonConsumable, _subscription;
    static inline Ids _consumableTokens, _nonConsumableTokens, _subscriptionTokens;
};

} // namespace Core

using Core::PaymentManager;

} // namespace Orvanta
