#pragma once

// The services that start-up talks to, besides analytics and ads.

#include "engine/core/DateTime.h"
#include "services/analytics/AnalyticsServices.h"

namespace Services {

/// Where the publisher's own web services are: this process, unless the setting `server.url` names `pelanor-server`.
std::string ServerAddress();

namespace AnalyticsSuite {
void CheckDependencies(Callback<bool> available);
/// Empty on failure.
void GetInstanceId(Callback<const std::string&> done);
} // namespace AnalyticsSuite

/// Values come from remote_values.json in the data folder, or else from the content's; those of the setting
/// `remoteConfig.values` go on top. `remoteConfig.throttled` refuses the fetch, `remoteConfig.pending` leaves the
/// last fetch pending.
namespace RemoteConfigService {

inline constexpr StandIn Backend("remoteConfig");

/// How the fetch task ended.
ENGINE_ENUM(TaskState, Completed, Faulted, Canceled);
ENGINE_ENUM(LastFetchStatus, Success, Failure, Pending);
ENGINE_ENUM(FetchFailureReason, Unknown, Throttled, Error);

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    DateTime throttledEndTime;
    DateTime fetchTime;
};

/// `done` runs once the defaults are in place, never in this frame.
void SetDefaults(TextValues defaults, Action done);
/// Values cached for less than `cacheExpiration` are not fetched again.
void Fetch(TimeSpan cacheExpiration, Callback<TaskState> done);
const FetchInfo& Info();
/// Makes the fetched values current; `done` runs in a later frame.
void Activate(Action done);
/// Every key with a current value, the defaults among them.
std::vector<std::string> Keys();
/// Absent for a key without a value.
std::optional<std::string> GetValue(std::string_view key);

} // namespace RemoteConfigService

namespace Attribution {

struct Listener {
    Callback<const std::string& /*deviceId*/> RequestResponse;
    /// JSON, from the setting `attribution.conversionData`.
    Callback<const std::string&> ConversionData;
    Callback<const std::string&> ConversionFailed;
};

/// Keeps the listener; the dev key is a secret, so it is checked for presence and never recorded.
void Init(std::string_view devKey, std::string_view appId, Listener listener);
void SetIsDebug(bool debug);
/// Lets the service read the consent string of the advertising transparency framework.
void EnableConsentDataCollection(bool enable);
/// Reports the install; the listener then hears the device id and the conversion data.
void Start();
void SetCustomerUserId(std::string_view id);
/// The platform's advertising id; empty on failure.
void GetAdvertisingId(Callback<const std::string&> done);

} // namespace Attribution

namespace Social {

inline constexpr StandIn Backend("social");

void Initialize(Action done);
bool IsInitialized();
void ActivateApp();
void SetAdvertiserTrackingEnabled(bool enabled);

} // namespace Social

inline constexpr StandIn CrashLog("crashLog", StandIn::Reach::Device);
inline constexpr StandIn Traces("traces", StandIn::Reach::Device);

/// Answered under `ServerAddress()`. Settings: `account.banned`, `account.multiBanned`, `testLab.allowed`.
inline constexpr StandIn AccountService("account"), TestLabService("testLab"), MetricsService("metrics");

} // namespace Services
