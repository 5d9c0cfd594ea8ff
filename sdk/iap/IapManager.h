/*
 * Offers static calls for starting the store, buying and reading prices, while the store answers
 * through private overrides on the one component in _instance. That component holds what the
 * answers change: the ready flag, the start-up callback and a callback for each of two kinds of
 * purchase. Init has to come first; before it, purchases fail at once and product queries find
 * nothing.
 */
#pragma once

#include "sdk/Prelude.h"
#include "sdk/iap/IapCurrencyInfo.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/store/Store.h"

#include <optional>

namespace Orvanta::Core {

// GetProductPrice tests the range from the first value to the last, so a new value has to lie
// between them or move that test.
ENGINE_ENUM(EPriceDisplayType, PriceOnly = 0, WithCode = 1, WithSign = 2);

/// The SDK's only contact with the platform's store.
class IapManager : public Component, public Services::Store::IStoreListener {
    ENGINE_TYPE(IapManager, Component)

public:
    using Price = Services::Store::Price;
    using Ids = std::vector<std::string>;
    using OnPurchaseCallback = Callback<bool /*isPurchased*/, bool /*validReceipt*/, const std::string& /*receipt*/>;
    using OnSubscriptionPurchaseCallback = OnPurchaseCallback;

    // The callback's false may come from the wait running out, so the store can still become ready
    // afterwards.
    static void Init(Callback<bool> initCallback, const Ids& consumable, const Ids& nonConsumable,
                     const Ids& subscription);
    // Can be asked before Init, when there is no component yet.
    static bool IsInitialized() { return _instance && _instance->_isReady; }

    static void BuyProductID(const std::string& productId, OnPurchaseCallback onPurchaseCallback);
    static void BuySubscription(const std::string& productId, OnSubscriptionPurchaseCallback onPurchaseCallback);

    // Nothing, zero or empty for a product that the store does not know. The price throws when the store cannot read
    // it.
    static std::optional<std::string> GetProductPrice(std::string_view productId, EPriceDisplayType displayType);
    // The discount is in percent, not a fraction: 80 means 80 percent off.
    static std::optional<std::string> GetProductPriceWithFakeDiscount(std::string_view productId, float discountPercent,
                                                                      EPriceDisplayType displayType);
    static std::optional<std::string> GetProductLocalizedPriceString(std::string_view productId);
    static Price GetProductPriceDecimal(std::string_view productId);
    static std::string GetProductCurrencyCode(std::string_view productId);

    static std::string GetLocalizePriceStringWithCulture(const IapCurrencyInfo& currencyInfo, Price localPrice);
    /// A tidy price from which that discount would lead to about this one.
    static Price CalcFakePrice(std::string_view currencyCode, Price localPrice, float discountPercent);

private:
    using Product = Services::Store::Product;

    static const Product* FindProduct(std::string_view productId);
    static std::string Display(const Product& product, Price price, EPriceDisplayType displayType);
    static void Buy(std::string_view function, const std::string& productId, OnPurchaseCallback callback,
                    OnPurchaseCallback IapManager::* slot);

    void OnInitialized() override;
    void OnInitializeFailed(std::string_view reason, std::string_view message) override;
    void ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product* product, std::string_view reason) override;
    OnPurchaseCallback& SlotOf(const Product* product);

    static constexpr float InitPatienceSeconds = 10;

    static inline LogClassPrinter _logPrinter{"IAP.IapManager", "#3399cc"};
    static inline Ref<IapManager> _instance;
    // Set by OnInitialized and not cleared again by this class.
    bool _isReady = false;
    // Filled by Init and emptied by whichever comes first, the store's answer or the end of the
    // wait.
    Callback<bool> _initCallback;
    RoutineHandle _initPatience;
    // Shared by consumables and non-consumables, so only one such purchase can wait at a time.
    OnPurchaseCallback _onPurchaseCallback;
    OnSubscriptionPurchaseCallback _onSubscriptionPurchaseCallback;

    // Lets FakePricePrettyInfo::Of read the private table below.
    friend struct FakePricePrettyInfo;
    /// Currency code to the ending and decimals of its prices.
    static const OrderedMap<std::string, FakePricePrettyInfo> _fakePricePrettyInfoSet;
};

} // namespace Orvanta::Core

namespace Orvanta {
using Core::EPriceDisplayType;
using Core::IapManager;
} // namespace Orvanta
