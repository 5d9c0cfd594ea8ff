#pragma once

// A sender checks one kind of event and passes it to the adapters of the services that take it. The hub creates and
// readies them in its `Init`.

#include "analytics/sdk/AnalyticsParams.h"

#include <optional>

namespace Orvanta {

class IBaseEventAdapter;

/// Switches off the reporting of single rewarded placements. All are on unless listed.
class RVPlacementFilter {
public:
    static bool IsEnabled(const std::string& placement)
    {
        return _overrideMap.ValueOr(placement, _enabledPlacementMap.ValueOr(placement, true));
    }

    static inline OrderedMap<std::string, bool> _overrideMap;
    static inline OrderedMap<std::string, bool> _enabledPlacementMap;
};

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
    virtual void Send(const std::string& eventName, const AnalyticsParamSet& parameters = {}) = 0;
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
    virtual void Send(const std::string& eventName, const AnalyticsParamSet& parameters = {}) = 0;
};

class IUserLevelEventSender {
public:
    virtual ~IUserLevelEventSender() = default;
    virtual void Start(int level) = 0;
};

/// The services that a sender serves, in the order in which they hear of an event.
class EventSenderBase {
protected:
    std::vector<IBaseEventAdapter*> _adapters;
};

class AdEventSender final : public IAdEventSender, EventSenderBase {
public:
    void Init();
    void CallAd(EAdType adType, const std::string& placement) override;
    /// Counts the impression in the user's record before any service hears of it.
    void RevenuePaid(const AdRevenuePaidInfo& info) override;
    static bool IsValidAdUnitId(const std::string& adUnitId);

    static inline Event<const AdRevenuePaidInfo&> OnRevenuePaid;
};

class PaymentEventSender final : public IPaymentEventSender, EventSenderBase {
public:
    void Init();
    /// Counts and reports each transaction once, also across runs.
    void Purchase(const PaymentPurchaseInfo& info) override;
    void VerbosePurchase(const PaymentPurchaseInfo& info) override;

    static inline Event<const PaymentPurchaseInfo&> OnPurchaseSuccess;

private:
    bool VerificationForTransactionId(const std::string& transactionId);
    /// Reads the file once a run.
    void LoadUsedTransactionIdSetFromLocal();
    void SaveUsedTransactionIdSetToLocal() const;

    std::optional<std::vector<std::string>> _usedTransactionIdSet;
    /// The ids in the order they were used, joined by ",".
    std::string _allUsedTransactionIdString;
};

class MeaningfulEventSender final : public IMeaningfulEventSender, EventSenderBase {
public:
    void Init();
    void Send(const std::string& eventName, const AnalyticsParamSet& parameters = {}) override;
};

class FunnelEventSender final : public IFunnelEventSender, EventSenderBase {
public:
    void Init();
    /// Once per installation for each combination.
    void Send(const std::string& category, const std::string& action, const std::string& eventLog) override;
};

class StageEventSender final : public IStageEventSender, EventSenderBase {
public:
    void Init();
    void End(int stage, bool isSuccess, int score) override;
};

class VerboseEventSender final : public IVerboseEventSender, EventSenderBase {
public:
    void Init();
    void Send(const std::string& eventName, const AnalyticsParamSet& parameters = {}) override;
};

class UserLevelEventSender final : public IUserLevelEventSender {
public:
    /// Readies its one adapter, the attribution service's.
    void Init();
    void Start(int level) override;

private:
    IBaseEventAdapter* _adapter = nullptr;
};

/// Its one adapter is the attribution service's; neither declares an event yet.
class CustomEventSender {
public:
    void Init();

private:
    IBaseEventAdapter* _adapter = nullptr;
};

/// The event-token tracker's sender declares no event: the tracker hears nothing.
class ITokenTrackerEventSender {
public:
    virtual ~ITokenTrackerEventSender() = default;
};

class TokenTrackerEventSender final : public ITokenTrackerEventSender {};

} // namespace Orvanta
