#include "sdk/core/GSManager.h"

#include "engine/content/Register.h"
#include "engine/core/Encoding.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/User.h"
#include "sdk/util/JsonViews.h"
#include "sdk/util/LogClassPrinter.h"
#include "sdk/util/SettingAssetHelper.h"
#include "services/backend/Backend.h"

namespace Orvanta {
namespace {

constexpr float TimeOutSeconds = 10;

LogClassPrinter s_SettingsLog("GSSettings", "#ff8855");
LogClassPrinter s_Log("GSManager", "#5588ff");

std::string Decoded(const std::string& text) { return Encoding::FromBase64(text).value_or(""); }

std::string AccountAddress()
{
    const GSSettings& settings = *GSSettings::Instance();
    if (settings.GSU().empty())
        return {};
    using Encoding::EscapeUrl;
    return fmt::format("{}{}v{}?user_id={}&app_version={}&device_id={}&device_model={}&device_os=Linux"
                       "&ad_id=00000000-0000-0000-0000-000000000000",
                       settings.GSU(), settings.AI(), settings.Version(), EscapeUrl(User::BACKEND_UID()),
                       EscapeUrl(Application::Version()), EscapeUrl(Device::UniqueId()), EscapeUrl(Device::Model()));
}

/// Nothing unless the reply is a JSON object; the code inside it does not matter.
Task<std::optional<GSResult>> Co_CallA(std::string address)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Co_CallA");
    log.Begin();
    WebRequest request = WebRequest::Get(address);
    request.timeout = TimeOutSeconds;
    const WebResponse response = co_await request.Fetch();
    if (!response.Succeeded()) {
        log.Stop(fmt::format("request.result is not success: {}, error: {}", response.status, response.error));
        co_return std::nullopt;
    }
    const std::optional<Json> json = Json::Parse(response.body);
    if (!json || !json->IsObject()) {
        log.Stop("Failed to parse json. result-text: " + response.body);
        co_return std::nullopt;
    }
    const GSResult result = GSResult::FromJson(*json);
    log.End("result: " + result.ToString());
    co_return result;
}

Routine LookUp(Callback<bool, bool, bool> callback)
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Init");
    log.Begin();
    const std::string address = AccountAddress();
    std::optional<GSResult> result;
    if (!address.empty())
        result = co_await Co_CallA(address);
    if (!result || !result->Data.IsObject()) {
        log.Stop(address.empty() ? "u is null or empty" : result ? "result.Data is null" : "Failed to call API");
        co_return callback(false, false, false);
    }

    const auto flag = [&](const std::string& key) { return !key.empty() && JsonViews::Bool(result->Data.Get(key)); };
    const bool banned = flag(GSSettings::Instance()->ISBKey()), multiBanned = flag(GSSettings::Instance()->ISMBKey());
    log.End(fmt::format("isB: {}, isMB: {}", banned, multiBanned));
    callback(true, banned, multiBanned);
}

} // namespace

REGISTER(GSSettings, _gsDU, _gsQU, _gsLU, _ai, _isBKey, _isMBKey, _gsVersion);

Ref<GSSettings> GSSettings::Instance()
{
    static Ref<GSSettings> _instance = Assets::TryLoad<Self>(SettingAssetHelper::GetDefaultResourcePath<Self>());
    if (!_instance) {
        s_SettingsLog.Warning("Instance", "Not found resource. Create new instance.");
        _instance = Assets::Create<Self>();
    }
    return _instance;
}

std::string GSSettings::GSU() const
{
    const bool forQa = BuildSetting::IS_DeployAll && !_gsQU.empty();
    const std::string authored = Decoded(!BuildSetting::IS_DEV ? _gsLU : forQa ? _gsQU : _gsDU);
    const std::string address = Strings::Replace(authored, Web::LocalOrigin, Services::ServerAddress());
    return address.empty() || address.ends_with('/') ? address : address + "/";
}

std::string GSSettings::AI() const { return Decoded(_ai); }
std::string GSSettings::ISBKey() const { return Decoded(_isBKey); }
std::string GSSettings::ISMBKey() const { return Decoded(_isMBKey); }

GSResult GSResult::FromJson(const Json& json)
{
    const auto code = static_cast<EGSResultCode>(JsonViews::Int(json["code"]));
    return {Contains(EnumValues<EGSResultCode>(), code) ? code : EGSResultCode::UnknowError, json["message"].AsString(),
            json["error_msg"].AsString(), json["detail"].AsString(), json["data"]};
}

std::string GSResult::ToString() const
{
    return fmt::format("IsSuccess: {}, Code: {}, Message: {}, ErrorMessage: {}, Detail: {}", IsSuccess(),
                       EnumName(Code), Message, ErrorMessage, Detail);
}

void GSManager::Init(Callback<bool, bool, bool> callback) { Routines::Start(Owner::Process(), LookUp(callback)); }

} // namespace Orvanta
