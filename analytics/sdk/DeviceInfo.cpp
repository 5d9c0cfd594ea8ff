/*
 * Keeps two JSON records, one about the device and one about the installation, and hands out their
 * fields. Initialize loads the device record, fills what is empty and, where the country is
 * missing, can start a web lookup that ends in the caller's callback. The installation record is
 * loaded by the first call that needs it. Setters change the copy in memory and save the whole
 * record, so Initialize has to run before the device setters, which would otherwise write empty
 * fields over stored ones.
 */
#include "analytics/sdk/DeviceInfo.h"

#include "analytics/sdk/JsonRecordFile.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"

namespace Orvanta {
namespace {

constexpr JsonRecordFile DeviceFile{"device_info.json", "device info"};
constexpr JsonRecordFile InstallationFile{"device_installation_info.json", "device installation info"};
constexpr std::string_view Unknown = "Unknown";
constexpr std::string_view NoVersion = "0.0.0";
constexpr float CountryLookupTimeout = 10;

struct DeviceInfoData {
    std::string countryCode, deviceId, operatingSystem, googleAdId, tokenTrackerId, attributionId;
    FIELDS(countryCode, deviceId, operatingSystem, googleAdId, tokenTrackerId, attributionId)
};

struct DeviceInstallationInfoData {
    std::string userAcquisitionChannel, userCampaign, installationDate;
    std::string firstInstallVersion, installationsId, analyticsInstanceId;
    std::vector<std::string> accessedDates;
    FIELDS(userAcquisitionChannel, userCampaign, installationDate, firstInstallVersion, installationsId,
           analyticsInstanceId, accessedDates)
};

DeviceInfoData s_Device;
Action s_OnInitialized;
DateTime s_LastCheckedDate;

/// Calls back once, as soon as there is a country code.
void CheckCompletion()
{
    // "Unknown" is not empty, so a failed lookup completes too. The exchange empties the stored
    // callback before the call, so a callback that leads back here is not run twice.
    if (!s_Device.countryCode.empty() && s_OnInitialized)
        std::exchange(s_OnInitialized, {})();
}

/// A routine rather than a thread of its own, so that its writes to the record cannot race those of the main thread.
Routine FetchCountryCodeFromApi(std::string address)
{
    // The address is taken by value because the routine goes on after its caller has returned.
    // Trimming lets the setting end in a slash without giving two before "country".
    WebRequest request = WebRequest::Get(Strings::TrimEnd(address, "/") + "/country");
    request.timeout = CountryLookupTimeout;
    const WebResponse response = co_await request.Fetch();
    if (response.Succeeded()) {
        s_Device.countryCode = Strings::Trim(response.body);
        DeviceFile.Save(s_Device);
        Log::Info("Country code fetched and saved: {}", s_Device.countryCode);
    } else {
        Log::Error("Error fetching country code: {}", response.error);
        // Not saved here. Should a later setter write it to the file, Initialize still treats it
        // as missing and asks again.
        s_Device.countryCode = Unknown;
    }
    CheckCompletion();
}

/// Old records hold both in the channel: the campaign starts at the first later word that has an underscore inside.
void SplitLegacyChannel(DeviceInstallationInfoData& data)
{
    // A copy, since the channel is cut before the campaign is taken from the same text.
    const std::string both = data.userAcquisitionChannel;
    // The search starts at 1, so the channel keeps at least one character. With "Paid Social
    // US_Summer 1" the gap at 4 leads to "Social", which has no underscore of its own; the gap at
    // 11 leads to "US_Summer", giving the channel "Paid Social" and the campaign "US_Summer 1".
    for (size_t gap = both.find_first_of(Strings::WhiteSpace, 1); gap != both.npos;) {
        const size_t word = both.find_first_not_of(Strings::WhiteSpace, gap);
        if (word == both.npos)
            return;
        const size_t next = both.find_first_of(Strings::WhiteSpace, word);
        // The underscore must come before the word's last character, so "US_" does not count. A
        // search that finds none gives npos, which fails the comparison.
        if (both.find('_', word) < std::min(next, both.size()) - 1) {
            data.userAcquisitionChannel = both.substr(0, gap);
            data.userCampaign = both.substr(word);
            return;
        }
        gap = next;
    }
}

DeviceInstallationInfoData LoadInstallation()
{
    DeviceInstallationInfoData data;
    InstallationFile.Load(data);
    if (data.userCampaign.empty())
        SplitLegacyChannel(data);

    // A date that does not parse counts as none and is replaced by now. InstallationDate relies on
    // this when it takes the parsed value without a test.
    const bool undated = DateTime::Parse(data.installationDate).value_or(DateTime()) == DateTime();
    const bool unversioned = data.firstInstallVersion.empty() || data.firstInstallVersion == NoVersion;
    if (undated)
        data.installationDate = Clock::UtcNow().ToString("o");
    if (unversioned)
        data.firstInstallVersion = Application::Version();
    // A split channel alone is not written; it is split again at the next load, with the same
    // result, until some save stores it.
    if (undated || unversioned)
        InstallationFile.Save(data);
    Log::Info("[Orvanta.DeviceInstallationInfo] FirstInstallVersion: {}", data.firstInstallVersion);
    s_LastCheckedDate = Clock::UtcNow().Date();
    return data;
}

DeviceInstallationInfoData& Installation()
{
    // Loaded on the first call only. LoadInstallation must therefore work on its own data and not
    // call this function, which would enter the initialization again.
    static DeviceInstallationInfoData data = LoadInstallation();
    return data;
}

} // namespace

void DeviceInfoManager::Initialize(Action onInitialized)
{
    s_OnInitialized = std::move(onInitialized);
    DeviceFile.Load(s_Device);

    bool countryFetched = true;
    std::string lookup;
    if (s_Device.countryCode.empty() || s_Device.countryCode == Unknown) {
        countryFetched = false;
        lookup = Settings::GetString("country.url");
        if (!lookup.empty())
            Routines::Start(Owner::Process(), FetchCountryCodeFromApi(lookup));
    }
    if (s_Device.deviceId.empty())
        s_Device.deviceId = Device::UniqueId();
    if (s_Device.operatingSystem.empty())
        s_Device.operatingSystem = Device::OperatingSystem();
    // Comes after the fields above are filled, so a callback run from here finds them set.
    if (countryFetched)
        CheckCompletion();
    DeviceFile.Save(s_Device);

    // The game contacts nothing by default: without a service to ask, the lookup ends as a failed one would, with
    // the country unknown until the next start.
    if (!countryFetched && lookup.empty()) {
        s_Device.countryCode = Unknown;
        CheckCompletion();
    }
}

void DeviceInfoManager::SetGoogleAdId(const std::string& googleAdId)
{
    s_Device.googleAdId = googleAdId;
    DeviceFile.Save(s_Device);
}

void DeviceInfoManager::SetAttributionId(const std::string& id)
{
    if (id.empty())
        return;
    s_Device.attributionId = id;
    DeviceFile.Save(s_Device);
}

const std::string& DeviceInfoManager::CountryCode() { return s_Device.countryCode; }
const std::string& DeviceInfoManager::DeviceId() { return s_Device.deviceId; }
const std::string& DeviceInfoManager::OperatingSystem() { return s_Device.operatingSystem; }
const std::string& DeviceInfoManager::GoogleAdId() { return s_Device.googleAdId; }
const std::string& DeviceInfoManager::TokenTrackerId() { return s_Device.tokenTrackerId; }
const std::string& DeviceInfoManager::AttributionId() { return s_Device.attributionId; }
std::string DeviceInfoManager::BuildVersion() { return Application::Version(); }

void DeviceInstallationInfo::RecordAccessDate()
{
    // Days are UTC days, and a second launch on one of them adds nothing and writes nothing.
    if (AddUnique(Installation().accessedDates, Clock::UtcNow().ToString("yyyy-MM-dd")))
        InstallationFile.Save(Installation());
}

void DeviceInstallationInfo::SetAnalyticsInstanceId(const std::string& id)
{
    if (!id.empty() && std::exchange(Installation().analyticsInstanceId, id) != id)
        InstallationFile.Save(Installation());
}

void DeviceInstallationInfo::SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign)
{
    DeviceInstallationInfoData& data = Installation();
    // Channel and campaign are decided separately, and before either is written. With "Unknown"
    // stored, a call with "Organic" and no campaign sets the channel; a later call with "Paid" and
    // "US_1" leaves it and fills only the campaign.
    const bool takesChannel = data.userAcquisitionChannel.empty() || data.userAcquisitionChannel == Unknown;
    const bool takesCampaign = data.userCampaign.empty();
    if (takesChannel)
        data.userAcquisitionChannel = channel;
    if (takesCampaign)
        data.userCampaign = campaign;
    if (takesChannel || takesCampaign)
        InstallationFile.Save(data);
}

