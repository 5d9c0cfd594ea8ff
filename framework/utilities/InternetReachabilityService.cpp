#include "framework/utilities/InternetReachabilityService.h"

#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"

namespace Kestra::Utilities {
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
    // Without an instance there is nothing to run the check on.
    if (!_IsChecking && Instance)
        Instance->StartRoutine(Instance->Check());
}

Routine InternetReachabilityService::Check()
{
    _IsChecking = true;
    // Cleared last, after the request is released, and also when the routine ends with its component: a flag left set
    // would refuse every later check.
    struct ClearChecking {
        ~ClearChecking() { _IsChecking = false; }
    } clearChecking;
    WebRequest request = WebRequest::Get(Settings::GetString("network.host", Web::LocalOrigin) + PingPath);
    request.timeout = PingTimeout;
    const WebResponse response = co_await request.Fetch();
    if (!response.Succeeded())
        Log::Info("NetworkError: {}", response.error);
    _IsReachable = response.Succeeded();
}

} // namespace Kestra::Utilities
