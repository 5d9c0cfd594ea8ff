/*
 * Owns the event senders and hands them out by interface, and keeps the test status, the test
 * group and the providers of extra parameters. Init builds the senders, forwards their ad-revenue
 * and purchase events to the manager's own static ones, then starts the design events and reports
 * the first open. Callers share the one object that Instance returns.
 */
#include "analytics/sdk/AnalyticsManager.h"

#include "analytics/sdk/AttributionEventHelper.h"
#include "analytics/sdk/SuiteEventHelper.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta::Core::AnalyticsV3 {
namespace {

/// "NEW" for as long as the player runs the version that they installed.
void SetVersionCohort()
{
    // On the first run nothing is stored, so the current version serves as its own default and
    // counts as new. After an update from 1.0 to 1.1 the stored "1.0" no longer matches. It is
    // left as it is: storing "1.1" here would make the player "NEW" again at the next start.
    const std::string version = Application::Version();
    const bool isNew = Preferences::GetString("C_V", version) == version;
    Services::DesignEvents::SetCustomDimension01(isNew ? "NEW" : "OLD");
    if (isNew)
        Preferences::SetString("C_V", version);
}

} // namespace

LogClassPrinter AnalyticsManager::_log("AnalyticsManager", LogColor);

AnalyticsManager& AnalyticsManager::Instance()
{
    static AnalyticsManager instance;
    return instance;
}

void AnalyticsManager::Init()
{
    // A second run would destroy senders that callers may still refer to, and subscribe again,
    // raising each revenue and purchase event twice.
    if (IsInited)
        return;
    _adEventSender = std::make_unique<AdEventSender>();
    _paymentEventSender = std::make_unique<PaymentEventSender>();
    _meaningfulEventSender = std::make_unique<MeaningfulEventSender>();
    _funnelEventSender = std::make_unique<FunnelEventSender>();
    _stageEventSender = std::make_unique<StageEventSender>();
    _verboseEventSender = std::make_unique<VerboseEventSender>();
    _userLevelEventSender = std::make_unique<UserLevelEventSender>();
    _customEventSender = std::make_unique<CustomEventSender>();
    // This replaces a sender passed to TokenTrackerEvent earlier, so a custom one has to be handed
    // over after Init.
    _tokenTrackerEvent = std::make_unique<TokenTrackerEventSender>();

    _adEventSender->Init();
    _paymentEventSender->Init();
    _meaningfulEventSender->Init();
    _funnelEventSender->Init();
    _stageEventSender->Init();
    _verboseEventSender->Init();
    _userLevelEventSender->Init();
    _customEventSender->Init();

    const Owner process = Owner::Process();
    AdEventSender::OnRevenuePaid.Subscribe(process, [](const AdRevenuePaidInfo& info) { OnAdRevenuePaid.Raise(info); });
    PaymentEventSender::OnPurchaseSuccess.Subscribe(
        process, [](const PaymentPurchaseInfo& info) { OnPurchaseSuccess.Raise(info); });

    Services::DesignEvents::Initialize();
    Services::DesignEvents::SubscribeImpressionRevenue();
    AttributionEventHelper::AppFirstOpen();
    SetVersionCohort();
    IsInited = true;
}

namespace {

/// Stands in before `Init`: it has no adapters, and every call is logged and dropped as the hub is not up.
template<class Sender>
Sender& Created(const std::unique_ptr<Sender>& sender)
{
    // One idle object per sender type. A reference taken before Init keeps pointing at it
    // afterwards, so fetch the sender anew for each event instead of storing it.
    static Sender idle;
    return sender ? *sender : idle;
}

} // namespace

IAdEventSender& AnalyticsManager::AdEvent() { return Created(_adEventSender); }
IPaymentEventSender& AnalyticsManager::PaymentEvent() { return Created(_paymentEventSender); }
IMeaningfulEventSender& AnalyticsManager::MeaningfulEvent() { return Created(_meaningfulEventSender); }
IFunnelEventSender& AnalyticsManager::FunnelEvent() { return Created(_funnelEventSender); }
IStageEventSender& AnalyticsManager::StageEvent() { return Created(_stageEventSender); }
IVerboseEventSender& AnalyticsManager::VerboseEvent() { return Created(_verboseEventSender); }
IUserLevelEventSender& AnalyticsManager::UserLevelEvent() { return Created(_userLevelEventSender); }

void AnalyticsManager::InitAnalyticsUserProperties() { SuiteEventHelper::InitUserProperties(); }

void AnalyticsManager::SetABStatus(const std::string& abTestKey, const std::string& abTestValue)
{
    _log.Log("SetABStatus", fmt::format("abTestKey: {},  abTestValue: {}", abTestKey, abTestValue));
    IsOnABTest = true;
    // "speed" and "B" give "speed_B"; a later call replaces the whole text.
    ABTestConfig = abTestKey + "_" + abTestValue;
}

void AnalyticsManager::SetTestGroup(const std::string& testGroup)
{
    _log.Log("SetTestGroup", "testGroup: " + testGroup);
    TestGroup = testGroup;
}

void AnalyticsManager::SetExParamFunc(const std::string& paramName, Provider provider)
{
    const FuncLogPrinter& log = _log.GetFuncPrinter("SetExParamFunc");
    log.Begin("paramName: " + paramName);
    if (paramName.empty())
        return;
    // The provider is stored, not called, so whatever it captures must stay alive until the name
    // is unregistered or given another provider.
    if (provider) {
        _exParamFuncSet[paramName] = std::move(provider);
        log.End("Register");
    } else {
        _exParamFuncSet.erase(paramName);
        log.End("Unregister");
    }
}

OrderedMap<std::string, std::string> AnalyticsManager::ExtraParameters() const
{
    OrderedMap<std::string, std::string> parameters;
    for (const auto& [name, provider] : _exParamFuncSet) {
        // Caught per provider, so one that throws costs its own parameter and the rest still go
        // out. A provider must not call SetExParamFunc, which would change the map being walked
        // here.
        try {
            if (std::string value = provider(); !value.empty())
                parameters[name] = std::move(value);
        } catch (const std::exception& error) {
            _log.Warning("ExtraParameters", fmt::format("{}: {}", name, error.what()));
        }
    }
    return parameters;
}

} // namespace Orvanta::Core::AnalyticsV3
