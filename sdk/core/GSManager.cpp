/*
 * Builds the ban-check address from base64 settings, sends a GET request and turns the JSON reply
 * into three booleans for the caller. Init takes the address from GetFullU, Co_CallA fetches and
 * parses it, and OnCallA looks up the two flags in the reply's data under key names that are
 * themselves settings. A failure on the way ends in the callback with all three values false. The
 * settings asset and the manager are each created on first use and then kept in a static member.
 */
#include "sdk/core/GSManager.h"

#include "engine/content/Register.h"
#include "engine/core/Encoding.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "sdk/core/App.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/User.h"
#include "sdk/util/JsonViews.h"
#include "sdk/util/LogClassPrinter.h"
#include "sdk/util/SettingAssetHelper.h"
#include "services/backend/Backend.h"

namespace Orvanta::Core::GS {
namespace {

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Text that is not valid base64 becomes an empty string, so a broken setting behaves like one left
// blank.
std::string Decoded(const std::string& text) { return Encoding::FromBase64(text).value_or(""); }

// The request itself sets none; start-up waits for this answer, so it is bounded here.
constexpr float RequestTimeOutSeconds = 10;

std::string_view ResultName(WebResponse::Result result)
{
    switch (result) {
    case WebResponse::Result::Success: return "Success";
    case WebResponse::Result::ConnectionError: return "ConnectionError";
    default: return "ProtocolError";
    }
}

} // namespace

LogClassPrinter GSSettings::_logPrinter("GSSettings", "#ff8855");
LogClassPrinter GSManager::_logPrinter("GSManager", "#5588ff");

REGISTER(GSSettings, _gsDU, _gsQU, _gsLU, _ai, _isBKey, _isMBKey, _gsVersion);

Ref<GSSettings> GSSettings::Instance()
{
    if (_instance)
        return _instance;
    _instance = Assets::TryLoad<Self>(SettingAssetHelper::GetDefaultResourcePath<Self>());
    if (!_instance) {
        _logPrinter.Warning("Instance", "Not found resource. Create new instance.");
        // The empty asset is kept as well, so the load is tried and the warning given once. With
        // no address in it, Init stops before any request.
        _instance = Assets::Create<Self>();
    }
    return _instance;
}

std::string GSSettings::GSU() const
{
    // A development build that deploys to all falls back to _gsDU when _gsQU is blank. Outside
    // development _gsLU is used, whatever the other two hold.
    const bool forQa = BuildSetting::IS_DeployAll && !_gsQU.empty();
    const std::string authored = Decoded(!BuildSetting::IS_DEV ? _gsLU : forQa ? _gsQU : _gsDU);
    // The shipped asset names the stand-in server by its placeholder origin; the server setting says where it runs.
    const std::string address = Strings::Replace(authored, Web::LocalOrigin, Services::ServerAddress());
    // GetFullU appends straight to this text, hence the closing slash. An empty address stays
    // empty, because a lone slash would pass GetFullU's test for a missing server.
    return address.empty() || address.ends_with('/') ? address : address + "/";
}

std::string GSSettings::AI() const { return Decoded(_ai); }
std::string GSSettings::ISBKey() const { return Decoded(_isBKey); }
std::string GSSettings::ISMBKey() const { return Decoded(_isMBKey); }

bool GSSettings::IsQATarget() { return BuildSetting::IS_DEV && BuildSetting::IS_DeployAll; }

// Data keeps its default, so such a result carries no flags to read.
GSResult GSResult::ErrorResult(std::string message, EGSResultCode code)
{
    GSResult result;
    result.Code = code;
    result.ErrorMessage = std::move(message);
    return result;
}

GSResult GSResult::FromJson(const Json& json)
{
    if (!json.IsObject())
        return ErrorResult("", EGSResultCode::UnknowError);
    // A field that is not a string reads as empty instead of failing the whole reply.
    const auto text = [&](std::string_view key) { return json[key].IsString() ? json[key].AsString() : ""; };
    const auto code = static_cast<EGSResultCode>(JsonViews::Int(json["code"]));
    // A code outside the enum becomes UnknowError: 422 is kept, 404 is not. Data is taken over
    // only when it is an object, which is the form OnCallA tests for.
    return {Contains(EnumValues<EGSResultCode>(), code) ? code : EGSResultCode::UnknowError, text("message"),
            text("error_msg"), text("detail"), json["data"].IsObject() ? json["data"] : Json()};
}

std::string GSResult::ToString() const
{
    return fmt::format("IsSuccess: {}, Code: {}, Message: {}, ErrorMessage: {}, Detail: {}", TrueOrFalse(IsSuccess()),
                       EnumName(Code), Message, ErrorMessage, Detail);
}

void GSManager::OnCallA(const Callback<bool, bool, bool>& callback, bool success, const std::optional<GSResult>& result)
{
    // Logs under "Init" because this is the second half of that call.
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Init");
    log.Callback("Co_CallA", fmt::format("success: {}", TrueOrFalse(success)));
    if (!success) {
        log.Stop("Failed to call API");
        return callback(false, false, false);
    }
    if (!result) {
        log.Log("result is null");
        return callback(false, false, false);
    }
    if (!result->Data.IsObject()) {
        log.Log("result.Data is null");
        return callback(false, false, false);
    }
    // A blank key setting or a key absent from the data counts as false, so a player is reported
    // as banned only on an explicit flag.
    const auto flag = [&](const std::string& key) {
        return !key.empty() && result->Data.Contains(key) && JsonViews::Bool(result->Data[key]);
    };
    const bool banned = flag(GSSettings::Instance()->ISBKey()), multiBanned = flag(GSSettings::Instance()->ISMBKey());
    log.Log(fmt::format("isB: {}, isMB: {}", TrueOrFalse(banned), TrueOrFalse(multiBanned)));
    // The first value says that the data could be read. The reply's own code is not consulted
    // here, so a code of 500 with a data object still gives true.
    callback(true, banned, multiBanned);
}

GSManager& GSManager::Instance()
{
    if (!_instance)
        _instance.reset(new GSManager());
    return *_instance;
}

void GSManager::Init(Callback<bool, bool, bool> callback)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Init");
    // A callback carries no method name here; whether one is set is what the log can tell.
    log.Begin(callback ? "callback: set" : "callback: null");
    // This is a copy of the cached address, so the query added below never enters the cache and is
    // built afresh with the current user on each call. The values filled in are escaped, since a
    // space or an ampersand in a device model would break the query.
    std::string address = GetFullU(EAType::I);
    if (address.empty()) {
        log.Stop("u is null or empty");
        // Here the callback runs before Init returns; otherwise the coroutine's result triggers
        // it.
        return callback(false, false, false);
    }
    using Encoding::EscapeUrl;
    // The advertising id is never sent.
    address += fmt::format("?user_id={}&app_version={}&device_id={}&device_model={}&device_os={}"
                           "&ad_id=00000000-0000-0000-0000-000000000000",
                           EscapeUrl(User::BACKEND_UID()), EscapeUrl(Application::Version()),
                           EscapeUrl(Device::UniqueId()), EscapeUrl(Device::Model()), EscapeUrl(Application::Platform));
    log.Call("Co_CallA", "u: " + address);
    // The lambda holds its own copy of the callback, because Init has returned by the time a reply
    // arrives. OnCallA is static, so the manager itself is not captured.
    App::Coroutine(Co_CallA(address, {Owner::Process(), [callback](bool success, std::optional<GSResult> result) {
                                          OnCallA(callback, success, result);
                                      }}));
}

