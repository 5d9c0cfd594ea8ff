/*
 * Starts the platform's store, sends purchases to it and turns its prices into text. Init creates
 * one component that outlives scenes and listens to the store; the store's answers set its ready
 * flag or go to the callback that waits for them. Start-up, subscriptions and other purchases have
 * one waiting callback each, and a callback is taken out of its place as it is called. Buying and
 * price queries need a ready store and give a failure or an empty result without one.
 */
#include "sdk/iap/IapManager.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "sdk/iap/IapCurrencyInfo.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta::Core {
namespace {

using namespace Services;

} // namespace

REGISTER(IapManager);

// Spreads each group into one entry per code. A code put in two groups would take the later one's
// ending.
const OrderedMap<std::string, FakePricePrettyInfo> IapManager::_fakePricePrettyInfoSet = [] {
    OrderedMap<std::string, FakePricePrettyInfo> set;
    const std::pair<std::string_view, FakePricePrettyInfo> groups[] = {
        {"USD EUR ZAR NZD RON BGN SAR AED GBP AUD EGP QAR CAD TRY PLN", _FPPI_T99},
        {"SGD", _FPPI_T98},
        {"MYR BRL ILS PEN", _FPPI_T90},
        {"NGN NOK TWD KRW DKK RUB MXN VND SEK CHF INR IDR JPY CNY CZK CLP KZT COP TZS THB PKR PHP HUF HKD", _FPPI_F00},
    };
    for (const auto& [codes, info] : groups)
        for (const std::string& code : Strings::Split(codes, ' '))
            set[code] = info;
    return set;
}();

// May be called again while the store is not ready: the component stays, the wait starts over, and
// the new callback takes the place of one still waiting, which is then not called.
void IapManager::Init(Callback<bool> initCallback, const Ids& consumable, const Ids& nonConsumable,
                      const Ids& subscription)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Init");
    log.Begin();
    // Kept across scenes because the store holds this component as its listener, and a purchase
    // may be answered after a scene change.
    if (!_instance) {
        _instance = SceneObject::Create("IapManager")->AddComponent<IapManager>();
        _instance->GetSceneObject()->KeepAcrossScenes();
    }
    _instance->_initCallback = initCallback;
    // A ready store is answered at once rather than left with a callback that nothing would call.
    if (IsInitialized()) {
        log.Stop("Already initialized.");
        return std::exchange(_instance->_initCallback, nullptr)(true);
    }

    std::vector<Product> products;
    using enum Store::ProductType;
    for (const auto& [ids, type] :
         {std::pair(&consumable, Consumable), {&nonConsumable, NonConsumable}, {&subscription, Subscription}}) {
        for (int index = 0; const std::string& id : *ids) {
            log.Log(fmt::format("Add: [{}], {}, {}", index++, EnumName(type), id));
            products.push_back({id, type});
        }
    }
    Store::Initialize(_instance, std::move(products));
    // An absent store never answers, and a purchase that waits for it would hold its screen for ever: the wait
    // ends as a failure, and an answer that comes later still readies the store.
    _instance->_initPatience.Stop();
    _instance->_initPatience = _instance->CallAfter(
        InitPatienceSeconds,
        [] {
            // OnInitializeFailed leaves this timer running but empties the slot, so the test for a
            // callback keeps one failure from being reported twice.
            if (_instance->_isReady || !_instance->_initCallback)
                return;
            Log::Warning("The store did not answer within {} seconds", InitPatienceSeconds);
            std::exchange(_instance->_initCallback, nullptr)(false);
        },
        TimeMode::Unscaled);
}

void IapManager::OnInitialized()
{
    // The flag has to be set before the callback runs: a callback may buy at once, as
    // PaymentManager's does, and Buy turns purchases away while the flag is false.
    _isReady = true;
    _initPatience.Stop();
    // The slot may already be empty if the wait ran out first, so this needs a Callback that can
    // be called while empty.
    std::exchange(_initCallback, nullptr)(true);
}

void IapManager::OnInitializeFailed(std::string_view reason, std::string_view message)
{
    _logPrinter.Log("OnInitializeFailed", message.empty() ? fmt::format("reason: {}", reason)
                                                          : fmt::format("reason: {},  message: {}", reason, message));
    // The slot is emptied before the call, not after it. A callback that tries Init again from
    // inside stores a new callback there, and clearing afterwards would wipe it out.
    std::exchange(_initCallback, nullptr)(false);
}

