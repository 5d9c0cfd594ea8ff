#pragma once

#include "analytics/sdk/AnalyticsParams.h"

namespace Orvanta {

/// Turns the hub's events into the calls of one outside service. A service overrides the kinds that it takes.
class IBaseEventAdapter {
public:
    virtual ~IBaseEventAdapter() = default;

    virtual void CallAd(EAdType adType, const std::string& placement) {}
    virtual void RevenuePaid(const AdRevenuePaidInfo& info) {}
    virtual void Purchase(const PaymentPurchaseInfo& info) {}
    virtual void VerbosePurchase(const PaymentPurchaseInfo& info) {}
    virtual void Meaningful(const std::string& eventName, const AnalyticsParamSet& parameters) {}
    virtual void Verbose(const std::string& eventName, const AnalyticsParamSet& parameters) {}
    virtual void Funnel(const std::string& category, const std::string& action, const std::string& eventLog) {}
    virtual void StageEnd(int stage, bool isSuccess, int score) {}
    virtual void UserLevelStart(int level) {}
};

enum class AnalyticsService { Attribution, TestGroups, DesignEvents, Suite };

/// The one adapter of a service, which every sender that serves it shares.
IBaseEventAdapter& EventAdapter(AnalyticsService service);

} // namespace Orvanta
