#pragma once

// A sender checks one kind of event and passes it to every adapter. Before the hub's `Init` they log it and drop it.

#include "analytics/sdk/AnalyticsParams.h"

#include <optional>

namespace Orvanta {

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

class AdEventSender {
public:
    /// An ad is about to be shown.
    void CallAd(EAdType adType, const std::string& placement);
    /// Counts the impression in the user's record before any service hears of it.
    void RevenuePaid(const AdRevenuePaidInfo& info);
    static bool IsValidAdUnitId(const std::string& adUnitId);

    static inline Event<const AdRevenuePaidInfo&> OnRevenuePaid;
};

class PaymentEventSender {
public:
    /// Counts and reports each transaction once, also across runs.
    void Purchase(const PaymentPurchaseInfo& info);
    void VerbosePurchase(const PaymentPurchaseInfo& info);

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

class MeaningfulEventSender {
public:
    void Send(const std::string& eventName, const AnalyticsParamSet& parameters = {});
};

class VerboseEventSender {
public:
    void Send(const std::string& eventName, const AnalyticsParamSet& parameters = {});
};

class FunnelEventSender {
public:
    /// Once per installation for each combination.
    void Send(const std::string& category, const std::string& action, const std::string& eventLog);
};

class StageEventSender {
public:
    void End(int stage, bool isSuccess, int score);
};

class UserLevelEventSender {
public:
    /// Readies its one adapter, the attribution service's.
    void Init();
    void Start(int level);
};

/// Its one adapter is the attribution service's; neither declares an event yet.
class CustomEventSender {};

/// The event-token tracker's sender declares no event: the tracker hears nothing.
class ITokenTrackerEventSender {
public:
    virtual ~ITokenTrackerEventSender() = default;
};

class TokenTrackerEventSender : public ITokenTrackerEventSender {};

} // namespace Orvanta