void IapManager::BuyProductID(const std::string& productId, OnPurchaseCallback onPurchaseCallback)
{
    Buy("BuyProductID", productId, onPurchaseCallback, &IapManager::_onPurchaseCallback);
}

void IapManager::BuySubscription(const std::string& productId, OnSubscriptionPurchaseCallback onPurchaseCallback)
{
    Buy("BuySubscription", productId, onPurchaseCallback, &IapManager::_onSubscriptionPurchaseCallback);
}

// Serves both kinds of purchase; slot names the member in which the callback waits. A refusal is
// answered before this returns, with both flags false and no receipt.
void IapManager::Buy(std::string_view function, const std::string& productId, OnPurchaseCallback callback,
                     OnPurchaseCallback IapManager::* slot)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter(function);
    log.Log("productId: " + productId);
    // Before the first Init there is no component to hold the callback, so it is answered
    // directly.
    if (!_instance) {
        log.Stop("not initialized.");
        return callback(false, false, "");
    }
    // The slot takes the new callback at once: a purchase that was waiting is never answered.
    OnPurchaseCallback& waiting = *_instance.*slot = callback;
    // The store is asked for a product only once it is ready.
    const Product* product = IsInitialized() ? Store::FindProduct(productId) : nullptr;
    if (!product || !product->availableToPurchase) {
        log.Stop(IsInitialized() ? "either is not found or is not available for purchase. productId: " + productId
                                 : "not initialized.");
        return std::exchange(waiting, nullptr)(false, false, "");
    }
    log.Log(fmt::format("purchasing product asynchronously. productId: {},  definitionId: {}", productId, product->id));
    // Comes after the slot is filled, so that a store which answers from within this call finds
    // the callback.
    Store::InitiatePurchase(productId);
}

// Goes by the product's own type, so consumables and non-consumables share a slot. Without a
// product the ordinary slot wins when both are waiting.
IapManager::OnPurchaseCallback& IapManager::SlotOf(const Product* product)
{
    // Without a product, it is whichever one waits.
    const bool subscription = product ? product->type == Store::ProductType::Subscription : !_onPurchaseCallback;
    return subscription ? _onSubscriptionPurchaseCallback : _onPurchaseCallback;
}

void IapManager::ProcessPurchase(const Product& product)
{
    if (product.type != Store::ProductType::Subscription)
        _logPrinter.Log("ProcessPurchase", "type: " + EnumName(product.type));
    // Returning confirms the purchase, whether or not anyone waits for it.
    std::exchange(SlotOf(&product), nullptr)(true, true, product.receipt);
}

// The product may be null; the slot is then chosen by which callback waits.
void IapManager::OnPurchaseFailed(const Product* product, std::string_view reason)
{
    _logPrinter.Log("OnPurchaseFailed",
                    fmt::format("productId: {},  reason: {}", product ? product->id : "null", reason));
    std::exchange(SlotOf(product), nullptr)(false, false, "");
}

// Gives null both for an unknown product and for a store that is not ready, and the log tells the
// two apart. The price queries rely on this and make no readiness check of their own.
const IapManager::Product* IapManager::FindProduct(std::string_view productId)
{
    const Product* product = IsInitialized() ? Store::FindProduct(productId) : nullptr;
    if (!product)
        _logPrinter.GetFuncPrinter("FindProduct")
            .Stop(fmt::format("{} productId: {}", IsInitialized() ? "not found product." : "store controller is null.",
                              productId));
    return product;
}

