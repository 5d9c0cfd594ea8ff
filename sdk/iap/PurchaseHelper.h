#pragma once

#include "sdk/iap/ProductCatalogue.h"

#include <string>

namespace Orvanta {

ENGINE_ENUM(EBuyResult, Fail = 0, Success = 1, Restored = 2, AlreadyHas = 3);

/// The game's only door to the store. It runs one purchase at a time.
class PurchaseHelper {
public:
    /// Calls back exactly once.
    static void TryBuy(EProductCategory category, EProductName name, Callback<EBuyResult> callback);
    /// Finds the currency of the store's prices; dollars when the catalogue does not know it. Prices need it.
    static void InitCurrencyCode(Action callback = {}, bool forced = false);
    static bool IsInitedCurrencyCodeEnum() { return CurrencyCodeEnum != ECurrencyCode::unknown; }

    /// The store's price with its currency code: "USD 1.99"; "$1.99" from the catalogue when the store cannot tell
    /// it, and "-" with false when neither knows it.
    static bool TryGetLocalPrice(EProductCategory category, EProductName name, std::string& price);
    /// The catalogue's price in dollars: "1.99", or "-".
    static bool TryGetPrice(EProductCategory category, EProductName name, std::string& price);

    static inline ECurrencyCode CurrencyCodeEnum = ECurrencyCode::unknown;
    static inline bool IsProcessing = false;
};

} // namespace Orvanta
