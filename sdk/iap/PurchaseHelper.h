#pragma once

#include "sdk/iap/ProductCatalogue.h"

#include <string>

namespace Orvanta {

// Restored and AlreadyHas are never told by the facade; they stay because the game's purchase manager names them.
ENGINE_ENUM(EBuyResult, Fail = 0, Success = 1, Restored = 2, AlreadyHas = 3);

namespace RireroRid::IAP_v2 {

/// The game's only door to the store. It runs one purchase at a time.
class PurchaseHelper {
public:
    /// Calls back exactly once.
    static void TryBuy(EProductCategory category, EProductName name, Callback<EBuyResult> callback);
    /// Finds the currency of the store's prices; dollars when the catalogue does not know it. Prices need it.
    static void InitCurrencyCode(Action callback = {}, bool forced = false);
    /// The store's price with its currency code: "USD 1.99"; "$1.99" from the catalogue when the store cannot tell
    /// it, and "-" with false when neither knows it.
    static bool TryGetLocalPrice(EProductCategory category, EProductName name, std::string& price);
    /// The catalogue's price in dollars: "1.99", or "-".
    static bool TryGetPrice(EProductCategory category, EProductName name, std::string& price);

    static ECurrencyCode CurrencyCodeEnum() { return s_CurrencyCodeEnum; }
    static bool IsInitedCurrencyCodeEnum() { return s_CurrencyCodeEnum != ECurrencyCode::unknown; }
    static bool IsProcessing() { return s_IsProcessing; }

private:
    // Lets the tests price the catalogue in a currency without a store.
    friend struct PurchaseHelperProbe;

    static inline ECurrencyCode s_CurrencyCodeEnum = ECurrencyCode::unknown;
    static inline bool s_IsProcessing = false;
};

} // namespace RireroRid::IAP_v2

using RireroRid::IAP_v2::PurchaseHelper;

} // namespace Orvanta
