/*
 * Turns ad and purchase records into one-line texts, and picks the shared fields out of a store's
 * JSON receipt.
 */
#include "analytics/sdk/AnalyticsParams.h"

namespace Orvanta {

std::string AdRevenuePaidInfo::ToString() const
{
    return fmt::format("adType: {},  networkName: {}, adUnitId: {},  placement: {},  NetworkPlacement: {},  "
                       "Waterfall: {},  revenue: {},  adFormat: {},  countryCode: {}",
                       EnumName(AdType), NetworkName, AdUnitId, Placement, NetworkPlacement, Waterfall, Revenue,
                       AdFormat, CountryCode);
}

// Receipt is the one member left out of the text.
std::string Core::AnalyticsV3::PaymentPurchaseInfo::ToString() const
{
    return fmt::format("PaymentPurchaseInfo - category: {},  name: {},  productId: {},  token: {},  currencyCode: {},  "
                       "priceAmount: {},  priceAmountIncrease100Times: {},  dollerPrice: {}",
                       ProductCategory, ProductName, ProductId, TokenId, CurrencyCode, PriceAmount,
                       PriceAmountIncrease100Times, DollerPrice);
}

PaymentSimpleReceipt PaymentSimpleReceipt::Common(const std::string& receipt)
{
    const Json json = Json::Parse(receipt).value_or(Json());
    // The braces fill the members in the order of their declaration. All three are strings, so
    // reordering them in the struct would mix up the values without a compile error.
    return {json.Get("Store").AsString(), json.Get("TransactionID").AsString(), json.Get("Payload").AsString()};
}

} // namespace Orvanta
