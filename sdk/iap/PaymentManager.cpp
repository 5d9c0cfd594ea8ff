/*
 * Takes a purchase from the game's request to the analytics event, with IapManager doing the
 * buying. The three public purchase calls meet in Purchase, which may ask for an app update
 * instead of going on. Otherwise a private method for the category checks the id against its list,
 * starts the store if needed and buys. The answer comes back through a completion callback that
 * sends analytics when the receipt is valid and then passes a plain bool to the caller.
 */
#include "sdk/iap/PaymentManager.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/text/Localization.h"
#include "sdk/core/AppUpdateNotifyManager.h"
#include "sdk/iap/IapManager.h"
#include "sdk/statics/RemoteValues.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta::Core {
namespace {

using Category = PaymentManager::EProductCategory;
using OnComplete = IapManager::OnPurchaseCallback;

// Stands in when the last piece of an id does not read as a number.
constexpr float FallbackPrice = 2.99f;

LogClassPrinter s_Log("IAP.PaymentManager", "#55aacc");

/// A flag as the store's logs have always written it.
std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

/// The dollar price is the end of the id.
void SendPurchaseAnalytics(Category category, const std::string& productId, const std::string& token,
                           const std::string& purchaseType, const std::string& receipt)
{
    // An id without a token ends here, as TokenOf gives an empty text for it, and no event is
    // sent.
    if (productId.empty() || token.empty() || purchaseType.empty())
        return;
    const std::vector<std::string> pieces = Strings::Split(productId, '_');
    // An id such as "gems_4.99" gives "4.99". One without an underscore is a single piece and
    // takes the fixed price.
    const std::string dollars = pieces.size() > 1 ? pieces.back() : "2.99";
    const float price = Numbers::Parse<float>(dollars).value_or(FallbackPrice);
    // The cents are rounded because a float such as 4.99 times 100 can land just under 499, and
    // cutting it off would lose a cent.
    const PaymentPurchaseInfo info{EnumName(category),
                                   productId,
                                   productId,
                                   token,
                                   "USD",
                                   Numbers::RoundToInt(price * 100.0f),
                                   Localization::DeviceNumber(price),
                                   dollars,
                                   receipt};
    AnalyticsManager::Instance().PaymentEvent().VerbosePurchase(info);
    AnalyticsManager::Instance().PaymentEvent().Purchase(info);
}

/// The token at the id's place, or none.
std::string TokenOf(const PaymentManager::Ids& ids, const PaymentManager::Ids& tokens, const std::string& productId)
{
    // Ids and tokens are paired by position, so both lists must keep the same order. A token list
    // that is too short gives an empty token, not a read past its end.
    const int index = IndexOf(ids, productId);
    return index >= 0 && index < static_cast<int>(tokens.size()) ? tokens[index] : "";
}

} // namespace

void PaymentManager::Initialize()
{
    s_Log.Log("Initialize", "provider: " + EnumName(ActiveProvider()));
    InitIapManager();
}

void PaymentManager::InitIapManager(Callback<bool> done)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("InitIapManager");
    // A ready store is answered on the spot, so callers may use this whether or not start-up has
    // finished.
    if (IapManager::IsInitialized()) {
        log.End("Already initialized.");
        return done(true);
    }
    // The printer is captured by reference and used after this method has returned, so it has to
    // be one that s_Log keeps. The same holds for the other callbacks here that capture log.
    const auto onResult = [done, &log](bool result) {
        log.Log(fmt::format("result: {}", TrueOrFalse(result)));
        done(result);
    };
    IapManager::Init({Owner::Process(), onResult}, _consumable, _nonConsumable, _subscription);
}

void PaymentManager::PurchaseConsumable(Callback<bool> callback, const std::string& productId)
{
    Purchase("PurchaseConsumable", EProductCategory::Consumable, callback, productId);
}

void PaymentManager::PurchaseNonConsumable(Callback<bool> callback, const std::string& productId)
{
    Purchase("PurchaseNonConsumable", EProductCategory::Nonconsumable, callback, productId);
}

