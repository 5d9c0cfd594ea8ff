#pragma once

// The four outside analytics services. Each stand-in writes what it is given to NAME.jsonl in the data folder, with
// the kind of call under "call".

#include "services/StandIn.h"

namespace Services {

using TextValues = OrderedMap<std::string, std::string>;

enum class ProgressionStatus { Start, Complete, Fail };

/// Events with typed parameters, and properties of the user.
namespace AnalyticsSuite {

inline constexpr StandIn Backend("suite");

/// The event is recorded with the default parameters.
void LogEvent(std::string_view name, Json parameters);
/// Recorded when it changes.
void SetUserProperty(const std::string& name, const std::string& value);
void SetDefaultEventParameters(Json parameters);

} // namespace AnalyticsSuite

/// Events named by colon-separated identifiers.
namespace DesignEvents {

inline constexpr StandIn Backend("design");

/// Takes the build number from the application.
void Initialize();
/// Records the revenue of every impression that the mediation service reports. Once is enough.
void SubscribeImpressionRevenue();
void SetCustomDimension01(std::string_view dimension);
void NewDesignEvent(std::string_view id, std::optional<float> value = {}, Json fields = {});
void NewProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                         std::string_view third, int score);
void NewBusinessEvent(std::string_view currency, int hundredths, std::string_view itemType, std::string_view itemId,
                      std::string_view cartType);

} // namespace DesignEvents

/// Events by test group, and the group's configuration. Setting: `testGroups.values`, a map of texts, which replaces
/// content/services/test_groups.json.
namespace TestGroups {

inline constexpr StandIn Backend("testGroups");

void Initialize();
bool IsInitialized();
/// Calls back once the values are there; a failing service has none.
void UpdateRemoteConfig(Action done);
std::string GetRemoteValue(std::string_view key);

void CustomEvent(std::string_view name, const TextValues& parameters = {});
void ProgressionEvent(bool completed, std::string_view environment, std::string_view stage, std::string_view value);
void AdRevenue(std::string_view adType, std::string_view network, std::string_view unitId, std::string_view placement,
               double revenue);
void InAppPurchase(std::string_view store, std::string_view currency, float price, std::string_view productId,
                   std::string_view category);

} // namespace TestGroups

/// Ties installs to campaigns.
namespace Attribution {

inline constexpr StandIn Backend("attribution");
/// The service's name, as keys spell it.
inline constexpr std::string_view Name = "trailmark";

void SendEvent(std::string_view name, const TextValues& values);
void LogAdRevenue(std::string_view network, int mediationNetwork, std::string_view currency, double revenue,
                  const TextValues& values);

} // namespace Attribution

/// How revenue records name the networks.
namespace AdNetworks {
inline constexpr std::string_view Mediation = "TIDEMIX";
inline constexpr std::string_view Second = "GULLADS";
inline constexpr std::string_view Own = "ov-dsp";
} // namespace AdNetworks

} // namespace Services
