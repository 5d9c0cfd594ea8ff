#include "sdk/iap/PurchaseHelper.h"

#include "sdk/ads/AdsHelper.h"
#include "sdk/iap/IapManager.h"
#include "sdk/iap/PaymentManager.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta {
namespace {

LogClassPrinter s_Log("PurchaseHelper", "#77aaff");

Routine Co_TryBuy(PurchaseItem item, Callback<EBuyResult> callback)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Co_TryBuy");
    log.Proc("InitCurrencyCode");
    PurchaseHelper::InitCurrencyCode();

    // A forced update popup answers again and again; by then this owner is gone.
    const Lifetime waiting;
    std::optional<bool> bought;
    PaymentManager::Purchase(PaymentCategoryOf(item.CategoryEnum), {&waiting, [&](bool result) { bought = result; }},
                             item.ProductId());
    co_await Until([&] { return bought.has_value(); });

    const EBuyResult result = *bought ? EBuyResult::Success : EBuyResult::Fail;
    log.End("result: " + EnumName(result));
    PurchaseHelper::IsProcessing = false;
    AdsHelper::Paused::SetLock(AdsHelper::Paused::InAppPurchase, false);
    callback(result);
}

} // namespace

void PurchaseHelper::TryBuy(EProductCategory category, EProductName name, Callback<EBuyResult> callback)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("TryBuy");
    const std::string product = fmt::format("category: {},  name: {}", EnumName(category), EnumName(name));
    log.Begin(product);
    const PurchaseItem* item = IAP_v2::DataBase::TryGetItem(category, name);
    if (IsProcessing || !item) {
        log.Stop(IsProcessing ? "Already processing other job" : "not found purchaseItem.  " + product);
        return callback(EBuyResult::Fail);
    }
    IsProcessing = true;
    log.Call("Co_TryBuy");
    AdsHelper::Paused::SetLock(AdsHelper::Paused::InAppPurchase, true);
    Routines::Start(Owner::Process(), Co_TryBuy(*item, callback));
}

void PurchaseHelper::InitCurrencyCode(Action callback, bool forced)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("InitCurrencyCode");
    log.Begin(fmt::format("forced: {}", forced));
    if (IsInitedCurrencyCodeEnum() && !forced) {
        log.Stop("Already inited and not forced");
        return callback();
    }
    for (const IAP_v2::RawData& row : IAP_v2::DataBase::Rows()) {
        const std::string code = IapManager::GetProductCurrencyCode(row.ProductId);
        if (code.empty())
            continue;
        CurrencyCodeEnum = IAP_v2::ParseCurrencyCode(code);
        if (IsInitedCurrencyCodeEnum())
            break;
    }
    if (!IsInitedCurrencyCodeEnum())
        CurrencyCodeEnum = ECurrencyCode::usd;
    log.End("find currencyCode. currencyCodeEnum: " + EnumName(CurrencyCodeEnum));
    callback();
}

std::optional<std::string> PurchaseHelper::TryGetLocalPrice(EProductCategory category, EProductName name)
{
    const PurchaseItem* item = IAP_v2::DataBase::TryGetItem(category, name);
    // Shops ask before the store is ready, which is no error.
    if (!item || !IsInitedCurrencyCodeEnum())
        return std::nullopt;
    return IapManager::GetProductPrice(item->ProductId(), EPriceDisplayType::WithCode);
}

std::optional<std::string> PurchaseHelper::TryGetPrice(EProductCategory category, EProductName name)
{
    const PurchaseItem* item = IAP_v2::DataBase::TryGetItem(category, name);
    return item ? std::optional(item->Price()) : std::nullopt;
}

} // namespace Orvanta
