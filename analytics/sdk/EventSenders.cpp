#include "analytics/sdk/EventSenders.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/EventAdapters.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/FileSaveUtil.h"
#include "sdk/core/User.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta {
namespace {

constexpr std::string_view UsedTransactionsFile = "a3_am_pes";

LogClassPrinter s_AdLog("AnalyticsV3.AdEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter s_PaymentLog("AnalyticsV3.PaymentEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter s_MeaningfulLog("AnalyticsV3.MeaningfulEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter s_VerboseLog("AnalyticsV3.VerboseEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter s_FunnelLog("AnalyticsV3.FunnelEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter s_StageLog("AnalyticsV3.StageEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter s_UserLevelLog("AnalyticsV3.UserLevelEvent.Sender", AnalyticsManager::LogColor);

/// Logs the start of an operation, and tells whether the hub is up.
bool Begin(const FuncLogPrinter& log, std::string_view message)
{
    log.Begin(message);
    if (!AnalyticsManager::Instance().IsInited)
        log.Stop("Analytics is not initialized.");
    return AnalyticsManager::Instance().IsInited;
}

template<class Operation, class... Args>
void TellAdapters(const std::vector<IBaseEventAdapter*>& adapters, Operation operation, const Args&... arguments)
{
    for (IBaseEventAdapter* adapter : adapters)
        (adapter->*operation)(arguments...);
}

template<class Operation>
void SendNamed(const std::vector<IBaseEventAdapter*>& adapters, const FuncLogPrinter& log, Operation operation,
               const std::string& eventName, const AnalyticsParamSet& parameters)
{
    if (!Begin(log, eventName))
        return;
    if (eventName.empty())
        return log.Stop("eventName is null or empty");
    TellAdapters(adapters, operation, eventName, parameters);
}

std::vector<IBaseEventAdapter*> AdaptersOf(std::initializer_list<AnalyticsService> services)
{
    std::vector<IBaseEventAdapter*> adapters;
    for (const AnalyticsService service : services)
        adapters.push_back(&EventAdapter(service));
    return adapters;
}

using enum AnalyticsService;

void CountImpression(const AdRevenuePaidInfo& info)
{
    const float revenue = static_cast<float>(info.Revenue);
    if (info.AdType == EAdType::RewardedVideo) {
        User::SetRvImpressionCount(User::RvImpressionCount() + 1);
        User::SetTotalAdRvRev(User::TotalAdRvRev() + revenue);
        User::SetLastRvRev(revenue);
    } else if (info.AdType == EAdType::Interstitial) {
        User::SetIsImpressionCount(User::IsImpressionCount() + 1);
    }
    User::SetTotalIaaRev(User::TotalIaaRev() + revenue);
    User::SetAdImpressionCount(User::AdImpressionCount() + 1);
    User::Save();
}

} // namespace

void AdEventSender::Init() { _adapters = AdaptersOf({Attribution, TestGroups, DesignEvents, Suite}); }

void AdEventSender::CallAd(EAdType adType, const std::string& placement)
{
    const FuncLogPrinter& log = s_AdLog.GetFuncPrinter("CallAd");
    if (!Begin(log, fmt::format("adType: {},  placement: {}", EnumName(adType), placement)))
        return;
    if (adType == EAdType::RewardedVideo && !RVPlacementFilter::IsEnabled(placement))
        return log.Stop("RVPlacementFilter is disabled. placement: " + placement);
    TellAdapters(_adapters, &IBaseEventAdapter::CallAd, adType, placement);
}

void AdEventSender::RevenuePaid(const AdRevenuePaidInfo& info)
{
    const FuncLogPrinter& log = s_AdLog.GetFuncPrinter("RevenuePaid");
    if (!Begin(log, info.ToString()))
        return;
    if (!(info.Revenue > 0))
        return log.Stop("Has invalid info");
    if (info.AdType != EAdType::Native && !IsValidAdUnitId(info.AdUnitId))
        return log.Stop("Invalid adUnitId");

    CountImpression(info);
    TellAdapters(_adapters, &IBaseEventAdapter::RevenuePaid, info);
    OnRevenuePaid.Raise(info);
}

bool AdEventSender::IsValidAdUnitId(const std::string& adUnitId)
{
    const FuncLogPrinter& log = s_AdLog.GetFuncPrinter("IsValidAdUnitId");
    try {
        const std::string known[] = {
            BuildSetting::INTERSTITIAL_AD_ID(),
            BuildSetting::REWARDED_AD_ID(),
            BuildSetting::BANNER_AD_ID(),
            BuildSetting::APPOPEN_AD_ID(),
            BuildSetting::MEDIATION_APPOPEN_AD_ID(),
            BuildSetting::DIRECT_NETWORK_REWARDED_AD_ID(),
            BuildSetting::DIRECT_NETWORK_INTERSTITIAL_AD_ID(),
            BuildSetting::DIRECT_NETWORK_BANNER_AD_ID(),
        };
        const bool valid = Contains(known, adUnitId);
        if (valid)
            log.End("Is valid");
        return valid;
    } catch (const std::exception& error) {
        // Without readable settings no id can be vouched for.
        log.Stop(std::string("Exception occurred while validating adUnitId: ") + error.what());
        return false;
    }
}

void PaymentEventSender::Init() { _adapters = AdaptersOf({TestGroups, DesignEvents, Suite}); }

void PaymentEventSender::Purchase(const PaymentPurchaseInfo& info)
{
    const FuncLogPrinter& log = s_PaymentLog.GetFuncPrinter("Purchase.SendPurchaseSuccess");
    if (!Begin(log, info.ToString()))
        return;
    const std::string transactionId = PaymentSimpleReceipt::Common(info.Receipt).TransactionID;
    log.Proc("Verification for payload duplicates");
    // Receipts without an id would otherwise all count as one purchase.
    if (!transactionId.empty() && !VerificationForTransactionId(transactionId))
        return log.Stop("Already purchased payload");

    User::SetPurchaseCount(User::PurchaseCount() + 1);
    User::SetTotalIapRev(User::TotalIapRev() + info.Price());
    User::Save();
    log.Proc(fmt::format("purchaseCount: {},  totalIapRev: {}", User::PurchaseCount(), User::TotalIapRev()));
    log.Proc("Send Analytics");
    TellAdapters(_adapters, &IBaseEventAdapter::Purchase, info);
    OnPurchaseSuccess.Raise(info);
}

bool PaymentEventSender::VerificationForTransactionId(const std::string& transactionId)
{
    const FuncLogPrinter& log = s_PaymentLog.GetFuncPrinter("VerificationForTransactionId");
    log.Proc("Load used transaction id set.");
    LoadUsedTransactionIdSetFromLocal();

    log.Proc("Check transaction id.");
    if (!AddUnique(*_usedTransactionIdSet, transactionId)) {
        log.Stop("Already used transaction id. " + transactionId);
        return false;
    }
    log.Proc("Save transaction id to local.");
    _allUsedTransactionIdString += (_allUsedTransactionIdString.empty() ? "" : ",") + transactionId;
    SaveUsedTransactionIdSetToLocal();
    return true;
}

void PaymentEventSender::LoadUsedTransactionIdSetFromLocal()
{
    if (_usedTransactionIdSet)
        return s_PaymentLog.GetFuncPrinter("LoadUsedTransactionIdSetFromLocal").End("Already loaded set");
    _allUsedTransactionIdString = FileSaveUtil::Load(UsedTransactionsFile, true, true);
    _usedTransactionIdSet.emplace();
    for (const std::string& id : Strings::Split(_allUsedTransactionIdString, ',', true))
        AddUnique(*_usedTransactionIdSet, id);
}

void PaymentEventSender::SaveUsedTransactionIdSetToLocal() const
{
    FileSaveUtil::Save(UsedTransactionsFile, _allUsedTransactionIdString, true, true);
}

void PaymentEventSender::VerbosePurchase(const PaymentPurchaseInfo& info)
{
    if (Begin(s_PaymentLog.GetFuncPrinter("VerbosePurchase"), info.ToString()))
        TellAdapters(_adapters, &IBaseEventAdapter::VerbosePurchase, info);
}

void MeaningfulEventSender::Init() { _adapters = AdaptersOf({TestGroups, DesignEvents, Suite}); }

void MeaningfulEventSender::Send(const std::string& eventName, const AnalyticsParamSet& parameters)
{
    SendNamed(_adapters, s_MeaningfulLog.GetFuncPrinter("Send"), &IBaseEventAdapter::Meaningful, eventName, parameters);
}

void VerboseEventSender::Init() { _adapters = AdaptersOf({TestGroups}); }

void VerboseEventSender::Send(const std::string& eventName, const AnalyticsParamSet& parameters)
{
    SendNamed(_adapters, s_VerboseLog.GetFuncPrinter("Send"), &IBaseEventAdapter::Verbose, eventName, parameters);
}

void FunnelEventSender::Init() { _adapters = AdaptersOf({TestGroups, DesignEvents}); }

void FunnelEventSender::Send(const std::string& category, const std::string& action, const std::string& eventLog)
{
    const FuncLogPrinter& log = s_FunnelLog.GetFuncPrinter("Send");
    const std::string key = fmt::format("{}:{}:{}", category, action, eventLog);
    if (!Begin(log, key))
        return;
    if (Preferences::HasKey(key))
        return log.Stop("Already sent event.");
    TellAdapters(_adapters, &IBaseEventAdapter::Funnel, category, action, eventLog);
    Preferences::SetInt(key, 1);
}

void StageEventSender::Init() { _adapters = AdaptersOf({Attribution, TestGroups, DesignEvents, Suite}); }

void StageEventSender::End(int stage, bool isSuccess, int score)
{
    if (Begin(s_StageLog.GetFuncPrinter("End"),
              fmt::format("End: {},  isSuccess: {},  score: {}", stage, isSuccess, score)))
        TellAdapters(_adapters, &IBaseEventAdapter::StageEnd, stage, isSuccess, score);
}

void UserLevelEventSender::Init()
{
    _adapter = &EventAdapter(Attribution);
    static LogClassPrinter adapterLog("AnalyticsV3.UserLevelEvent.Adapter", AnalyticsManager::LogColor);
    adapterLog.GetFuncPrinter("Init").Log("CALLED");
}

void UserLevelEventSender::Start(int level)
{
    if (Begin(s_UserLevelLog.GetFuncPrinter("Start"), fmt::format("level: {}", level)))
        _adapter->UserLevelStart(level);
}

void CustomEventSender::Init() { _adapter = &EventAdapter(Attribution); }

} // namespace Orvanta
