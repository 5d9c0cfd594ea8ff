#pragma once

#include "sdk/Prelude.h"
#include "services/store/Store.h"

#include <optional>

namespace Orvanta::Core {

struct IapCurrencyInfo {
    std::string ToString() const { return "CurrencyCode: " + CurrencyCode + ",  CurrencySign: " + CurrencySign; }

    std::string CurrencyCode;
    std::string CurrencySign;
};

/// How prices in a currency usually end.
struct FakePricePrettyInfo {
    /// Nothing for a currency that the table does not list.
    static std::optional<FakePricePrettyInfo> Of(std::string_view currencyCode);

    bool UseDecimals = false;
    Services::Store::Price ValueOfDecimalPlaces;
};

inline constexpr FakePricePrettyInfo _FPPI_F00{false, {0}};
inline constexpr FakePricePrettyInfo _FPPI_T90{true, {90}};
inline constexpr FakePricePrettyInfo _FPPI_T98{true, {98}};
inline constexpr FakePricePrettyInfo _FPPI_T99{true, {99}};

/// Currency signs by ISO code: the regions' own first, then those learnt from the store's price texts.
class IapCurrencyInfoManager {
public:
    /// Filled on first use.
    static IapCurrencyInfoManager& Instance();

    void Init();
    void CollectCurrencyInfo(bool printLog);
    std::optional<IapCurrencyInfo> GetCurrencyInfo(const std::string& currencyCode) const;
    std::optional<IapCurrencyInfo>
    TryAddCurrencyInfoFromProductLocalPriceString(const std::string& currencyCode,
                                                  const std::string& localizedPriceString);
    /// The bare amount with the device language's decimal mark, as "1.99" or "1,99".
    static std::string GetPlainPriceStringWithCulture(Services::Store::Price localPrice);
    /// As the device's language writes money; empty unless the amount is above zero.
    static std::string GetLocalizePriceStringWithCulture(const IapCurrencyInfo& currencyInfo,
                                                         Services::Store::Price localPrice);

    bool IsInited = false;

private:
    static inline IapCurrencyInfoManager* _instance = nullptr;
    OrderedMap<std::string, IapCurrencyInfo> _currencyInfoSet;
};

} // namespace Orvanta::Core

namespace Orvanta {
using Core::_FPPI_F00;
using Core::_FPPI_T90;
using Core::_FPPI_T98;
using Core::_FPPI_T99;
using Core::FakePricePrettyInfo;
using Core::IapCurrencyInfo;
using Core::IapCurrencyInfoManager;
} // namespace Orvanta
