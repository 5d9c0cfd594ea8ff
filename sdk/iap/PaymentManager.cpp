#include "sdk/iap/PaymentManager.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "engine/platform/Application.h"
#include "sdk/core/AppUpdateNotifyManager.h"
#include "sdk/iap/IapManager.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta {
namespace {

using Category = PaymentManager::EProductCategory;

constexpr float FallbackPrice = 2.99f;

struct Registered {
    Category category;
    std::string token;
};

LogClassPrinter s_Log("IAP.PaymentManager", "#55aacc");
OrderedMap<std::string, Registered> s_Products;

std::vector<std::string> IdsOf(Category category)
{
    std::vector<std::string> ids;
    for (const auto& [id, product] : s_Products)
        if (product.category == category)
            ids.push_back(id);
    return ids;
}

/// The dollar price is the end of the id.
void SendPurchaseAnalytics(Category category, const std::string& productId, const std::string& token,
                           const std::string& receipt)
{
    if (token.empty())
        return;
    const size_t underscore = productId.rfind('_');
    const std::string dollars =
        underscore == productId.npos ? Numbers::ToString(FallbackPrice) : productId.substr(underscore + 1);
    const float price = Numbers::Parse<float>(dollars).value_or(FallbackPrice);
    const PaymentPurchaseInfo info{
        EnumName(category),       productId, productId, token, "USD", Numbers::RoundToInt(price * 100),
        Numbers::ToString(price), dollars,   receipt};
    AnalyticsManager::Instance().PaymentEvent.VerbosePurchase(info);
    AnalyticsManager::Instance().PaymentEvent.Purchase(info);
}

std::string WhyNotForSale(Category category, const std::string& productId)
{
    const bool subscription = category == Category::Subscription;
    if (productId.empty())
        return subscription ? "productId is null or empty." : "Invalid product_id. product_id: ";
    if (!IdsOf(category).empty())
        return subscription ? "not found product." : "Not found product. product_id: " + productId;
    if (subscription)
        return "subscription is null or empty.";
    return fmt::format("{} is null or empty. product_id: {}",
                       category == Category::Consumable ? "consumable" : "nonConsumable", productId);
}

std::string WhyNotStarted(Category category, const std::string& productId)
{
    switch (category) {
    case Category::Consumable: return "Faild to initialize IapManager. productId: " + productId;
    case Category::Nonconsumable: return "Failed to initialize IapManager. productId: " + productId;
    default: return "failed to initialize iap manager";
    }
}

void Buy(Category category, Callback<bool> callback, const std::string& productId)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Purchase" + EnumName(category));
    const Registered* product = s_Products.Find(productId);
    if (!product || product->category != category) {
        log.Stop(WhyNotForSale(category, productId));
        return callback(false);
    }

    const auto onComplete = [=, &log, token = product->token](bool isPurchased, bool validReceipt,
                                                              const std::string& receipt) {
        log.Log(
            fmt::format("productId: {},  isPurchased: {},  validReceipt: {}", productId, isPurchased, validReceipt));
        if (isPurchased && validReceipt)
            SendPurchaseAnalytics(category, productId, token, receipt);
        callback(isPurchased);
    };
    const auto onStoreStarted = [=, &log](bool ready) {
        if (!ready) {
            log.Stop(WhyNotStarted(category, productId));
            callback(false);
        } else if (category == Category::Subscription) {
            IapManager::BuySubscription(productId, {Owner::Process(), onComplete});
        } else {
            IapManager::BuyProductID(productId, {Owner::Process(), onComplete});
        }
    };
    PaymentManager::InitIapManager({Owner::Process(), onStoreStarted});
}

} // namespace

void PaymentManager::Regist(EProductCategory category, const std::string& productId, const std::string& trackerToken)
{
    s_Products[productId] = {category, trackerToken};
}

void PaymentManager::ClearProducts() { s_Products.clear(); }

void PaymentManager::Initialize()
{
    s_Log.Log("Initialize", "provider: the platform's store");
    InitIapManager();
}

void PaymentManager::InitIapManager(Callback<bool> done)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("InitIapManager");
    if (IapManager::IsInitialized()) {
        log.End("Already initialized.");
        return done(true);
    }
    const auto onResult = [done, &log](bool result) {
        log.End(fmt::format("result: {}", result));
        done(result);
    };
    IapManager::Init({Owner::Process(), onResult}, IdsOf(Category::Consumable), IdsOf(Category::Nonconsumable),
                     IdsOf(Category::Subscription));
}

void PaymentManager::Purchase(EProductCategory category, Callback<bool> callback, const std::string& productId)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Purchase");
    const VersionGate gate("IAP_CIS");
    log.Proc(fmt::format("CIS mv: {}, cv: {}", gate.minimum, Application::Version()));
    if (!gate.IsOn() || !gate.IsOutdated() || gate.IsExempt()) {
        Buy(category, callback, productId);
        return log.End(gate.IsOn() ? "" : "OPTION OFF");
    }

    const auto onAnswer = [gate, callback, &log](AppUpdateNotifyManager::EResult result) {
        const bool declined = result == AppUpdateNotifyManager::EResult::NotNow;
        log.End(declined ? "CIS IS NOT NOW." : "CIS IS UPDATE.");
        callback(false);
        if (!declined)
            gate.OpenStore();
    };
    AppUpdateNotifyManager::ShowPopup(gate.forced, {Owner::Process(), onAnswer});
}

std::optional<std::string> PaymentManager::GetProductPrice(const std::string& productId, EPriceDisplayType displayType)
{
    return IapManager::GetProductPrice(productId, displayType);
}

std::string PaymentManager::GetProductCurrencyCode(const std::string& productId)
{
    return IapManager::GetProductCurrencyCode(productId);
}

} // namespace Orvanta
