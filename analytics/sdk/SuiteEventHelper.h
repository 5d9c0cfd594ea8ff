#pragma once

#include "analytics/sdk/AnalyticsManager.h"

#include <deque>
#include <functional>

namespace Orvanta::Core::AnalyticsV3 {

/// Builds the analytics suite's events and user properties. Events leave through a queue, five a second of game time.
class AnalyticsManager::SuiteEventHelper {
public:
    /// Only the first call does anything.
    static void InitUserProperties();
    static void SetUserProperties();
    static void SetDefaultParameter();

    static void AdRevenuePaid(const AdRevenuePaidInfo& info);
    static void SendAdEvent(EAdType adType, const std::string& placement, const std::string& action,
                            const AnalyticsStringParamList& extra = {});
    static void Purchase(const PaymentPurchaseInfo& info);
    static void VerbosePurchase(const PaymentPurchaseInfo& info);
    static void MeaningfulEvent(const std::string& eventName, const AnalyticsParamSet& parameters);
    static void EndStage(int stage, bool isSuccess, int score);

    /// Queues one event.
    static void _Send(const std::string& eventName, const AnalyticsParamSet& parameters);

    /// Whether no ad of that kind was called since installation.
    static bool IsFirst(EAdType adType);
    static void ChangeToNotFirst(EAdType adType);

private:
    struct ReservedData {
        std::string EventName;
        Json ParamList;
    };

    static Routine Co_Update();
    /// `Purchase` and `VerbosePurchase` differ only in the event's name.
    static void SendPurchase(const std::string& eventName, const PaymentPurchaseInfo& info);

    static LogClassPrinter _logPrinter;
    static inline std::deque<ReservedData> _eventQueue;
    static inline RoutineHandle _coUpdate;
    static inline bool _isInitedUserProperties = false;
    static const OrderedMap<std::string, std::function<std::string()>> _commonUserPropertyFuncList;
};

} // namespace Orvanta::Core::AnalyticsV3

namespace Orvanta {
using SuiteEventHelper = Core::AnalyticsV3::AnalyticsManager::SuiteEventHelper;
} // namespace Orvanta
