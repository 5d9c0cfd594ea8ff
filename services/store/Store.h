#pragma once

#include "services/StandIn.h"

#include <stdexcept>

/// The platform's store. The stand-in asks in a dialog and charges nothing. It prices a product by the dollars at the
/// end of its id; the settings `store.currency`, `store.sign` and `store.rate` turn those into another currency, and
/// `store.failPurchases` fails every purchase, and `store.failPrices` makes every price query throw.
namespace Services::Store {

inline constexpr StandIn Backend("store");

ENGINE_ENUM(ProductType, Consumable = 0, NonConsumable = 1, Subscription = 2);

/// An exact amount of money.
struct Price {
    /// "1.99", or "1200" when it is whole.
    std::string ToString() const;
    bool operator==(const Price&) const = default;

    int64_t hundredths = 0;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = true;
    Price localizedPrice;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    /// Of its latest purchase in this run.
    std::string receipt;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(std::string_view reason, std::string_view message) = 0;
    /// Returning confirms the purchase.
    virtual void ProcessPurchase(const Product& product) = 0;
    /// The store may not know which product it was.
    virtual void OnPurchaseFailed(const Product* product, std::string_view reason) = 0;
};

/// Only the products' ids and types need be given.
void Initialize(Ref<IStoreListener> listener, std::vector<Product> products);
const Product* FindProduct(std::string_view id);
struct PriceUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// The product's local price now; throws `PriceUnavailable` when the store cannot tell it.
Price LocalPrice(const Product& product);
void InitiatePurchase(const std::string& id);

} // namespace Services::Store