void PaymentManager::PurchaseSubscription(Callback<bool> callback, const std::string& productId)
{
    Purchase("PurchaseSubscription", EProductCategory::Subscription, callback, productId);
}

// Buys at once if the version gate is off, the app is recent enough or the gate exempts it.
// Otherwise it shows the update popup, and the purchase is not taken up again afterwards: the
// caller gets false and has to ask anew.
void PaymentManager::Purchase(std::string_view operation, EProductCategory category, Callback<bool> callback,
                              const std::string& productId)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter(std::string(operation));
    const auto buy = [category, callback, productId] {
        switch (category) {
        case EProductCategory::Consumable: return _PurchaseConsumable(callback, productId);
        case EProductCategory::Nonconsumable: return _PurchaseNonConsumable(callback, productId);
        case EProductCategory::Subscription: return _PurchaseSubscription(callback, productId);
        }
    };
    log.Proc("CIS");
    VersionGate gate("IAP_CIS");
    // A subscription reads a missing minimum as "0", the others as empty; either way the gate is off.
    if (category == EProductCategory::Subscription && !RemoteValues::Has("IAP_CIS"))
        gate.minimum = "0";
    log.Log(fmt::format("mv: {}, cv: {}", gate.minimum, Application::Version()));
    if (!gate.IsOn()) {
        buy();
        return log.End("OPTION OFF");
    }
    const bool outdated = gate.IsOutdated();
    const bool exempt = gate.IsExempt();
    if (!outdated || exempt) {
        buy();
        return log.End();
    }

    const auto onAnswer = [gate, callback, &log](AppUpdateNotifyManager::EResult result) {
        const bool declined = result == AppUpdateNotifyManager::EResult::NotNow;
        log.End(declined ? "CIS IS NOT NOW." : "CIS IS UPDATE.");
        // Both answers to the popup end the purchase as failed, and the caller hears so before
        // OpenStore is called.
        callback(false);
        if (!declined)
            gate.OpenStore();
    };
    AppUpdateNotifyManager::ShowPopup(gate.forced, {Owner::Process(), onAnswer});
}

// Refuses an empty id, an empty list and an id outside the list, each with its own log text,
// before the store is touched. A ready store is asked directly; otherwise the purchase waits
// inside the start-up callback.
void PaymentManager::_PurchaseConsumable(Callback<bool> callback, const std::string& productId)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("_PurchaseConsumable");
    if (productId.empty()) {
        log.Stop("Invalid product_id. product_id: " + productId);
        return callback(false);
    }
    if (_consumable.empty()) {
        log.Stop("consumable is null or empty. product_id: " + productId);
        return callback(false);
    }
    if (!Contains(_consumable, productId)) {
        log.Stop("Not found product. product_id: " + productId);
        return callback(false);
    }
    // Made before the store's state is known, so that both ways of buying below hand over the same
    // completion.
    const OnComplete onComplete(Owner::Process(), [callback, productId](bool isPurchased, bool validReceipt,
                                                                        const std::string& receipt) {
        s_Log.Log("OnComplete_Consumalbe", fmt::format("productId: {},  isPurchased: {},  validReceipt: {}", productId,
                                                       TrueOrFalse(isPurchased), TrueOrFalse(validReceipt)));
        // The receipt decides only whether analytics are sent; the caller is told isPurchased
        // alone. The token is looked up now, when the purchase completes, not when it was asked
        // for.
        if (isPurchased && validReceipt)
            SendPurchaseAnalytics(Category::Consumable, productId, TokenOf(_consumable, _consumableTokens, productId),
                                  "Consumable", receipt);
        callback(isPurchased);
    });
    if (IapManager::IsInitialized())
        return IapManager::BuyProductID(productId, onComplete);
    // Captures copies of the id and callbacks, because start-up may end long after this method's
    // parameters are gone. If it fails, onComplete is dropped and the caller is answered here, so
    // it hears once.
    InitIapManager({Owner::Process(), [&log, callback, productId, onComplete](bool result) {
                        if (result)
                            return IapManager::BuyProductID(productId, onComplete);
                        log.Stop("Faild to initialize IapManager. productId: " + productId);
                        callback(false);
                    }});
}

