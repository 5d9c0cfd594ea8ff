#include "sdk/ads/ConsentHelper.h"

#include "engine/core/Strings.h"
#include "sdk/core/FileSaveUtil.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/ads/AdServices.h"

namespace Orvanta::ConsentHelper {
namespace {

using namespace Services;

constexpr float TimeOutSeconds = 10;
constexpr std::string_view FirstRunMarker = "oa_umph";

LogClassPrinter s_Log("ConsentHelper", "#9932cc");
bool s_IsInited = false;
bool s_IsFirst = false;

struct Answer {
    bool arrived = false;
    std::optional<AdError> error;
};

/// An answer that comes after the time-out finds its owner gone.
Task<Answer> AskInTime(void (*ask)(Consent::Outcome))
{
    const Lifetime waiting;
    Answer answer;
    ask({&waiting, [&](const std::optional<AdError>& error) { answer = {true, error}; }});
    const float deadline = Time::Now() + TimeOutSeconds;
    co_await Until([&] { return answer.arrived || Time::Now() >= deadline; });
    co_return answer;
}

Task<bool> Init()
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("Init");
    if (s_IsInited) {
        log.Stop("Already inited");
        co_return true;
    }
    s_IsFirst = !FileSaveUtil::Exists(FirstRunMarker, true);
    log.Log(fmt::format("isfirst: {}", s_IsFirst));

    const Answer answer = co_await AskInTime(Consent::UpdateInformation);
    if (!answer.arrived)
        log.Error("The consent update timed out after 10 seconds.");
    else if (answer.error &&
             !Strings::Contains(answer.error->Message, "Failed to read publisher's account configuration"))
        log.Warning(answer.error->Message);
    co_return s_IsInited = answer.arrived && !answer.error;
}

Routine LoadAndShowConsentFormIfRequired()
{
    const FuncLogPrinter& log = s_Log.GetFuncPrinter("LoadAndShowConsentFormIfRequired");
    if (CanRequestAds())
        co_return log.Stop("true == canRequestAds");

    const Answer answer = co_await AskInTime(Consent::LoadForm);
    if (!answer.arrived)
        co_return log.Error("Loading the consent form timed out after 10 seconds.");
    if (answer.error)
        co_return log.Warning("Failed to load or show consent form: " + answer.error->Message);

    const Lifetime waiting;
    bool dismissed = false;
    Consent::ShowForm({&waiting, [&] { dismissed = true; }});
    co_await Until([&] { return dismissed; });
    log.End("status: " + EnumName(Consent::CurrentStatus()));
}

Routine Run(Action done)
{
    if (co_await Init())
        co_await LoadAndShowConsentFormIfRequired();
    if (std::exchange(s_IsFirst, false))
        FileSaveUtil::Save(FirstRunMarker, "notfirst", true, false);
    done();
}

} // namespace

void RunConsentProc(Action done) { Routines::Start(Owner::Process(), Run(done)); }

bool IsInited() { return s_IsInited; }

bool CanRequestAds()
{
    if (!s_IsInited) {
        s_Log.Error("CanRequestAds", "The consent flow must be initialised first.");
        return false;
    }
    return Consent::CurrentStatus() == Consent::Status::NotRequired ||
           Consent::CurrentStatus() == Consent::Status::Obtained;
}

} // namespace Orvanta::ConsentHelper
