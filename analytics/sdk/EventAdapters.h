/*
 * Declares what the senders call: a common base, one base class per kind of event, and the final
 * classes that reach a service. Most kinds take their event methods from the matching sender
 * interface, so that sender and adapter share one signature; the ad kind declares its own and the
 * custom kind has none. The kind's constructor passes its log name to EventAdapterLog, so a
 * service's class needs no constructor unless it has tables to fill.
 */
#pragma once

// An adapter turns one kind of the hub's events into the calls of one outside service. Each kind has its base, and
// the adapter of a service is named after both.

#include "analytics/sdk/EventSenderInterfaces.h"
#include "sdk/util/LogClassPrinter.h"

#include <array>

namespace Orvanta {

// The virtual destructor lets an owner that knows only this type destroy any adapter correctly.
class IBaseEventAdapter {
public:
    virtual ~IBaseEventAdapter() = default;
};

/// Every adapter of a kind logs under the kind's name.
class EventAdapterLog {
protected:
    explicit EventAdapterLog(std::string className);
    LogClassPrinter _log;
};

// Has the same two methods as IAdEventSender but does not derive from it, so an adapter cannot be
// passed where an ad sender is expected.
class AdEventAdapter : public IBaseEventAdapter, protected EventAdapterLog {
public:
    AdEventAdapter();
    virtual void CallAd(EAdType adType, const std::string& placement) = 0;
    virtual void RevenuePaid(const AdRevenuePaidInfo& info) = 0;
};

class PaymentEventAdapter : public IBaseEventAdapter, public IPaymentEventSender, protected EventAdapterLog {
public:
    PaymentEventAdapter();
};

// The null defaults for the lists belong to the interface: a call through this type may leave them
// out, while the final classes below declare none.
class MeaningfulEventAdapter : public IBaseEventAdapter, public IMeaningfulEventSender, protected EventAdapterLog {
public:
    MeaningfulEventAdapter();
};

class FunnelEventAdapter : public IBaseEventAdapter, public IFunnelEventSender, protected EventAdapterLog {
public:
    FunnelEventAdapter();
};

class StageEventAdapter : public IBaseEventAdapter, public IStageEventSender, protected EventAdapterLog {
public:
    StageEventAdapter();
};

// Has a step of its own, Init, which UserLevelEventSender runs right after making the adapter and
// before any Start on it.
class UserLevelEventAdapter : public IBaseEventAdapter, public IUserLevelEventSender, protected EventAdapterLog {
public:
    UserLevelEventAdapter();
    virtual void Init() = 0;
    void Start(int level) override = 0;
};

class VerboseEventAdapter : public IBaseEventAdapter, public IVerboseEventSender, protected EventAdapterLog {
public:
    VerboseEventAdapter();
};

// Has no event method, so it is not abstract, and telling it an event takes a new virtual method
// here first.
class CustomEventAdapter : public IBaseEventAdapter, protected EventAdapterLog {
public:
    CustomEventAdapter();
};

class AdEventAdapter_Attribution final : public AdEventAdapter {
public:
    void CallAd(EAdType adType, const std::string& placement) override;
    void RevenuePaid(const AdRevenuePaidInfo& info) override;
};

class AdEventAdapter_TestGroupService final : public AdEventAdapter {
public:
    AdEventAdapter_TestGroupService();
    void CallAd(EAdType adType, const std::string& placement) override;
    void RevenuePaid(const AdRevenuePaidInfo& info) override;

private:
    /// Empty where the service takes no event for the kind.
    OrderedMap<EAdType, std::string> _eventNameSet;
    // Empty where the service takes no revenue for the kind. It has one entry more than
    // _eventNameSet, the banner.
    OrderedMap<EAdType, std::string> _serviceAdTypeSet;
};

// Reports revenue only; CallAd just leaves a log line.
class AdEventAdapter_DesignService final : public AdEventAdapter {
public:
    void CallAd(EAdType adType, const std::string& placement) override;
    void RevenuePaid(const AdRevenuePaidInfo& info) override;
};

class AdEventAdapter_Suite final : public AdEventAdapter {
public:
    void CallAd(EAdType adType, const std::string& placement) override;
    void RevenuePaid(const AdRevenuePaidInfo& info) override;
};

// Both purchase calls reach the service, but only the verbose one carries the hub's extra
// parameters.
class PaymentEventAdapter_TestGroupService final : public PaymentEventAdapter {
public:
    void Purchase(const PaymentPurchaseInfo& info) override;
    void VerbosePurchase(const PaymentPurchaseInfo& info) override;
};

class PaymentEventAdapter_DesignService final : public PaymentEventAdapter {
public:
    void Purchase(const PaymentPurchaseInfo& info) override;
    void VerbosePurchase(const PaymentPurchaseInfo& info) override;
};

class PaymentEventAdapter_Suite final : public PaymentEventAdapter {
public:
    void Purchase(const PaymentPurchaseInfo& info) override;
    void VerbosePurchase(const PaymentPurchaseInfo& info) override;
};

class MeaningfulEventAdapter_TestGroupService final : public MeaningfulEventAdapter {
public:
    void Send(const std::string& eventName, const AnalyticsStringParamList* strings,
              const AnalyticsLongParamList* longs, const AnalyticsDoubleParamList* doubles) override;
};

class MeaningfulEventAdapter_DesignService final : public MeaningfulEventAdapter {
public:
    void Send(const std::string& eventName, const AnalyticsStringParamList* strings,
              const AnalyticsLongParamList* longs, const AnalyticsDoubleParamList* doubles) override;
};

class MeaningfulEventAdapter_Suite final : public MeaningfulEventAdapter {
public:
    void Send(const std::string& eventName, const AnalyticsStringParamList* strings,
              const AnalyticsLongParamList* longs, const AnalyticsDoubleParamList* doubles) override;
};

// The funnel classes keep no memory of what was sent; sending each step once is
// FunnelEventSender's work.
class FunnelEventAdapter_TestGroupService final : public FunnelEventAdapter {
public:
    void Send(const std::string& category, const std::string& action, const std::string& eventLog) override;
};

class FunnelEventAdapter_DesignService final : public FunnelEventAdapter {
public:
    void Send(const std::string& category, const std::string& action, const std::string& eventLog) override;
};

class StageEventAdapter_Attribution final : public StageEventAdapter {
public:
    void End(int stage, bool isSuccess, int score) override;
};

class StageEventAdapter_TestGroupService final : public StageEventAdapter {
public:
    void End(int stage, bool isSuccess, int score) override;
};

class StageEventAdapter_DesignService final : public StageEventAdapter {
public:
    void End(int stage, bool isSuccess, int score) override;
};

class StageEventAdapter_Suite final : public StageEventAdapter {
public:
    void End(int stage, bool isSuccess, int score) override;
};

// Since the parameter map is a member, two sends through the same adapter must not overlap.
class VerboseEventAdapter_TestGroupService final : public VerboseEventAdapter {
public:
    void Send(const std::string& eventName, const AnalyticsStringParamList* strings,
              const AnalyticsLongParamList* longs, const AnalyticsDoubleParamList* doubles) override;

private:
    /// Reused by every send, which clears it first.
    OrderedMap<std::string, std::string> _paramSet;
};

// The only adapter of its kind, which the sender makes itself in its Init.
class UserLevelEventAdapter_Attribution final : public UserLevelEventAdapter {
public:
    void Init() override;
    void Start(int level) override;
};

/// The attribution service takes no custom event yet.
class CustomEventAdapter_Attribution final : public CustomEventAdapter {};

} // namespace Orvanta