std::string GSManager::GetFullU(EAType type)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("GetFullU");
    // Only a complete address is cached. A failed attempt is worked out again next time, while a
    // later change of settings or server address does not alter a cached one.
    if (const auto cached = _fullUSet.find(type); cached != _fullUSet.end())
        return cached->second;
    const GSSettings& settings = *GSSettings::Instance();
    const std::string base = settings.GSU();
    if (base.empty()) {
        log.Stop("u is null or empty");
        return {};
    }
    if (type != EAType::I) {
        log.Stop("type is not valid");
        return {};
    }
    // Nothing is put between AI() and the "v", so a separator has to be part of that setting: base
    // "x/", "a/" and version 1 give "x/a/v1".
    return _fullUSet[type] = fmt::format("{}{}v{}", base, settings.AI(), settings.Version());
}

// The parameters are taken by value because the coroutine outlives the caller's arguments. Each
// path through it calls the callback once.
Routine GSManager::Co_CallA(std::string address, ResultCallback callback, WebHeaders headers)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Co_CallA");
    log.Begin();
    if (address.empty()) {
        log.Log("u is null or empty");
        co_return callback(false, GSResult::ErrorResult("", EGSResultCode::UnknowError));
    }
    WebRequest request = WebRequest::Get(address);
    for (auto& [name, value] : headers)
        request.headers[name] = value;
    request.timeout = RequestTimeOutSeconds;
    const WebResponse response = co_await request.Fetch();
    if (!response.Succeeded()) {
        log.Log(fmt::format("request.result is not success: {}, error: {}", ResultName(response.GetResult()),
                            response.error));
        co_return callback(false, GSResult::ErrorResult(response.error, EGSResultCode::UnknowError));
    }
    const std::optional<Json> json = Json::Parse(response.body);
    // A bare array or number is valid JSON but is refused here, so FromJson receives an object.
    if (!json || !json->IsObject()) {
        log.Log("Failed to parse json. result-text: " + response.body);
        co_return callback(false, GSResult::ErrorResult("Invalid JSON", EGSResultCode::UnknowError));
    }
    const GSResult result = GSResult::FromJson(*json);
    log.Log("result: " + result.ToString());
    callback(true, result);
}

} // namespace Orvanta::Core::GS
