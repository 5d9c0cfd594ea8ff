#pragma once

#include "analytics/sdk/EventSenders.h"

namespace Orvanta {

/// The SDK's one entry for analytics: `AnalyticsManager::Instance().StageEvent.End(3, true, 0)`.
class AnalyticsManager {
public:
    static constexpr const char* LogColor = "#5588ff";
    using Provider = std::function<std::string()>;

    static AnalyticsManager& Instance();

    void Init();
    void InitAnalyticsUserProperties();

    void SetABStatus(const std::string& abTestKey, const std::string& abTestValue);
    void SetTestGroup(const std::string& testGroup);
    /// Adds a parameter to the test-group service's events; an empty provider takes it away.
    void SetExParamFunc(const std::string& paramName, Provider provider);
    /// What the providers say now, without the empty answers.
    OrderedMap<std::string, std::string> ExtraParameters() const;
    /// User properties beyond the suite's common ones; nothing adds to them yet.
    const OrderedMap<std::string, Provider>& UserPropertyFuncSet() const { return _userPropertyFuncSet; }

    // Ready from the start rather than made by `Init`: a call that comes before it is logged and dropped. Each hands
    // its events to the services' adapters in one fixed order.
    AdEventSender AdEvent;
    PaymentEventSender PaymentEvent;
    MeaningfulEventSender MeaningfulEvent;
    FunnelEventSender FunnelEvent;
    StageEventSender StageEvent;
    VerboseEventSender VerboseEvent;
    UserLevelEventSender UserLevelEvent;
    CustomEventSender CustomEvent;
    TokenTrackerEventSender TokenTrackerEvent;

    bool IsInited = false;
    bool IsOnABTest = false;
    std::string ABTestConfig;
    std::string TestGroup;

    static inline Event<const AdRevenuePaidInfo&> OnAdRevenuePaid;
    static inline Event<const PaymentPurchaseInfo&> OnPurchaseSuccess;

private:
    OrderedMap<std::string, Provider> _userPropertyFuncSet;
    OrderedMap<std::string, Provider> _exParamFuncSet;
};

} // namespace Orvanta
