#pragma once

// A sender checks one kind of event and passes it to the adapters of the services that take it. The hub creates and
// readies them in its `Init`.

#include "analytics/sdk/EventAdapters.h"
#include "analytics/sdk/EventSenderInterfaces.h"

#include <optional>

namespace Orvanta {

/// Switches off the reporting of single rewarded placements. Nothing fills its maps yet, so every placement passes.
class RVPlacementFilter {
public:
    static bool IsEnabled(const std::string& placement)
    {
        if (const bool* overridden = _overrideMap.Find(placement))
            return *overridden;
        if (!_enabledPlacementMap)
            return true;
        return _enabledPlacementMap->ValueOr(placement, true);
    }

    /// No source of enabled placements exists yet.
    static void CollectEnabledPlacement() {}

    static inline OrderedMap<std::string, bool> _overrideMap;
    static inline std::optional<OrderedMap<std::string, bool>> _enabledPlacementMap;
};

/// Ready once `Init` has made its adapter list, which `TryAppendAdapters` fills in the order the services hear of an
/// event.
template<class TAdapter>
class BaseEventSender {
public:
    virtual ~BaseEventSender() = default;

    void Init()
    {
        if (_adpaters)
            return;
        _adpaters.emplace();
        TryAppendAdapters();
    }

protected:
    virtual void TryAppendAdapters() = 0;

    template<class... Adapters>
    void Append()
    {
        (_adpaters->push_back(std::make_unique<Adapters>()), ...);
    }

    /// Passes the event to every adapter in order; a missing entry is skipped.
    template<class Operation, class... Args>
    void TellAdapters(Operation operation, const Args&... arguments) const
    {
        if (!_adpaters)
            return;
        for (const std::unique_ptr<TAdapter>& adapter : *_adpaters)
            if (adapter)
                ((*adapter).*operation)(arguments...);
    }

    std::optional<std::vector<std::unique_ptr<TAdapter>>> _adpaters;
};

class AdEventSender final : public IAdEventSender, public BaseEventSender<AdEventAdapter> {
public:
    void CallAd(EAdType adType, const std::string& placement) override;
    /// Counts the impression in the user's record before any service hears of it.
    void RevenuePaid(const AdRevenuePaidInfo& info) override;
    static bool IsValidAdUnitId(const std::string& adUnitId);

    static inline Event<const AdRevenuePaidInfo&> OnRevenuePaid;

protected:
    void TryAppendAdapters() override;

private:
    static LogClassPrinter _log;
};

class PaymentEventSender final : public IPaymentEventSender, public BaseEventSender<PaymentEventAdapter> {
public:
    /// Counts and reports each transaction once, also across runs.
    void Purchase(const PaymentPurchaseInfo& info) override;
    void VerbosePurchase(const PaymentPurchaseInfo& info) override;

    static inline Event<const PaymentPurchaseInfo&> OnPurchaseSuccess;

protected:
    void TryAppendAdapters() override;

private:
    bool VerificationForTransactionId(const std::string& transactionId);
    /// Reads the file once a run.
    void LoadUsedTransactionIdSetFromLocal();
    void SaveUsedTransactionIdSetToLocal() const;

    std::optional<std::vector<std::string>> _usedTransactionIdSet;
    /// The ids in the order they were used, joined by ",".
    std::string _allUsedTransactionIdString;

    static LogClassPrinter _log;
};

class MeaningfulEventSender final : public IMeaningfulEventSender, public BaseEventSender<MeaningfulEventAdapter> {
public:
    void Send(const std::string& eventName, const AnalyticsStringParamList* strings = nullptr,
              const AnalyticsLongParamList* longs = nullptr,
              const AnalyticsDoubleParamList* doubles = nullptr) override;

protected:
    void TryAppendAdapters() override;

private:
    static LogClassPrinter _log;
};

class FunnelEventSender final : public IFunnelEventSender, public BaseEventSender<FunnelEventAdapter> {
public:
    /// Once per installation for each combination.
    void Send(const std::string& category, const std::string& action, const std::string& eventLog) override;

protected:
    void TryAppendAdapters() override;

private:
    static LogClassPrinter _log;
};

class StageEventSender final : public IStageEventSender, public BaseEventSender<StageEventAdapter> {
public:
    void End(int stage, bool isSuccess, int score) override;

protected:
    void TryAppendAdapters() override;

private:
    static LogClassPrinter _log;
};

class VerboseEventSender final : public IVerboseEventSender, public BaseEventSender<VerboseEventAdapter> {
public:
    void Send(const std::string& eventName, const AnalyticsStringParamList* strings = nullptr,
              const AnalyticsLongParamList* longs = nullptr,
              const AnalyticsDoubleParamList* doubles = nullptr) override;

protected:
    void TryAppendAdapters() override;

private:
    static LogClassPrinter _log;
};

class UserLevelEventSender final : public IUserLevelEventSender {
public:
    /// Makes its one adapter, the attribution service's, and readies it.
    void Init();
    void Start(int level) override;

private:
    std::unique_ptr<UserLevelEventAdapter_Attribution> _adapter;

    static LogClassPrinter _log;
};

/// Declares no event yet; its one adapter is the attribution service's.
class CustomEventSender final : public BaseEventSender<CustomEventAdapter> {
protected:
    void TryAppendAdapters() override;

private:
    static LogClassPrinter _log;
};

/// The event-token tracker's sender declares no event: the tracker hears nothing.
class ITokenTrackerEventSender {
public:
    virtual ~ITokenTrackerEventSender() = default;
};

class TokenTrackerEventSender final : public ITokenTrackerEventSender {
    static LogClassPrinter _log;
};

} // namespace Orvanta
