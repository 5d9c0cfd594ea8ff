#pragma once

#include "engine/core/DateTime.h"
#include "sdk/Prelude.h"

namespace Orvanta {

/// What is known about the device, kept in device_info.json. Main thread only.
class DeviceInfoManager {
public:
    /// Calls back once there is a country code. It is looked up only when the setting `country.url` names a service's
    /// address; otherwise it is "Unknown".
    static void Initialize(Action onInitialized = {});
    static void SetGoogleAdId(const std::string& googleAdId);
    static void SetAttributionId(const std::string& id);

    static const std::string& CountryCode();
    static const std::string& DeviceId();
    static const std::string& OperatingSystem();
    static const std::string& GoogleAdId();
    static const std::string& TokenTrackerId();
    static const std::string& AttributionId();
    static std::string BuildVersion();
};

/// When and through which campaign the game was installed, kept in device_installation_info.json. Loaded on first use.
class DeviceInstallationInfo {
public:
    static void RecordAccessDate();
    static void SetAnalyticsInstanceId(const std::string& id);
    /// The first real channel and the first campaign stay.
    static void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign);

    static int GetDaysSinceInstallation();
    /// Days with a launch, besides the first.
    static int GetActiveDaysCount();

    /// In UTC.
    static DateTime InstallationDate();
    static const std::string& FirstInstallVersion();
    static const std::string& InstallationsId();
    static const std::string& AnalyticsInstanceId();
    static const std::string& UserAcquisitionChannel();
    static const std::string& UserAcquisitionCampaign();
};

} // namespace Orvanta
