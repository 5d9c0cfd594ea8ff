#include "framework/utilities/InternetReachabilityService.h"

#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"

namespace Kestra {
namespace {

constexpr const char* PingPath = "/runtime";
constexpr float PingTimeout = 3;

WebResponse AnswerPing(const WebRequest&)
{
    WebResponse response;
    response.status = 200;
    return response;
}

} // namespace

REGISTER(InternetReachabilityService);
SERVER_ROUTE(PingPath, AnswerPing);

void InternetReachabilityService::CheckConnection()
{
    if (Instance && !IsChecking())
        _Check = Instance->StartRoutine(Instance->Check());
}

Routine InternetReachabilityService::Check()
{
    WebRequest request = WebRequest::Get(Settings::GetString("network.host", Web::LocalOrigin) + PingPath);
    request.timeout = PingTimeout;
    const WebResponse response = co_await request.Fetch();
    if (!response.Succeeded())
        Log::Info("NetworkError: {}", response.error);
    _IsReachable = response.Succeeded();
}

} // namespace Kestra
