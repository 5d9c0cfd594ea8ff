#pragma once

#include "sdk/Prelude.h"
#include "services/store/Store.h"

#include <optional>

namespace Orvanta {

struct IapCurrencyInfo {
    std::string ToString() const { return "CurrencyCode: " + CurrencyCode + ",  CurrencySign: " + CurrencySign; }

    std::string CurrencyCode;
    std::string CurrencySign;
};

/// How prices in a currency usually end.
struct FakePricePrettyInfo {
    static std::optional<FakePricePrettyInfo> Of(std::string_view currencyCode);

    bool UseDecimals = false;
    Services::Store::Price ValueOfDecimalPlaces;
};

/// Currency signs by ISO code: the common ones built in, the rest learnt from the store's price texts.
namespace IapCurrencyInfoManager {

std::optional<IapCurrencyInfo> GetCurrencyInfo(const std::string& currencyCode);
std::optional<IapCurrencyInfo> TryAddCurrencyInfoFromProductLocalPriceString(const std::string& currencyCode,
                                                                             const std::string& localizedPriceString);
/// As the device's language writes money; empty unless the amount is above zero.
std::string GetLocalizePriceStringWithCulture(const IapCurrencyInfo& currencyInfo, Services::Store::Price localPrice);

} // namespace IapCurrencyInfoManager
} // namespace Orvanta
