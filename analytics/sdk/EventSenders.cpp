/*
 * Stands between the game and the adapters: each event is logged, checked and then passed to the
 * adapters of its kind. An event that arrives while the hub is not initialized is dropped and not
 * kept for later. Paid ads and purchases also raise the totals kept in User before the adapters
 * hear of them, and a signal to listeners follows at the end. Funnel steps and transaction ids are
 * remembered in storage, so that a repeat is refused even after a restart.
 */
#include "analytics/sdk/EventSenders.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/FileSaveUtil.h"
#include "sdk/core/User.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta {
namespace {

// Load and save share this name; changing it would forget the transactions already counted.
constexpr std::string_view UsedTransactionsFile = "a3_am_pes";

/// Logs the start of an operation, and tells whether the hub is up.
bool Begin(const FuncLogPrinter& log, std::string_view message)
{
    log.Begin(message);
    if (!AnalyticsManager::Instance().IsInited)
        log.Stop("Analytics is not initialized.");
    return AnalyticsManager::Instance().IsInited;
}

/// Whether a named event may go on to the adapters.
bool CanSendNamed(const FuncLogPrinter& log, const std::string& eventName)
{
    if (!Begin(log, eventName))
        return false;
    if (eventName.empty()) {
        log.Stop("eventName is null or empty");
        return false;
    }
    return true;
}

// A rewarded video of 0.02 raises its own count and total, becomes the last revenue, and is added
// to the overall count and total. An interstitial has a count of its own but no total; other types
// change only the overall figures.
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

LogClassPrinter AdEventSender::_log("AnalyticsV3.AdEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter PaymentEventSender::_log("AnalyticsV3.PaymentEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter MeaningfulEventSender::_log("AnalyticsV3.MeaningfulEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter FunnelEventSender::_log("AnalyticsV3.FunnelEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter StageEventSender::_log("AnalyticsV3.StageEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter VerboseEventSender::_log("AnalyticsV3.VerboseEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter UserLevelEventSender::_log("AnalyticsV3.UserLevelEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter CustomEventSender::_log("AnalyticsV3.CustomEvent.Sender", AnalyticsManager::LogColor);
LogClassPrinter TokenTrackerEventSender::_log("AnalyticsV3.TokenTrackerEvent.Sender", AnalyticsManager::LogColor);

void AdEventSender::TryAppendAdapters()
{
    Append<AdEventAdapter_Attribution, AdEventAdapter_TestGroupService, AdEventAdapter_DesignService,
           AdEventAdapter_Suite>();
}

void AdEventSender::CallAd(EAdType adType, const std::string& placement)
{
    const FuncLogPrinter& log = _log.GetFuncPrinter("CallAd");
    if (!Begin(log, fmt::format("adType: {},  placement: {}", EnumName(adType), placement)))
        return;
    // The placement filter applies to rewarded videos only; other types go on whatever their
    // placement.
    if (adType == EAdType::RewardedVideo && !RVPlacementFilter::IsEnabled(placement))
        return log.Stop("RVPlacementFilter is disabled. placement: " + placement);
    TellAdapters(&AdEventAdapter::CallAd, adType, placement);
}

void AdEventSender::RevenuePaid(const AdRevenuePaidInfo& info)
{
    const FuncLogPrinter& log = _log.GetFuncPrinter("RevenuePaid");
    if (!Begin(log, info.ToString()))
        return;
    // Written as a negation so that NaN, for which the comparison is false, is refused along with
    // zero and negative amounts.
    if (!(info.Revenue > 0))
        return log.Stop("Has invalid info");
    // Native ads skip the check: the list of known ids has none for them.
    if (info.AdType != EAdType::Native && !IsValidAdUnitId(info.AdUnitId))
        return log.Stop("Invalid adUnitId");

    // Counted before anyone is told, so adapters and listeners that read the totals find this
    // impression included.
    CountImpression(info);
    TellAdapters(&AdEventAdapter::RevenuePaid, info);
    OnRevenuePaid.Raise(info);
}

bool AdEventSender::IsValidAdUnitId(const std::string& adUnitId)
{
    const FuncLogPrinter& log = _log.GetFuncPrinter("IsValidAdUnitId");
    try {
        // Read again at each call, and inside the try: if reading a setting throws, the id counts
        // as unknown and RevenuePaid drops the event.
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
        if (!Contains(known, adUnitId)) {
            log.Stop("Invalid adUnitId");
            return false;
        }
        log.End("Is valid");
        return true;
    } catch (const std::exception& error) {
        // Without readable settings no id can be vouched for.
        log.Stop(std::string("Exception occurred while validating adUnitId: ") + error.what());
        return false;
    }
}

void PaymentEventSender::TryAppendAdapters()
{
    Append<PaymentEventAdapter_TestGroupService, PaymentEventAdapter_DesignService, PaymentEventAdapter_Suite>();
}

void PaymentEventSender::Purchase(const PaymentPurchaseInfo& info)
{
    const FuncLogPrinter& log = _log.GetFuncPrinter("Purchase.SendPurchaseSuccess");
    if (!Begin(log, info.ToString()))
        return;
    const std::string transactionId = PaymentSimpleReceipt::Common(info.Receipt).TransactionID;
    log.Proc("Verification for payload duplicates");
    // Receipts without an id would otherwise all count as one purchase.
    if (!transactionId.empty() && !VerificationForTransactionId(transactionId))
        return log.Stop("Already purchased payload");

    // Reached only by a purchase not seen before or one without an id. The totals change before
    // the adapters and listeners are told, so these see the new figures.
    User::SetPurchaseCount(User::PurchaseCount() + 1);
    User::SetTotalIapRev(User::TotalIapRev() + info.Price());
    User::Save();
    log.Proc(fmt::format("purchaseCount: {},  totalIapRev: {}", User::PurchaseCount(), User::TotalIapRev()));
    log.Proc("Send Analytics");
    TellAdapters(&PaymentEventAdapter::Purchase, info);
    OnPurchaseSuccess.Raise(info);
}

// More than a test: true means the id was new and is now stored, so a second call with the same id
// gives false. Ask once per purchase.
bool PaymentEventSender::VerificationForTransactionId(const std::string& transactionId)
{
    const FuncLogPrinter& log = _log.GetFuncPrinter("VerificationForTransactionId");
    log.Proc("Load used transaction id set.");
    LoadUsedTransactionIdSetFromLocal();

    log.Proc("Check transaction id.");
    if (!AddUnique(*_usedTransactionIdSet, transactionId)) {
        log.Stop("Already used transaction id. " + transactionId);
        return false;
    }
    log.Proc("Save transaction id to local.");
    // The string mirrors the list in the form it is saved: after "A", adding "B" gives "A,B", and
    // the first id gets no comma in front.
    _allUsedTransactionIdString += (_allUsedTransactionIdString.empty() ? "" : ",") + transactionId;
    SaveUsedTransactionIdSetToLocal();
    return true;
}

void PaymentEventSender::LoadUsedTransactionIdSetFromLocal()
{
    // The optional is empty only until the first load, so a file without ids is not read again for
    // every purchase.
    if (_usedTransactionIdSet)
        return _log.GetFuncPrinter("LoadUsedTransactionIdSetFromLocal").End("Already loaded set");
    _allUsedTransactionIdString = FileSaveUtil::Load(UsedTransactionsFile, true, true);
    _usedTransactionIdSet.emplace();
    for (const std::string& id : Strings::Split(_allUsedTransactionIdString, ',', true))
        AddUnique(*_usedTransactionIdSet, id);
}

void PaymentEventSender::SaveUsedTransactionIdSetToLocal() const
{
    // The two flags match those of the load; change them only together, or the file may not read
    // back.
    FileSaveUtil::Save(UsedTransactionsFile, _allUsedTransactionIdString, true, true);
}

void PaymentEventSender::VerbosePurchase(const PaymentPurchaseInfo& info)
{
    // No duplicate check and no totals here: calling it twice for one purchase sends it twice.
    if (Begin(_log.GetFuncPrinter("VerbosePurchase"), info.ToString()))
        TellAdapters(&PaymentEventAdapter::VerbosePurchase, info);
}

void MeaningfulEventSender::TryAppendAdapters()
{
    Append<MeaningfulEventAdapter_TestGroupService, MeaningfulEventAdapter_DesignService,
           MeaningfulEventAdapter_Suite>();
}

void MeaningfulEventSender::Send(const std::string& eventName, const AnalyticsStringParamList* strings,
                                 const AnalyticsLongParamList* longs, const AnalyticsDoubleParamList* doubles)
{
    if (CanSendNamed(_log.GetFuncPrinter("Send"), eventName))
        TellAdapters(&MeaningfulEventAdapter::Send, eventName, strings, longs, doubles);
}

void VerboseEventSender::TryAppendAdapters() { Append<VerboseEventAdapter_TestGroupService>(); }

void VerboseEventSender::Send(const std::string& eventName, const AnalyticsStringParamList* strings,
                              const AnalyticsLongParamList* longs, const AnalyticsDoubleParamList* doubles)
{
    if (CanSendNamed(_log.GetFuncPrinter("Send"), eventName))
        TellAdapters(&VerboseEventAdapter::Send, eventName, strings, longs, doubles);
}

void FunnelEventSender::TryAppendAdapters()
{
    Append<FunnelEventAdapter_TestGroupService, FunnelEventAdapter_DesignService>();
}

void FunnelEventSender::Send(const std::string& category, const std::string& action, const std::string& eventLog)
{
    const FuncLogPrinter& log = _log.GetFuncPrinter("Send");
    // For "tutorial", "done" and "step1" the key is "tutorial:done:step1". It is also the
    // preference name, so a change in its form would let old steps be sent again.
    const std::string key = fmt::format("{}:{}:{}", category, action, eventLog);
    if (!Begin(log, key))
        return;
    if (Preferences::HasKey(key))
        return log.Stop("Already sent event.");
    TellAdapters(&FunnelEventAdapter::Send, category, action, eventLog);
    // Marked only after sending. While the hub is down the method has already returned, so a step
    // refused then can still be sent later.
    Preferences::SetInt(key, 1);
}

void StageEventSender::TryAppendAdapters()
{
    Append<StageEventAdapter_Attribution, StageEventAdapter_TestGroupService, StageEventAdapter_DesignService,
           StageEventAdapter_Suite>();
}

void StageEventSender::End(int stage, bool isSuccess, int score)
{
    // Unlike a funnel step, the same stage may be reported again, for instance a fail and then a
    // success.
    if (Begin(_log.GetFuncPrinter("End"),
              fmt::format("End: {},  isSuccess: {},  score: {}", stage, isSuccess ? "True" : "False", score)))
        TellAdapters(&StageEventAdapter::End, stage, isSuccess, score);
}

void UserLevelEventSender::Init()
{
    // Runs without asking whether the hub is up. A second call replaces the adapter with a new
    // one.
    _adapter = std::make_unique<UserLevelEventAdapter_Attribution>();
    _adapter->Init();
}

void UserLevelEventSender::Start(int level)
{
    // Begin comes first, so a start before Init is still logged and then ignored.
    if (Begin(_log.GetFuncPrinter("Start"), fmt::format("level: {}", level)) && _adapter)
        _adapter->Start(level);
}

// The adapter has no event method, so appending it sends nothing by itself.
void CustomEventSender::TryAppendAdapters() { Append<CustomEventAdapter_Attribution>(); }

} // namespace Orvanta
