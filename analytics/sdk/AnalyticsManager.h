#pragma once

#include "analytics/sdk/EventSenders.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta {
namespace Core::AnalyticsV3 {

/// The SDK's one entry for analytics: `AnalyticsManager::Instance().StageEvent().End(3, true, 0)`.
class AnalyticsManager {
public:
    static constexpr const char* LogColor = "#5588ff";
    using Provider = std::function<std::string()>;

    // The suite's and the attribution service's event builders, each in its own header.
    class SuiteEventHelper;
    class AttributionEventHelper;

    static AnalyticsManager& Instance();

    void Init();

    // Made by `Init`. A call that comes before it reaches a sender that logs it and drops it.
    IAdEventSender& AdEvent();
    IPaymentEventSender& PaymentEvent();
    IMeaningfulEventSender& MeaningfulEvent();
    IFunnelEventSender& FunnelEvent();
    IStageEventSender& StageEvent();
    IVerboseEventSender& VerboseEvent();
    IUserLevelEventSender& UserLevelEvent();

    void SetABStatus(const std::string& abTestKey, const std::string& abTestValue);
    void SetTestGroup(const std::string& testGroup);
    /// Adds a parameter to the test-group service's events; an empty provider takes it away.
    void SetExParamFunc(const std::string& paramName, Provider provider);
    void InitAnalyticsUserProperties();

    /// What the providers say now, without the empty answers.
    OrderedMap<std::string, std::string> ExtraParameters() const;
    /// User properties beyond the suite's common ones; nothing adds to them yet.
    const OrderedMap<std::string, Provider>& UserPropertyFuncSet() const { return _userPropertyFuncSet; }

    bool IsInited = false;

private:
    std::unique_ptr<AdEventSender> _adEventSender;
    std::unique_ptr<PaymentEventSender> _paymentEventSender;
    std::unique_ptr<MeaningfulEventSender> _meaningfulEventSender;
    std::unique_ptr<FunnelEventSender> _funnelEventSender;
    std::unique_ptr<StageEventSender> _stageEventSender;
    std::unique_ptr<VerboseEventSender> _verboseEventSender;
    std::unique_ptr<UserLevelEventSender> _userLevelEventSender;
    std::unique_ptr<CustomEventSender> _customEventSender;

public:
    void TokenTrackerEvent(std::unique_ptr<ITokenTrackerEventSender> sender) { _tokenTrackerEvent = std::move(sender); }

private:
    std::unique_ptr<ITokenTrackerEventSender> _tokenTrackerEvent;

    OrderedMap<std::string, Provider> _userPropertyFuncSet;
    OrderedMap<std::string, Provider> _exParamFuncSet;

public:
    bool IsOnABTest = false;
    std::string ABTestConfig;
    std::string TestGroup;

    static inline Event<const AdRevenuePaidInfo&> OnAdRevenuePaid;
    static inline Event<const PaymentPurchaseInfo&> OnPurchaseSuccess;

private:
    static LogClassPrinter _log;
};

} // namespace Core::AnalyticsV3

using Core::AnalyticsV3::AnalyticsManager;

} // namespace Orvanta
