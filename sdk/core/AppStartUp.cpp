// The application's life: bringing the publisher's services up in order, pausing, and quitting.

#include "analytics/sdk/AbConfigHelper.h"
#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/DeviceInfo.h"
#include "analytics/sdk/SessionTimeTracker.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Background.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/ads/ConsentHelper.h"
#include "sdk/ads/OfferwallManager.h"
#include "sdk/core/App.h"
#include "sdk/core/AttributionVersionHelper.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/GSManager.h"
#include "sdk/core/MobileNotificationRegister.h"
#include "sdk/core/PerfTraceBridge.h"
#include "sdk/core/PerformanceManager.h"
#include "sdk/core/TestLabManager.h"
#include "sdk/core/User.h"
#include "sdk/iap/PaymentManager.h"
#include "sdk/statics/DataBase.h"
#include "sdk/statics/Helper.h"
#include "services/backend/Backend.h"

namespace Orvanta {
namespace {

using namespace Services;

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

/// Waits until the condition holds or the deadline passes, and says which it was.
Task<bool> InTime(float deadline, std::function<bool()> condition)
{
    co_await Until([&] { return condition() || Time::Now() > deadline; });
    co_return condition();
}

void InitSessionManager()
{
    SessionTimeTracker::Initialize();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize();
}

void InitAttribution() { AttributionVersionHelper::Instance()->InitAttribution(); }

void InitSocial()
{
    if (Social::IsInitialized())
        Social::ActivateApp();
    else
        Social::Initialize({Owner::Process(), Social::ActivateApp});
}

void InitStatics()
{
    const auto onLoaded = [](bool isSucceed) {
        if (isSucceed)
            Statics::DataBase::SetInitialized();
    };
    Statics::Helper::Init(std::make_unique<Statics::Parser>());
    Statics::Helper::Load({Owner::Process(), onLoaded});
}

void InitMobileNotification()
{
    MobileNotificationRegister::Initilize();
    MobileNotificationRegister::RegistMobileNotification();
}

void SetAdvertiserTrackingEnabled()
{
    Note("Proc AdvertiserTracking.");
    if (Social::IsInitialized())
        Social::SetAdvertiserTrackingEnabled(true);
}

Routine Co_UpdateRemoteConfigWithAbConfig()
{
    const float deadline = Time::Now() + AbConfigBudget;
    PerfTraceBridge::StartTrace("OV_RemoteConfig_b");
    Note("Proc AbConfig. Begin");
    AbConfigHelper::Init();
    if (co_await InTime(deadline, AbConfigHelper::IsInited)) {
        // Shared, since a late answer still counts.
        const auto answered = std::make_shared<bool>(false);
        const auto onAnswer = [answered](bool changed) {
            *answered = true;
            Note(fmt::format("Proc AbConfig. isChanged: {}", changed));
            if (changed)
                App::OnChangedRemoteConfig.Raise();
        };
        AbConfigHelper::UpdateRemoveConfig({Owner::Process(), onAnswer});
        if (!co_await InTime(deadline, [&] { return *answered; }))
            Note("Proc AbConfig. Stop. Timeout");
        Note("Proc AbConfig. End");
    } else {
        Note("Proc AbConfig. STOP. Timeout");
    }
    PerfTraceBridge::StopTrace("OV_RemoteConfig_b");
}

void AppendCampaignInfoToUserProperty()
{
    const std::string& campaign = DeviceInstallationInfo::UserAcquisitionCampaign();
    const size_t begin = campaign.rfind('('), end = campaign.rfind(')');
    if (campaign.empty())
        return Log::Info("[Orvanta.App.AppendCampaign] STOP | name is null or empty");
    if (begin == campaign.npos || end == campaign.npos || end < begin)
        return Log::Info("[Orvanta.App.AppendCampaign] STOP | not found id.");
    const std::string id = campaign.substr(begin + 1, end - begin - 1);
    if (id.empty())
        return Log::Info("[Orvanta.App.AppendCampaign] id is null or empty. begin: {},  end: {}", begin, end);
    AnalyticsSuite::SetUserProperty("campaign_id", id);
    Log::Info("[Orvanta.App.AppendCampaign] id: {}", id);
}

void StoreAnalyticsInstanceId(const std::string& id)
{
    if (id.empty())
        return Log::Warning("[Orvanta.App.Start] The backend gave no analytics instance id.");
    Note("Analytics instance id: " + id);
    DeviceInstallationInfo::SetAnalyticsInstanceId(id);
    AttributionVersionHelper::Instance()->SetCustomerUserId(id);
}

/// Store builds end in ".0"; anything else was never meant to leave the house.
void GuardReleaseVersion()
{
    const std::vector<std::string> parts = Strings::Split(Application::Version(), '.');
    if (BuildSetting::IS_DEV || (parts.size() == 3 && parts[2] == "0"))
        return;
    AnalyticsParamSet parameters;
    parameters.StringParamList.Add("version", Application::Version());
    AnalyticsManager::Instance().VerboseEvent.Send("invalid_ver", parameters);
    Application::RequestQuit();
}

void ForwardError(LogLevel level, std::string_view message)
{
    if (level != LogLevel::Error)
        return;
    const auto record = [text = std::string(message)] { CrashLog.Record(Json::Object({{"message", text}})); };
    if (MainThread::IsCurrent())
        record();
    else
        MainThread::Post(Owner::Process(), record);
}

} // namespace

void App::OnCreate()
{
    if (singleton)
        return Destroy(GetSceneObject());
    singleton = this;
    User::Init(true);
    if (!BuildSetting::IS_DEV && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE())
        Log::SetFilter(LogLevel::Error);
    Time::SetTargetFrameRate(60);
}

void App::OnEnable()
{
    if (_errorListener)
        return;
    _errorListener = Log::AddListener(ForwardError);
    TestLabManager::Instance()->Initialize();
    Log::Info("[Orvanta.App] CALL | RunConsentProc");
    IsWaitingConsentProc = true;
    ConsentHelper::RunConsentProc({this, [] { IsWaitingConsentProc = false; }});
}

void App::Start() { StartBound(Co_Start()); }

Routine App::Co_Start()
{
    // One a frame, so that the splash keeps moving.
    static constexpr void (*EarlySteps[])() = {
        InitSessionManager,
        InitAttribution,
        [] { Note("Proc SecondAttribution. Not USE"); },
        InitSocial,
        [] { Proc("PaymentManager", PaymentManager::Initialize); },
        [] { Proc("Statics", InitStatics); },
        [] { Note("Proc AnalyticsV3 Config. Not USE"); },
        [] { Note("Proc AudioManager. Use CustomSoundManager"); },
        [] { Proc("Analytics v3", [] { AnalyticsManager::Instance().Init(); }); },
        [] { Proc("AdManager", [] { AdManager::Init(); }); },
        [] { OnIdleStep.Raise(); },
    };

    Note("Begin");
    RegistDontDestroy();
    co_await NextFrame();
    co_await While([] { return IsWaitingConsentProc; });
    for (const auto step : EarlySteps) {
        Loop::Guarded(this, step);
        co_await NextFrame();
    }
    co_await Frames(4);
    SetAdvertiserTrackingEnabled();
    co_await NextFrame();
    co_await Co_UpdateRemoteConfigWithAbConfig();
    Proc("MobileNotification", InitMobileNotification);
    Proc("AppOpenAd", [] { AppOpenAdManager::Instance().LoadAd(); });
    co_await NextFrame();
    if (!IsInitedBackend)
        co_await InitBackend();
    OfferwallManager::Instance()->Initialize();
    co_await NextFrame();

    const auto onAccountStatus = [this](bool success, bool banned, bool multiBanned) {
        IsBannedUser = success && banned;
        IsMultiBannedUser = success && multiBanned;
        _isInitialized = true;
    };
    GSManager::Init({this, onAccountStatus});
    co_await Until([this] { return _isInitialized; });

    Note("Proc. Foot tail");
    GuardReleaseVersion();
    Note("End");
    PerformanceManager::Instance().StartMeasurement();
}

Routine App::InitBackend()
{
    const float deadline = Time::Now() + BackendBudget;
    // Counted and shared, since an answer may come after its wait was given up.
    const auto answers = std::make_shared<int>(0);
    const auto haveAnswers = [&](int count) {
        return InTime(deadline, [answers, count] { return *answers >= count; });
    };

    Note("Proc Backend. Begin");
    const auto onChecked = [answers](bool available) {
        IsInitedBackend = available;
        if (!available)
            Log::Warning("[Orvanta.App.Start] The backend's dependencies are unavailable.");
        ++*answers;
    };
    AnalyticsSuite::CheckDependencies({this, onChecked});
    if (!co_await haveAnswers(1))
        co_return Note("Proc Backend. STOP1 | Timeout");

    const auto onInstanceId = [answers](const std::string& id) {
        StoreAnalyticsInstanceId(id);
        ++*answers;
    };
    AnalyticsSuite::GetInstanceId({this, onInstanceId});
    if (!co_await haveAnswers(2))
        co_return Note("Proc Backend. STOP3 | Timeout");

    if (IsInitedBackend) {
        Note("Proc Backend. remoteconfig Begin");
        co_await Seconds(0.1f);
        InitRemoteConfig({this, [answers] { ++*answers; }});
        if (!co_await haveAnswers(3)) {
            Note("remoteconfig Timeout. Continue without Remote Config.");
            MarkRemoteConfigDone("timeout");
        }
        Note("Proc Backend. SetUserProperty");
        AnalyticsSuite::SetUserProperty("version", Application::Version());
        const Ref<AttributionVersionHelper> attribution = AttributionVersionHelper::Instance();
        if (attribution->IsChangedAttribution)
            AppendCampaignInfoToUserProperty();
        else
            attribution->OnChangedAttribution.Subscribe(this, AppendCampaignInfoToUserProperty);
    }
    Note("Proc Backend. END");
    co_await NextFrame();
}

void App::OnApplicationPaused(bool paused)
{
    if (singleton != this)
        return;
    Log::Info("[Orvanta.App.OnApplicationPaused] paused: {}", paused);
    if (paused) {
        SessionTimeTracker::Pause();
        PerformanceManager::Instance().Pause();
        _pausedTime = Clock::Now();
        return;
    }
    SessionTimeTracker::Resume();
    PerformanceManager::Instance().Resume();

    const double away = _pausedTime ? (Clock::Now() - *std::exchange(_pausedTime, std::nullopt)).TotalSeconds() : 0;
    if (away <= ShortPauseSeconds || !_isInitialized)
        return;
    if (Social::IsInitialized())
        Social::ActivateApp();
    if (AdManager::EnablePauseAd && away > PauseAdSeconds)
        AdManager::ShowInterstitialByCondition({}, "paused", true);
}

void App::OnQuit() { SessionTimeTracker::Quit(); }

void App::OnDestroy()
{
    if (singleton != this)
        return;
    PerformanceManager::Instance().Cleanup();
    if (_errorListener)
        Log::RemoveListener(*_errorListener);
}

} // namespace Orvanta