// Builds the forms from plain to rich, each one the fallback for the next. For 1.99 euros on a
// German device they are "1,99", "EUR 1,99" and "1,99 €".
std::string IapManager::Display(const Product& product, Price price, EPriceDisplayType displayType)
{
    const std::string plain = IapCurrencyInfoManager::GetPlainPriceStringWithCulture(price);
    if (displayType == EPriceDisplayType::PriceOnly)
        return plain;
    const std::string withCode = fmt::format("{} {}", product.isoCurrencyCode, plain);
    if (displayType != EPriceDisplayType::WithSign)
        return withCode;

    // The table is asked first. Only for a code it lacks is the sign taken from the store's own
    // price text, and it then stays in the table for later calls.
    IapCurrencyInfoManager& currencies = IapCurrencyInfoManager::Instance();
    std::optional<IapCurrencyInfo> currency = currencies.GetCurrencyInfo(product.isoCurrencyCode);
    if (!currency)
        currency = currencies.TryAddCurrencyInfoFromProductLocalPriceString(product.isoCurrencyCode,
                                                                            product.localizedPriceString);
    // Empty without a currency or for a price of zero or less; the form with the code is then
    // used.
    const std::string withSign = currency ? GetLocalizePriceStringWithCulture(*currency, price) : "";
    if (!withSign.empty())
        return withSign;
    _logPrinter.Log("GetProductPrice",
                    currency ? "Failed to get localized price string. used with code price. priceResult: " + withCode
                             : "Failed to add currency info.");
    return withCode;
}

std::optional<std::string> IapManager::GetProductPrice(std::string_view productId, EPriceDisplayType displayType)
{
    const Product* product = FindProduct(productId);
    if (!product)
        return std::nullopt;
    // The range test catches a number cast to the enum that names none of its values; such a call
    // gets the store's own text.
    if (displayType >= EPriceDisplayType::PriceOnly && displayType <= EPriceDisplayType::WithSign)
        return Display(*product, Services::Store::LocalPrice(*product), displayType);
    _logPrinter.Error("GetProductPrice",
                      fmt::format("invalid display type. displayType: {}", static_cast<int>(displayType)));
    return product->localizedPriceString;
}

std::optional<std::string> IapManager::GetProductPriceWithFakeDiscount(std::string_view productId,
                                                                       float discountPercent,
                                                                       EPriceDisplayType displayType)
{
    const Product* product = FindProduct(productId);
    if (!product)
        return std::nullopt;
    // Starts from the product's localizedPrice field, where GetProductPrice goes through
    // Store::LocalPrice. A display type outside the enum ends up as the form with the code.
    return Display(*product, CalcFakePrice(product->isoCurrencyCode, product->localizedPrice, discountPercent),
                   displayType);
}

std::optional<std::string> IapManager::GetProductLocalizedPriceString(std::string_view productId)
{
    const Product* product = FindProduct(productId);
    return product ? std::optional(product->localizedPriceString) : std::nullopt;
}

IapManager::Price IapManager::GetProductPriceDecimal(std::string_view productId)
{
    const Product* product = FindProduct(productId);
    return product ? product->localizedPrice : Price();
}

std::string IapManager::GetProductCurrencyCode(std::string_view productId)
{
    const Product* product = FindProduct(productId);
    return product ? product->isoCurrencyCode : "";
}

std::string IapManager::GetLocalizePriceStringWithCulture(const IapCurrencyInfo& currencyInfo, Price localPrice)
{
    return IapCurrencyInfoManager::GetLocalizePriceStringWithCulture(currencyInfo, localPrice);
}

// Divides the price by the share that the discount leaves, then tidies the result. For 1.99 USD at
// 80 percent, share is 20,000,000 and 199,000,000 / 20,000,000 gives 9; the ending of 99 makes it
// 9.99, a fifth of which is about 1.99.
IapManager::Price IapManager::CalcFakePrice(std::string_view currencyCode, Price localPrice, float discountPercent)
{
    // In whole hundred-millionths, so that 80 percent off leaves exactly a fifth.
    const int64_t share = Numbers::RoundToLong((100.0 - discountPercent) * 1'000'000);
    // A discount of everything would divide by zero or below it.
    if (share <= 0)
        return localPrice;
    // Hundredths divided by a percentage are already whole units, so no further division by 100 is
    // needed. The multiplication stops at the limit instead of overflowing for a huge price.
    int64_t whole = Numbers::SaturatingMultiply(localPrice.hundredths, 1'000'000) / share;
    // Drops the last two digits from 1000 up and the last one from 100 up: 39666 becomes 39600,
    // 567 becomes 560, and 9 stays.
    whole -= whole % (whole >= 1000 ? 100 : whole >= 100 ? 10 : 1);
    return {whole * 100 + FakePricePrettyInfo::Of(currencyCode).value_or(_FPPI_F00).ValueOfDecimalPlaces.hundredths};
}

} // namespace Orvanta::Core
