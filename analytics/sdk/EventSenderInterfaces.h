#pragma once

// What the hub's senders offer; the adapters of most kinds offer the same, one service each.

#include "analytics/sdk/AnalyticsParams.h"

namespace Orvanta {

class IAdEventSender {
public:
    virtual ~IAdEventSender() = default;
    /// An ad is about to be shown.
    virtual void CallAd(EAdType adType, const std::string& placement) = 0;
    virtual void RevenuePaid(const AdRevenuePaidInfo& info) = 0;
};

class IPaymentEventSender {
public:
    virtual ~IPaymentEventSender() = default;
    virtual void Purchase(const PaymentPurchaseInfo& info) = 0;
    virtual void VerbosePurchase(const PaymentPurchaseInfo& info) = 0;
};

class IMeaningfulEventSender {
public:
    virtual ~IMeaningfulEventSender() = default;
    /// Each list may be null.
    virtual void Send(const std::string& eventName, const AnalyticsStringParamList* strings = nullptr,
                      const AnalyticsLongParamList* longs = nullptr,
                      const AnalyticsDoubleParamList* doubles = nullptr) = 0;
};

class IFunnelEventSender {
public:
    virtual ~IFunnelEventSender() = default;
    virtual void Send(const std::string& category, const std::string& action, const std::string& eventLog) = 0;
};

class IStageEventSender {
public:
    virtual ~IStageEventSender() = default;
    virtual void End(int stage, bool isSuccess, int score) = 0;
};

class IVerboseEventSender {
public:
    virtual ~IVerboseEventSender() = default;
    /// Each list may be null.
    virtual void Send(const std::string& eventName, const AnalyticsStringParamList* strings = nullptr,
                      const AnalyticsLongParamList* longs = nullptr,
                      const AnalyticsDoubleParamList* doubles = nullptr) = 0;
};

class IUserLevelEventSender {
public:
    virtual ~IUserLevelEventSender() = default;
    virtual void Start(int level) = 0;
};

} // namespace Orvanta
