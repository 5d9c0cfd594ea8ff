/*
 * Carries a purchase from the game to PaymentManager and its answer back, and tells product
 * prices. TryBuy turns a call away while s_IsProcessing is set; otherwise it starts Co_TryBuy,
 * which settles the currency first, since the product id depends on it, then asks PaymentManager
 * and waits for the answer. The onEnd callback releases the flag and the ads lock, whether the
 * purchase succeeded or not. The price methods read the same catalogue items and do not settle the
 * currency themselves.
 */
#include "sdk/iap/PurchaseHelper.h"

#include "sdk/ads/AdsHelper.h"
#include "sdk/core/App.h"
#include "sdk/iap/PaymentManager.h"
#include "sdk/util/CoroutineWaiter.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta::RireroRid::IAP_v2 {
namespace {

LogClassPrinter s_Log("PurchaseHelper", "#77aaff");

// Takes the item by value, so it stays usable through both waits even if the catalogue is
// collected again.
Routine Co_TryBuy(PurchaseItem item, Callback<bool> completion)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Co_TryBuy");
    // Held by the callbacks, which may outlive the routine: a forced update popup repeats its answer.
    const auto waiter = std::make_shared<CoroutineWaiter>();
    // An answer that comes after the routine has ended finds the weak pointer expired and wakes
    // nothing.
    const auto signal = [weak = std::weak_ptr(waiter)] {
        if (const auto waiting = weak.lock())
            waiting->Signal();
    };
    log.Begin("category: " + EnumName(item.CategoryEnum) + ",  name: " + EnumName(item.NameEnum));
    log.Proc("InitCurrencyCode");
    PurchaseHelper::InitCurrencyCode({Owner::Process(), signal});
    // InitCurrencyCode calls back before it returns, so the waiter has to accept a signal given
    // before the wait. Without a known currency, ProductId() below would be empty.
    co_await waiter->Wait();

    const auto isSuccess = std::make_shared<bool>(false);
    // The result is shared because a late answer may still write it once the routine is gone. The
    // operation is only a view, so pass a literal.
    const auto answer = [&log, isSuccess, signal](std::string_view operation) {
        return Callback<bool>(Owner::Process(), [&log, isSuccess, signal, operation](bool result) {
            log.Callback(operation, result ? "result: True" : "result: False");
            *isSuccess = result;
            signal();
        });
    };
    switch (item.CategoryEnum) {
    case EProductCategory::Consumable:
        log.Call("PurchaseConsumable");
        PaymentManager::PurchaseConsumable(answer("PurchaseConsumable"), item.ProductId());
        break;
    case EProductCategory::Nonconsumable:
        log.Call("PurchaseNonConsumable");
        PaymentManager::PurchaseNonConsumable(answer("PurchaseNonConsumable"), item.ProductId());
        break;
    case EProductCategory::Subscription:
        log.Call("PurchaseSubscription");
        PaymentManager::PurchaseSubscription(answer("PurchaseSubscription"), item.ProductId());
        break;
    default: break;
    }
    co_await waiter->Wait();

    log.End();
    completion(*isSuccess);
}

} // namespace

void PurchaseHelper::TryBuy(EProductCategory category, EProductName name, Callback<EBuyResult> callback)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("TryBuy");
    log.Begin(fmt::format("category: {},  name: {}", EnumName(category), EnumName(name)));
    if (s_IsProcessing) {
        log.Stop("Already processing other job");
        return callback(EBuyResult::Fail);
    }
    const PurchaseItem* item = DataBase::TryGetItem(category, name);
    if (!item) {
        log.Stop(fmt::format("not found purchaseItem.  category: {},  name: {}", EnumName(category), EnumName(name)));
        return callback(EBuyResult::Fail);
    }
    // Set before the routine starts, because onEnd clears it: in the other order, a routine that
    // ended at once would leave it set.
    s_IsProcessing = true;
    log.Call("Co_TryBuy");
    AdsHelper::Paused::SetLock(AdsHelper::Paused::InAppPurchase, true);
    // The flag and the lock are released before the callback runs, so the game can start its next
    // purchase from inside it.
    const auto onEnd = [&log, callback](bool isSuccess) {
        const EBuyResult result = isSuccess ? EBuyResult::Success : EBuyResult::Fail;
        s_IsProcessing = false;
        log.Callback("Co_TryBuy", "result: " + EnumName(result));
        log.End();
        AdsHelper::Paused::SetLock(AdsHelper::Paused::InAppPurchase, false);
        callback(result);
    };
    Routine routine = Co_TryBuy(*item, {Owner::Process(), onEnd});
    // Without the start-up object the purchase still has to end, or no other could start.
    if (App::singleton)
        App::Coroutine(std::move(routine));
    else
        Routines::Start(Owner::Process(), std::move(routine));
}

void PurchaseHelper::InitCurrencyCode(Action callback, bool forced)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("InitCurrencyCode");
    log.Begin(forced ? "forced: True" : "forced: False");
    if (IsInitedCurrencyCodeEnum() && !forced) {
        log.Stop("Already inited and not forced");
        return callback();
    }
    for (const RawData& row : DataBase::RawDataEnumerator()) {
        const std::string code = PaymentManager::GetProductCurrencyCode(std::string(row.ProductId));
        if (code.empty())
            continue;
        s_CurrencyCodeEnum = CurrencyCodeParser::Parse(code);
        if (IsInitedCurrencyCodeEnum())
            break;
    }
    // The usd fallback counts as initialized, so later calls return early unless forced. A forced
    // call that gets no code from the store keeps the currency found before.
    if (!IsInitedCurrencyCodeEnum()) {
        s_CurrencyCodeEnum = ECurrencyCode::usd;
        log.Log("find currencyCode. currencyCodeEnum: " + EnumName(s_CurrencyCodeEnum));
    }
    log.End();
    callback();
}

bool PurchaseHelper::TryGetLocalPrice(EProductCategory category, EProductName name, std::string& price)
{
    price = "-";
    try {
        const PurchaseItem* item = DataBase::TryGetItem(category, name);
        if (!item)
            return false;
        const std::optional<std::string> local =
            PaymentManager::GetProductPrice(item->ProductId(), EPriceDisplayType::WithCode);
        // A missing or empty answer ends with "-" and false; only an exception leads to the
        // catalogue's price, such as "$1.99".
        if (local && !local->empty()) {
            price = *local;
            return true;
        }
        price = "-";
        return false;
    } catch (const std::exception& error) {
        s_Log.Warning("TryGetLocalPrice", error.what());
        if (!TryGetPrice(category, name, price))
            return false;
        price = "$" + price;
        return true;
    }
}

bool PurchaseHelper::TryGetPrice(EProductCategory category, EProductName name, std::string& price)
{
    price = "-";
    const PurchaseItem* item = DataBase::TryGetItem(category, name);
    if (!item)
        return false;
    // Price() itself gives "-" while the currency is unknown, so true tells only that the item
    // exists.
    price = item->Price();
    return true;
}

} // namespace Orvanta::RireroRid::IAP_v2
