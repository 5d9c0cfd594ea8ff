#include "analytics/sdk/AnalyticsParams.h"

namespace Orvanta {

std::string AdRevenuePaidInfo::ToString() const
{
    return fmt::format("adType: {},  networkName: {}, adUnitId: {},  placement: {},  NetworkPlacement: {},  "
                       "Waterfall: {},  revenue: {},  adFormat: {},  countryCode: {}",
                       EnumName(AdType), NetworkName, AdUnitId, Placement, NetworkPlacement, Waterfall, Revenue,
                       AdFormat, CountryCode);
}

std::string PaymentPurchaseInfo::ToString() const
{
    return fmt::format("PaymentPurchaseInfo - category: {},  name: {},  productId: {},  token: {},  currencyCode: {},  "
                       "priceAmount: {},  priceAmountIncrease100Times: {},  dollerPrice: {}",
                       ProductCategory, ProductName, ProductId, TokenId, CurrencyCode, PriceAmount,
                       PriceAmountIncrease100Times, DollerPrice);
}

} // namespace Orvanta
