// The application's life: bringing the publisher's services up in order, pausing, and quitting.

#include "analytics/sdk/AbConfigHelper.h"
#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/DeviceInfo.h"
#include "analytics/sdk/SessionTimeTracker.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Background.h"
#include "engine/platform/Window.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/ads/ConsentHelper.h"
#include "sdk/ads/OfferwallManager.h"
#include "sdk/core/App.h"
#include "sdk/core/AttributionVersionHelper.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/GSManager.h"
#include "sdk/core/HookManager.h"
#include "sdk/core/MobileNotificationRegister.h"
#include "sdk/core/PerfTraceBridge.h"
#include "sdk/core/PerformanceManager.h"
#include "sdk/core/TestLabManager.h"
#include "sdk/core/User.h"
#include "sdk/iap/PaymentManager.h"
#include "sdk/statics/DataBase.h"
#include "sdk/statics/Helper.h"
#include "services/backend/Backend.h"

namespace Orvanta::Core {
namespace {

using namespace Services;

// Each budget is one allowance for a whole step and is shared by that step's successive waits; it
// does not start afresh with each wait.
constexpr float AbConfigBudget = 5;
constexpr float BackendBudget = 17;
constexpr double ShortPauseSeconds = 5;
constexpr double PauseAdSeconds = 90;

void Note(std::string_view message) { Log::Info("[Orvanta.App.Start] {}", message); }

template<class Step>
void Proc(std::string_view name, Step step)
{
    Note(fmt::format("Proc {}. Begin", name));
    step();
    Note(fmt::format("Proc {}. End", name));
}

/// Waits a frame at a time while `waiting` holds, taking each frame's time from the budget; false once the budget
/// fell below 0 with the answer still missing.
Task<bool> WithinBudget(float& budget, std::function<bool()> waiting)
{
    co_await Until([&] {
        // The answer is tested before the frame is charged, so the frame that finds it costs
        // nothing. `budget` is the caller's variable: if 5 go in and the first wait uses 3, the
        // next wait starts with 2.
        if (!waiting())
            return true;
        budget -= Time::Delta();
        return budget < 0;
    });
    // Asks once more instead of looking at the budget, so an answer that is there by now counts as
    // success even if the budget is spent.
    co_return !waiting();
}

/// Development builds show what the device record holds once it is complete.
void OnDeviceInfoInitialized()
{
    if constexpr (BuildSetting::IS_DEV)
        Log::Info(
            "[Orvanta.App.Start] DeviceInfo. country: {}, deviceId: {}, os: {}, googleAdId: {}, attributionId: {}",
            DeviceInfoManager::CountryCode(), DeviceInfoManager::DeviceId(), DeviceInfoManager::OperatingSystem(),
            DeviceInfoManager::GoogleAdId(), DeviceInfoManager::AttributionId());
}

void InitSessionManager()
{
    SessionTimeTracker::Initialize();
    if constexpr (BuildSetting::IS_DEV)
        Log::Debug("Session count: {}, today: {}s, total: {}s, user total: {}s", SessionTimeTracker::GetSessionCount(),
                   SessionTimeTracker::GetTodayPlayTimeSeconds(), SessionTimeTracker::GetTotalPlayTimeSeconds(),
                   SessionTimeTracker::GetUserTotalPlayTimeSeconds());
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize({Owner::Process(), OnDeviceInfoInitialized});
}

void InitAttribution() { AttributionVersionHelper::Instance()->InitAttribution(); }

void InitSocial()
{
    // App's static flag makes this a one-time step. It is set when the step has run, not when the
    // service has answered, so later code asks Social::IsInitialized() before using the service.
    if (App::_initSocial)
        return;
    if (Social::IsInitialized())
        Social::ActivateApp();
    else
        Social::Initialize({Owner::Process(), Social::ActivateApp});
    App::_initSocial = true;
}

/// The parser that the build brings, found by its name; none gives empty tables.
std::unique_ptr<Statics::IParser> MakeParser()
{
    // Looks the type up by name at run time, so this code needs no link to the parser's class.
    // Only the first match is used, and one that cannot be created gives null.
    const std::vector<const Type*> types = Type::Find("Orvanta.Statics.Parser");
    if (types.empty() || !types.front()->create)
        return nullptr;
    std::unique_ptr<Serializable> made(types.front()->create());
    auto* const parser = dynamic_cast<Statics::IParser*>(made.get());
    if (!parser)
        return nullptr;
    // Ownership moves only after the cast has succeeded; on the null return above, `made` still
    // owns the object and destroys it.
    made.release();
    return std::unique_ptr<Statics::IParser>(parser);
}

Routine Co_InitStatics()
{
    Note("Proc Statics. Begin");
    std::unique_ptr<Statics::IParser> parser = MakeParser();
    // A missing parser ends only this step. Co_Start carries on, with the database not marked as
    // initialized.
    if (!parser)
        co_return Log::Error("[Orvanta.App.Start] Proc Statics. Fail. Orvanta.Statics.Parser is null");
    const auto waiting = std::make_shared<bool>(true);
    // A failed load also ends the wait, but only a successful one marks the database as
    // initialized. The flag is shared because the callback holds its own copy and may outlive this
    // routine.
    const auto onLoaded = [waiting](bool isSucceed) {
        *waiting = false;
        if (isSucceed)
            Statics::DataBase::SetInitialized();
    };
    Statics::Helper::Init(std::move(parser));
    Statics::Helper::Load({Owner::Process(), onLoaded});
    // This wait has no budget: start-up stands still until the load has answered one way or the
    // other.
    co_await While([waiting] { return *waiting; });
    Note("Proc Statics. End");
}

Routine Co_InitAdManager()
{
    Note("Proc AdManager. Begin");
    const auto waiting = std::make_shared<bool>(true);
    AdManager::Init({Owner::Process(), [waiting] { *waiting = false; }});
    // Like the wait for the statics this has no time limit, so the ad manager has to answer before
    // start-up goes on.
    co_await While([waiting] { return *waiting; });
    Note("Proc AdManager. End");
}

Routine Co_InitMobileNotification()
{
    Note("Proc MobileNotification. Begin");
    MobileNotificationRegister::Initilize();
    // Registration needs a finished initialization, which is reported through a static flag and
    // not a callback, so the flag is polled.
    co_await While([] { return !MobileNotificationRegister::isInitialized; });
    MobileNotificationRegister::RegistMobileNotification();
    Note("Proc MobileNotification. End");
}

void SetAdvertiserTrackingEnabled()
{
    Note("Proc AdvertiserTracking.");
    // The answer to the Initialize call in InitSocial may still be outstanding here; in that case
    // the setting is skipped and not tried again.
    if (Social::IsInitialized())
        Social::SetAdvertiserTrackingEnabled(true);
}

// Waits twice on one budget, first for the helper to be ready and then for its answer. Running out
// in either wait lets start-up continue.
Routine Co_UpdateRemoteConfigWithAbConfig()
{
    float budget = AbConfigBudget;
    PerfTraceBridge::StartTrace("OV_RemoteConfig_b");
    Note("Proc AbConfig. Begin");
    AbConfigHelper::Init();
    if (!co_await WithinBudget(budget, [] { return !AbConfigHelper::IsInited(); })) {
        Note("Proc AbConfig. STOP. Timeout");
        // Each way out stops the trace that was started above; a new early return has to do the
        // same.
        co_return PerfTraceBridge::StopTrace("OV_RemoteConfig_b");
    }
    // Set before the call, so that an answer given at once is not lost; shared, since a late one still counts.
    const auto waiting = std::make_shared<bool>(true);
    // Giving up the wait does not cancel this callback. An answer after the timeout still raises
    // OnChangedRemoteConfig, so subscribers must expect it at a later point of start-up or after
    // it.
    const auto onAnswer = [waiting](bool changed) {
        *waiting = false;
        Note(Engine::Format::Composite("Proc AbConfig. isChanged: {0}", changed));
        if (changed)
            App::OnChangedRemoteConfig.Raise();
    };
    AbConfigHelper::UpdateRemoveConfig({Owner::Process(), onAnswer});
    if (!co_await WithinBudget(budget, [waiting] { return *waiting; }))
        Note("Proc AbConfig. Stop. Timeout");
    Note("Proc AbConfig. End");
    PerfTraceBridge::StopTrace("OV_RemoteConfig_b");
}

void StoreAnalyticsInstanceId(const std::string& id)
{
    // Without an id neither the installation record nor the attribution helper is touched, so an
    // id stored earlier is kept.
    if (id.empty())
        return Log::Error("[Orvanta.App.Start] Proc Backend. GetAnalyticsInstanceId failed: no id was given");
    Note("Analytics instance id: " + id);
    DeviceInstallationInfo::SetAnalyticsInstanceId(id);
    AttributionVersionHelper::Instance()->SetCustomerUserId(id);
}

/// Anything but a store build was never meant to leave the house.
void GuardReleaseVersion()
{
    // Version "1.4.0" passes, while "1.4.2" outside a development build sends the event and asks
    // the application to quit. The event goes first, since nothing may be sent once quitting has
    // begun.
    if (BuildSetting::IS_DEV || App::IsReleaseVersion(Application::Version()))
        return;
    AnalyticsStringParamList parameters;
    parameters.Add("version", Application::Version());
    AnalyticsManager::Instance().VerboseEvent().Send("invalid_ver", &parameters);
    Application::RequestQuit();
}

/// Only development builds talk to the team chat, and this game has none.
namespace TeamChatLogger {
[[maybe_unused]] void Send(std::string_view) {}
} // namespace TeamChatLogger

// The engine's log has no stack traces to append.
void ForwardError(LogLevel level, std::string_view message)
{
    // Lower levels are dropped here, so only errors reach the crash log.
    if (level != LogLevel::Error)
        return;
    if constexpr (BuildSetting::IS_DEV)
        TeamChatLogger::Send(message);
    // The message is only a view into the caller's text, so the lambda takes its own copy in case
    // it runs later on the main thread.
    const auto record = [text = std::string(message)] { CrashLog.Record(Json::Object({{"message", text}})); };
    // Errors can be logged from any thread. On the main thread the record is made at once, and
    // elsewhere it is posted there.
    if (MainThread::IsCurrent())
        record();
    else
        MainThread::Post(Owner::Process(), record);
}

} // namespace

void App::AppendCampaignInfoToUserProperty()
{
    const std::string& campaign = DeviceInstallationInfo::UserAcquisitionCampaign();
    // Searching from the end picks the last pair of parentheses. In "Summer_US (48213)" they stand
    // at 10 and 16, so the text from 11 with length 5 gives "48213".
    const size_t begin = campaign.rfind('('), end = campaign.rfind(')');
    if (campaign.empty())
        return Log::Info("[Orvanta.App.AppendCampaign] STOP | name is null or empty");
    // Also stops when the last opening parenthesis comes after the last closing one, as in "(7) x
    // (", where the length below would otherwise wrap around.
    if (begin == campaign.npos || end == campaign.npos || end < begin)
        return Log::Info("[Orvanta.App.AppendCampaign] STOP | not found id.");
    const std::string id = campaign.substr(begin + 1, end - begin - 1);
    if (id.empty())
        return Log::Info("[Orvanta.App.AppendCampaign] id is null or empty. begin: {},  end: {}", begin, end);
    AnalyticsSuite::SetUserProperty("campaign_id", id);
    Log::Info("[Orvanta.App.AppendCampaign] id: {}", id);
}

void App::OnAttributionChanged()
{
    AppendCampaignInfoToUserProperty();
    // Passes the same owner and function that InitBackend registered, so that the subscription can
    // be matched and the campaign is not sent again at the next change.
    AttributionVersionHelper::Instance()->UnregisterOnChangedAttribution({Owner::Process(), OnAttributionChanged});
}

bool App::IsReleaseVersion(std::string_view version)
{
    const std::vector<std::string> parts = Strings::Split(version, '.');
    // The last part is compared as text: "2.10.0" passes, while "2.10", "2.10.1" and "2.10.00" do
    // not.
    return parts.size() == 3 && parts[2] == "0";
}

void App::OnCreate()
{
    // Worked out before `singleton` is assigned further down. A duplicate still runs the rest of
    // this method, so steps that must happen only for the kept instance have to test this.
    const bool duplicate = singleton && singleton != this;
    TestLabManager::Instance()->Initialize();
    Log::Info("[Orvanta.App] CALL | RunConsentProc");
    // Set before the call, so that an answer given at once is not overwritten. Co_Start holds the
    // other services back until it is cleared.
    IsWaitingConsentProc = true;
    // Owned by the process: a duplicate destroyed below must still end the wait.
    ConsentHelper::RunConsentProc({Owner::Process(), [] { IsWaitingConsentProc = false; }});
    // Reading the record again under a duplicate would drop the kept instance's unsaved changes.
    if (!duplicate)
        User::Init(true);
    if (!BuildSetting::IS_DEV && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE())
        Log::SetFilter(LogLevel::Error);
    _isInitialized = false;
    Time::SetTargetFrameRate(60);
    Window::SetVerticalSync(false);
    if (duplicate)
        Destroy(GetSceneObject());
    else
        singleton = this;
    HookManager::Init();
    // Each instance, a duplicate included, keeps the id of its own listener, and OnDestroy removes
    // exactly that one.
    _errorListener = Log::AddListener(ForwardError);
}

void App::Start() { StartBound(Co_Start()); }

// Brings the services up one after another, and the order matters: consent comes before the steps
// that follow it, and the static tables come before InitBackend, which uses them as remote
// defaults. The frames awaited between steps spread the work out.
Routine App::Co_Start()
{
    // One a frame, so that the splash keeps moving.
    static constexpr void (*EarlySteps[])() = {
        [] { Proc("SessionManager", InitSessionManager); },
        [] { Proc("Attribution", InitAttribution); },
        [] { Note("Proc SecondAttribution. Not USE"); },
        [] { Proc("Social", InitSocial); },
        [] { Proc("PaymentManager", PaymentManager::Initialize); },
    };

    Note("Begin");
    RegistDontDestroy();
    co_await NextFrame();
    // There is no time limit here. Start-up goes no further until the consent flow has called
    // back.
    co_await While([] { return IsWaitingConsentProc; });
    for (const auto step : EarlySteps) {
        Loop::Guarded(this, step);
        co_await NextFrame();
    }
    co_await Co_InitStatics();
    Note("Proc AnalyticsV3 Config. Not USE");
    Note("Proc AudioManager. Use CustomSoundManager");
    co_await NextFrame();
    Note("Proc UpdateRemoteConfigWithSecondAnalytics. Not USE");
    co_await NextFrame();
    Proc("Analytics v3", [] { AnalyticsManager::Instance().Init(); });
    co_await NextFrame();
    co_await Co_InitAdManager();
    // The developer tools start in the first of the five idle frames.
    OnIdleStep.Raise();
    co_await Frames(5);
    SetAdvertiserTrackingEnabled();
    co_await NextFrame();
    // Limited by its own budget, so a silent A/B service delays start-up but cannot stop it. The
    // wait for the account status further down has no such limit.
    co_await Co_UpdateRemoteConfigWithAbConfig();
    co_await Co_InitMobileNotification();
    Proc("AppOpenAd", [] { AppOpenAdManager::Instance().LoadAd(); });
    co_await NextFrame();
    // The flag is static and may already be set, in which case the whole backend step, remote
    // values included, is passed over.
    if (!IsInitedBackend)
        co_await InitBackend();
    OfferwallManager::Instance()->Initialize();
    _isWaitingAccount = true;
    co_await NextFrame();

    _isWaitingAccount = true;
    // A failed request counts as not banned, since both flags need `success`. The wait ends either
    // way.
    const auto onAccountStatus = [this](bool success, bool banned, bool multiBanned) {
        _isWaitingAccount = false;
        IsBannedUser = success && banned;
        IsMultiBannedUser = success && multiBanned;
    };
    GSManager::Instance().Init({this, onAccountStatus});
    // The callback may already have run inside Init; then the App counts as initialized a frame
    // earlier than through the wait below.
    if (!_isWaitingAccount)
        _isInitialized = true;
    co_await NextFrame();
    co_await While([this] { return _isWaitingAccount; });
    _isInitialized = true;

    Note("Proc. Foot tail");
    GuardReleaseVersion();
    Note("End");
    PerformanceManager::Instance().StartMeasurement();
}

// Three requests in a row draw on one budget of 17: if the dependency check takes 6 and the
// instance id 1, remote values have 10 left. Running out in the first two ends the routine, while
// running out in the third only goes on without fresh values.
Routine App::InitBackend()
{
    float budget = BackendBudget;
    // Set before each call, so that an answer given at once is not lost; shared, since it may come after the wait
    // was given up, and from another thread.
    const auto waiting = std::make_shared<std::atomic<bool>>(false);
    // Holds `budget` by reference, which is what makes the waits share it. The atomic flag is
    // reused, so it has to be set again before the next request starts.
    const auto answered = [&] { return WithinBudget(budget, [waiting] { return waiting->load(); }); };

    Note("Proc Backend. Begin");
    Note("Proc Backend. CheckDependencies");
    *waiting = true;
    // Owned by the process, so an answer after the timeout can still set IsInitedBackend, although
    // this routine has ended by then and its later steps do not run.
    const auto onChecked = [waiting](bool available) {
        if (available)
            IsInitedBackend = true;
        else
            Log::Error("[Orvanta.App.Start] Proc Backend. Could not resolve all dependencies: {}", "Unavailable");
        *waiting = false;
    };
    AnalyticsSuite::CheckDependencies({Owner::Process(), onChecked});
    if (!co_await answered())
        co_return Note("Proc Backend. STOP1 | Timeout");

    *waiting = true;
    // Requested even if the dependencies were unavailable. The id is stored before the flag is
    // cleared, so whoever sees the wait end finds it in place.
    const auto onInstanceId = [waiting](const std::string& id) {
        StoreAnalyticsInstanceId(id);
        *waiting = false;
    };
    AnalyticsSuite::GetInstanceId({Owner::Process(), onInstanceId});
    if (!co_await answered())
        co_return Note("Proc Backend. STOP3 | Timeout");

    if (IsInitedBackend) {
        Note("Proc Backend. remoteconfig Begin");
        // This pause is not charged to the budget, since only WithinBudget takes time from it.
        co_await Seconds(0.1f);
        *waiting = true;
        InitRemoteConfig({Owner::Process(), [waiting] { *waiting = false; }});
        if (!co_await answered()) {
            Note("remoteconfig Timeout. Continue without Remote Config.");
            // Closes the status, so code watching IsDoneRemoteConfig does not wait forever. The
            // fetch itself is not cancelled, and a late result is still merged.
            MarkRemoteConfigDone("timeout");
        }
        Note("Proc Backend. remoteconfig End");
    }
    if (IsInitedBackend) {
        Note("Proc Backend. SetUserProperty");
        AnalyticsSuite::SetUserProperty("version", Application::Version());
        const Ref<AttributionVersionHelper> attribution = AttributionVersionHelper::Instance();
        // If the attribution has already changed, the campaign is sent now; otherwise
        // OnAttributionChanged sends it at the first change and then unsubscribes.
        if (attribution->IsChangedAttribution)
            AppendCampaignInfoToUserProperty();
        else
            attribution->RegisterOnChangedAttribution({Owner::Process(), OnAttributionChanged});
    }
    Note("Proc Backend. END");
    co_await NextFrame();
}

void App::OnApplicationPaused(bool paused)
{
    // A duplicate waiting for its destruction would pause and resume the session a second time.
    if (singleton != this)
        return;
    Log::Info("[Orvanta.App.OnApplicationPaused] Begin. paused: {}", paused);
    if (paused) {
        SessionTimeTracker::Pause();
        PerformanceManager::Instance().Pause();
        _pausedTime = Clock::Now();
    } else {
        SessionTimeTracker::Resume();
        PerformanceManager::Instance().Resume();
        // A resume without a pause before it counts as no time away.
        const double away = _pausedTime ? (Clock::Now() - *std::exchange(_pausedTime, std::nullopt)).TotalSeconds() : 0;
        // Away for 4 seconds, nothing happens; for 60, the social service is activated again; for
        // 100, an interstitial is also requested if pause ads are enabled. Returns during start-up
        // are left out, as the services may not be ready.
        if (away > ShortPauseSeconds && _isInitialized) {
            if (Social::IsInitialized())
                Social::ActivateApp();
            if (AdManager::EnablePauseAd && away > PauseAdSeconds)
                AdManager::ShowInterstitialByCondition(Action{}, "paused", true);
        }
    }
    Log::Info("[Orvanta.App.OnApplicationPaused] End. paused: {}", paused);
}

void App::OnQuit() { SessionTimeTracker::Quit(); }

void App::OnDestroy()
{
    // Clearing the id while removing the listener keeps the same id from being removed twice.
    if (_errorListener)
        Log::RemoveListener(*std::exchange(_errorListener, std::nullopt));
    // A destroyed duplicate must not end the measurement of the kept instance.
    if (singleton == this)
        PerformanceManager::Instance().Cleanup();
}

} // namespace Orvanta::Core
