#include "sdk/core/AttributionVersionHelper.h"

#include "analytics/sdk/DeviceInfo.h"
#include "engine/content/Register.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/util/JsonViews.h"
#include "sdk/util/LogClassPrinter.h"
#include "sdk/util/ObjectUtil.h"
#include "services/backend/Backend.h"

namespace Orvanta {
namespace {

using namespace Services;

constexpr std::string_view Unattributed = "Unattributed";

LogClassPrinter s_Log("AttributionVersionHelper");

std::string FirstOf(const Json& data, std::string_view key, std::string_view otherKey, std::string_view fallback)
{
    for (const std::string_view name : {key, otherKey})
        if (!data[name].IsNull())
            return JsonViews::Text(data[name]);
    return std::string(fallback);
}

void StoreAdvertisingId(const std::string& id)
{
    if (id.empty())
        return Log::Warning("Failed to get GAID: the platform has none.");
    Log::Info("GAID: {} (limited: {})", id, false);
    DeviceInfoManager::SetGoogleAdId(id);
}

} // namespace

REGISTER(AttributionVersionHelper);

Ref<AttributionVersionHelper> AttributionVersionHelper::Instance()
{
    return _instance ? _instance : ObjectUtil::CreatePersistent<Self>();
}

void AttributionVersionHelper::OnCreate()
{
    if (_instance)
        return Destroy(GetSceneObject());
    _instance = this;
    GetSceneObject()->KeepAcrossScenes();
}

void AttributionVersionHelper::InitAttribution()
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("InitAttribution");
    log.Begin();
    if (BuildSetting::ATTRIBUTION_DEV_KEY().empty() || BuildSetting::ATTRIBUTION_APP_ID().empty())
        return log.Stop("Key is null or empty");

    Attribution::GetAdvertisingId({this, StoreAdvertisingId});
    Attribution::Start(
        BuildSetting::ATTRIBUTION_APP_ID(),
        {.RequestResponse = {this, DeviceInfoManager::SetAttributionId},
         .ConversionData = {this, &Self::ApplyConversionData},
         .ConversionFailed = {this, [](const std::string& error) { s_Log.Log("onConversionDataFail", error); }}});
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

void AttributionVersionHelper::ApplyConversionData(const std::string& conversionData)
{
    if (std::exchange(IsChangedAttribution, true))
        return;
    const Json data = Json::Parse(conversionData).value_or(Json());
    const std::string campaign = FirstOf(data, "af_campaign", "campaign", "");
    const std::string channel =
        campaign.empty() ? std::string(Unattributed) : FirstOf(data, "af_network", "media_source", Unattributed);
    DeviceInstallationInfo::SetUserAcquisitionChannel(channel, campaign);
    s_Log.Log("ApplyAttribution", fmt::format("channel: {},  campaign: {}", channel, campaign));
    OnChangedAttribution.Raise();
}

} // namespace Orvanta
