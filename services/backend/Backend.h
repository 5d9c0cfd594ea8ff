#pragma once

// The services that start-up talks to, besides analytics and ads.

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
/// `remoteConfig.values` go on top. `remoteConfig.throttled` refuses the fetch.
namespace RemoteConfigService {

inline constexpr StandIn Backend("remoteConfig");

ENGINE_ENUM(FetchStatus, Success, Throttled, Failure);

void SetDefaults(TextValues defaults);
void Fetch(Callback<FetchStatus> done);
/// Makes the fetched values current, and gives them together with the defaults.
const TextValues& Activate();

} // namespace RemoteConfigService

namespace Attribution {

struct Listener {
    Callback<const std::string& /*deviceId*/> RequestResponse;
    /// JSON, from the setting `attribution.conversionData`.
    Callback<const std::string&> ConversionData;
    Callback<const std::string&> ConversionFailed;
};

void Start(std::string_view appId, Listener listener);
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