// Follows the same path as _PurchaseConsumable with its own lists. It also buys through
// BuyProductID, so it shares that call's one waiting callback with consumables.
void PaymentManager::_PurchaseNonConsumable(Callback<bool> callback, const std::string& productId)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("_PurchaseNonConsumable");
    if (productId.empty()) {
        log.Stop("Invalid product_id. product_id: " + productId);
        return callback(false);
    }
    if (_nonConsumable.empty()) {
        log.Stop("nonConsumable is null or empty. product_id: " + productId);
        return callback(false);
    }
    if (!Contains(_nonConsumable, productId)) {
        log.Stop("Not found product. product_id: " + productId);
        return callback(false);
    }
    const OnComplete onComplete(Owner::Process(), [callback, productId](bool isPurchased, bool validReceipt,
                                                                        const std::string& receipt) {
        s_Log.Log("OnComplete_NonConsumalbe",
                  fmt::format("productId: {},  isPurcahsed: {},  validReceipt: {}", productId, TrueOrFalse(isPurchased),
                              TrueOrFalse(validReceipt)));
        // Category, ids and tokens must come from the same group, as the token is found by the
        // id's position in its own list.
        if (isPurchased && validReceipt)
            SendPurchaseAnalytics(Category::Nonconsumable, productId,
                                  TokenOf(_nonConsumable, _nonConsumableTokens, productId), "NonConsumable", receipt);
        callback(isPurchased);
    });
    if (IapManager::IsInitialized())
        return IapManager::BuyProductID(productId, onComplete);
    InitIapManager({Owner::Process(), [&log, callback, productId, onComplete](bool result) {
                        if (result)
                            return IapManager::BuyProductID(productId, onComplete);
                        log.Stop("Failed to initialize IapManager. productId: " + productId);
                        callback(false);
                    }});
}

// Differs from the other two in buying through BuySubscription, which keeps its callback apart
// from theirs, and in having no branch for a ready store.
void PaymentManager::_PurchaseSubscription(Callback<bool> callback, const std::string& productId)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("_PurchaseSubscription");
    if (productId.empty()) {
        log.Stop("productId is null or empty.");
        return callback(false);
    }
    if (_subscription.empty()) {
        log.Stop("subscription is null or empty.");
        return callback(false);
    }
    if (!Contains(_subscription, productId)) {
        log.Stop("not found product.");
        return callback(false);
    }
    const OnComplete onComplete(
        Owner::Process(), [&log, callback, productId](bool isPurchased, bool validReceipt, const std::string& receipt) {
            log.Log(fmt::format("productId: {},  isPurchased: {},  validReceipt: {}", productId,
                                TrueOrFalse(isPurchased), TrueOrFalse(validReceipt)));
            // A failed purchase leaves early, so the receipt matters only for one that went
            // through.
            if (!isPurchased) {
                log.Stop("failed to purchase");
                return callback(false);
            }
            if (validReceipt)
                SendPurchaseAnalytics(Category::Subscription, productId,
                                      TokenOf(_subscription, _subscriptionTokens, productId), "Subscription", receipt);
            callback(true);
        });
    // Needs no readiness test first: InitIapManager calls back with true at once when the store is
    // ready.
    InitIapManager({Owner::Process(), [&log, callback, productId, onComplete](bool result) {
                        if (!result) {
                            log.Stop("failed to initialize iap manager");
                            return callback(false);
                        }
                        IapManager::BuySubscription(productId, onComplete);
                    }});
}

// Does not start the store. Until it is ready the result is nullopt, just as for an unknown
// product, so a price shown early has to be asked for again.
std::optional<std::string> PaymentManager::GetProductPrice(const std::string& productId, EPriceDisplayType displayType)
{
    return IapManager::GetProductPrice(productId, displayType);
}

// Empty until the store is ready, and for a product that it does not know.
std::string PaymentManager::GetProductCurrencyCode(const std::string& productId)
{
    return IapManager::GetProductCurrencyCode(productId);
}

} // namespace Orvanta::Core
