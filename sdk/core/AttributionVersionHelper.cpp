/*
 * Starts the attribution service and turns its first usable answer into an acquisition channel and
 * campaign. Init passes the service the callbacks of this component, and a conversion reply then
 * runs through OnConversionDataSuccess into ApplyAttribution, which stores the result and tells
 * the listeners. One component lives across scenes, shared through _instance. SetCustomerUserId
 * has an effect only after InitAttribution has succeeded, because it checks IsInitialized.
 */
#include "sdk/core/AttributionVersionHelper.h"

#include "analytics/sdk/DeviceInfo.h"
#include "engine/content/Register.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/util/JsonViews.h"
#include "sdk/util/LogClassPrinter.h"
#include "sdk/util/ObjectUtil.h"
#include "services/backend/Backend.h"

namespace Orvanta::Core {
namespace {

using namespace Services;

constexpr std::string_view Unattributed = "Unattributed";

LogClassPrinter s_Log("AttributionVersionHelper", "#aa77dd");

/// The text of the first key that is present and not null.
std::optional<std::string> FirstOf(const Json& data, std::string_view key, std::string_view otherKey)
{
    // The order of the keys is their priority. A key that holds an empty text still wins over the
    // other one, since only null is passed over.
    for (const std::string_view name : {key, otherKey})
        if (!data[name].IsNull())
            return JsonViews::Text(data[name]);
    return std::nullopt;
}

} // namespace

REGISTER(AttributionVersionHelper);

// Prefers a component that is already in the scene and creates one only if none is found. The
// created one is not stored here; OnCreate sets _instance.
Ref<AttributionVersionHelper> AttributionVersionHelper::Instance()
{
    if (!_instance)
        if (const Ref<Self> found = FindComponent<Self>())
            _instance = found;
    return _instance ? _instance : ObjectUtil::CreatePersistent<Self>();
}

void AttributionVersionHelper::OnCreate()
{
    // A second component removes its whole scene object, so the first one and its listeners stay
    // in charge.
    if (_instance && _instance != this)
        return Destroy(GetSceneObject());
    _instance = this;
    GetSceneObject()->KeepAcrossScenes();
}

void AttributionVersionHelper::_InitAttribution()
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("_InitAttribution");
    log.Begin();
    // Leaving here keeps IsInitialized false, so later calls of SetCustomerUserId are skipped and
    // logged.
    if (BuildSetting::ATTRIBUTION_DEV_KEY().empty() || BuildSetting::ATTRIBUTION_APP_ID().empty())
        return log.Stop("Key is null or empty");

    // The callbacks are handed over before Start, so they are in place when the service begins to
    // answer.
    Attribution::Init(BuildSetting::ATTRIBUTION_DEV_KEY(), BuildSetting::ATTRIBUTION_APP_ID(),
                      {.RequestResponse = {this, &Self::OnRequestResponse},
                       .ConversionData = {this, &Self::OnConversionDataSuccess},
                       .ConversionFailed = {this, &Self::OnConversionDataFail}});
    Attribution::SetIsDebug(BuildSetting::IS_DEV);
    // The purchase connector belongs to the platform's store, which this system does not have; purchases report
    // their revenue through the analytics manager instead.
    Attribution::EnableConsentDataCollection(true);
    GetGAID({Owner::Process(), DeviceInfoManager::SetGoogleAdId});
    Attribution::Start();
    IsInitialized = true;
    log.End();
}

void AttributionVersionHelper::SetCustomerUserId(const std::string& id)
{
    if (!IsInitialized || id.empty())
        return s_Log.Log("SetCustomerUserId",
                         fmt::format("SKIP | initialized: {}, cuid empty: {}", IsInitialized, id.empty()));
    Attribution::SetCustomerUserId(id);
    s_Log.Log("SetCustomerUserId", id);
}

void AttributionVersionHelper::GetGAID(Callback<const std::string&> callback)
{
    Attribution::GetAdvertisingId({Owner::Process(), [callback](const std::string& id) {
                                       // The callback is not called without an id, so a caller
                                       // must not wait for it to learn of a failure.
                                       if (id.empty())
                                           return Log::Warning("Failed to get GAID: the platform gave no id");
                                       Log::Info("GAID: {} (limited: {})", id, false);
                                       callback(id);
                                   }});
}

void AttributionVersionHelper::OnRequestResponse(const std::string& deviceId)
{
    s_Log.Log("onRequestResponse", fmt::format("deviceId: {}", deviceId));
    DeviceInfoManager::SetAttributionId(deviceId);
}

void AttributionVersionHelper::OnConversionDataSuccess(const std::string& conversionData)
{
    s_Log.Log("onConversionDataSuccess", conversionData);
    std::string error;
    const std::optional<Json> data = Json::Parse(conversionData, &error);
    // Text that does not parse leaves the attribution open, so a later reply can still be applied.
    if (!data)
        return s_Log.Error("onConversionDataSuccess", error);
    // Valid JSON that is no object, such as a list, is passed on as null and is recorded as
    // unattributed, which also closes the matter for this component.
    ApplyAttribution(data->IsObject() ? &*data : nullptr);
}

void AttributionVersionHelper::OnConversionDataFail(const std::string& error)
{
    s_Log.Log("onConversionDataFail", error);
}

void AttributionVersionHelper::ApplyAttribution(const Json* data)
{
    // The first applied result wins; later replies neither overwrite it nor raise the event again.
    if (IsChangedAttribution)
        return;
    std::string channel(Unattributed), campaign;
    if (data) {
        channel = FirstOf(*data, "af_network", "media_source").value_or(channel);
        campaign = FirstOf(*data, "af_campaign", "campaign").value_or("");
    }
    // A channel counts only together with a campaign. With media_source "x" and campaign "spring"
    // both are kept; with media_source "x" alone the channel becomes "Unattributed" and the
    // campaign stays empty.
    if (campaign.empty())
        channel = Unattributed;
    DeviceInstallationInfo::SetUserAcquisitionChannel(channel, campaign);
    IsChangedAttribution = true;
    s_Log.Log("ApplyAttribution", fmt::format("channel: {},  campaign: {}", channel, campaign));
    // Raised last, so that listeners find the channel stored and IsChangedAttribution already
    // true.
    _onChangedAttribution.Raise();
}

} // namespace Orvanta::Core