int DeviceInstallationInfo::GetDaysSinceInstallation()
{
    // InstallationDate goes first: it may load the record, which sets s_LastCheckedDate for the
    // test below. Both sides are cut to whole days, so installed at 23:00 and asked at 01:00 the
    // next day gives 1.
    const DateTime installed = InstallationDate().Date();
    const DateTime today = Clock::UtcNow().Date();
    if (today > s_LastCheckedDate) {
        s_LastCheckedDate = today;
        InstallationFile.Save(Installation());
    }
    return (today - installed).Days();
}

// The first day is not counted: three recorded dates give 2. RecordAccessDate has to come first,
// as an empty list gives -1.
int DeviceInstallationInfo::GetActiveDaysCount() { return Count(Installation().accessedDates) - 1; }
// Kept in UTC also once read back, so that the days since installation do not shift with the time zone.
DateTime DeviceInstallationInfo::InstallationDate() { return *DateTime::Parse(Installation().installationDate); }
const std::string& DeviceInstallationInfo::FirstInstallVersion() { return Installation().firstInstallVersion; }
const std::string& DeviceInstallationInfo::InstallationsId() { return Installation().installationsId; }
const std::string& DeviceInstallationInfo::AnalyticsInstanceId() { return Installation().analyticsInstanceId; }
const std::string& DeviceInstallationInfo::UserAcquisitionChannel() { return Installation().userAcquisitionChannel; }
const std::string& DeviceInstallationInfo::UserAcquisitionCampaign() { return Installation().userCampaign; }

} // namespace Orvanta
