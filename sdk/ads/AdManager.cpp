/*
 * Checks ad requests against remote settings, a cooldown and a cap, then passes accepted ones to
 * the network adapter owned by the single manager object. An accepted request stores its caller in
 * a static slot for its kind; the adapter's answer fills the result and raises a flag, and
 * `Update` hands both on, through the update popup where one is due. The filled caller slot is
 * what marks a kind as pending, so a path that ends a request must empty it. `Init` must run
 * first: without it there is no adapter and full-screen requests are refused.
 */
#include "sdk/ads/AdManager.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "sdk/ads/AdNetworkAdapter.h"
#include "sdk/core/AppUpdateNotifyManager.h"
#include "sdk/core/TestLabManager.h"
#include "sdk/core/User.h"
#include "sdk/statics/RemoteValues.h"

namespace Orvanta::Ads {
namespace {

constexpr std::string_view FirstInterstitialKey = "ov_am_is_ifi";
constexpr float InterstitialTimeOut = 5;
// Floor in seconds under the remote cooldown: a remote value of 0 or 3 still gives 5.
constexpr int ShortestInterval = 5;

/// Stricter than the other gates: a part that is no number counts as outdated.
bool IsOlderThan(const std::string& minimum)
{
    const std::vector<std::string> required = Strings::Split(minimum, '.');
    const std::vector<std::string> current = Strings::Split(Application::Version(), '.');
    // Only the parts both versions have are compared, so a minimum of 1.2.1 does not make 1.2
    // outdated.
    for (size_t i = 0; i < required.size() && i < current.size(); ++i) {
        const std::optional<int> needed = Numbers::Parse<int>(required[i]), have = Numbers::Parse<int>(current[i]);
        if (!needed || !have)
            return true;
        // The first differing part decides, compared as numbers: with a minimum of 1.10 and a
        // current 1.9, 10 > 9 makes it outdated, where a text comparison would not.
        if (*needed != *have)
            return *needed > *have;
    }
    return false;
}

// `Showing` and `Answered` are reported while the result is still held back, and `Answered` may
// come more than once.
enum class Nudge { Off, NotNeeded, Showing, Answered, Updated };

/// Asks an outdated application to update. Reports each stage; `Off`, `NotNeeded` and `Updated` let the result go on,
/// once.
void NudgeToUpdate(Owner owner, std::function<void(Nudge)> report)
{
    const VersionGate gate("ADS_NR");
    if (!gate.IsOn())
        return report(Nudge::Off);
    if (!IsOlderThan(gate.minimum) || gate.IsExempt())
        return report(Nudge::NotNeeded);

    report(Nudge::Showing);
    const auto onAnswer = [gate, report, answered = false](AppUpdateNotifyManager::EResult result) mutable {
        report(Nudge::Answered);
        if (result == AppUpdateNotifyManager::EResult::Update)
            gate.OpenStore();
        // A forced popup answers at every press and each Update press opens the store; the result goes on only at
        // the first, so that a later press cannot hand it to a newer request of the same kind.
        if (!std::exchange(answered, true))
            report(Nudge::Updated);
    };
    AppUpdateNotifyManager::ShowPopup(gate.forced, {owner, onAnswer});
}

} // namespace

REGISTER(AdManager);

void AdManager::Init(Action done)
{
    Log::Info("[Orvanta.Admanager.Init] Begin");
    if (singleton)
        Log::Info("[Orvanta.Admanager.Init] Stop. already inited");
    else
        _Init();
    done();
}

void AdManager::_Init()
{
    Log::Info("[Orvanta.Admanager._Init] Begin.");
    const Ref<SceneObject> object = SceneObject::Create("AdManager");
    // Assigned only once `AddComponent` has returned: `OnCreate` destroys the object of a
    // component that finds `singleton` already set.
    singleton = object->AddComponent<AdManager>();
    singleton->_adapter = std::make_unique<AdNetworkAdapter>();
    Enable = true;
    singleton->_adapter->Init({singleton, &InvokeRevenuePaid});
    object->KeepAcrossScenes();
    Log::Info("[Orvanta.Admanager._Init] End.");
}

void AdManager::OnCreate()
{
    if (singleton)
        Destroy(GetSceneObject());
}

void AdManager::OnApplicationPaused(bool paused)
{
    if (_adapter)
        _adapter->OnApplicationPaused(paused);
}

void AdManager::Update()
{
    // The slot is emptied before the result goes on: a caller that asks again from its callback may get its next
    // answer at once, and that one must wait for the next frame rather than be wiped.
    if (std::exchange(_isCallbackDone_RV, false))
        InvokeCallback_ShowRewardedVideo(std::exchange(_callbackResult_RV, Code::NONE));
    if (std::exchange(_isCallbackDone_IS, false))
        InvokeCallback_Interstitial(std::exchange(_callbackResult_IS, false));
}

void AdManager::InvokeCallback_ShowRewardedVideo(Code code)
{
    static constexpr std::string_view Tag = "[Orvanta.Admanager.InvokeCallback_ShowRewardedVideo]";
    Log::Info("{} BEGIN | code: {}", Tag, EnumName(code));
    NudgeToUpdate(this, [code, name = EnumName(code)](Nudge stage) {
        switch (stage) {
        case Nudge::Off: Log::Info("{} STOP | code: {},  reason 1", Tag, name); break;
        case Nudge::NotNeeded: Log::Info("{} PROC | code: {},  proc 2", Tag, name); break;
        case Nudge::Showing: return Log::Info("{} CALL | ShowNotiPopup, code: {}", Tag, name);
        case Nudge::Answered: return Log::Info("{} CALLBACK | ShowNotiPopup, code: {}", Tag, name);
        case Nudge::Updated: Log::Info("{} PROC | code: {},  proc 1", Tag, name); break;
        }
        // Cleared first, since the caller may ask again from its callback.
        std::exchange(_callback_RV, {})(code);
    });
}

void AdManager::InvokeCallback_Interstitial(bool shown)
{
    // The caller's slot stays filled while the popup is open, so a new interstitial request is
    // refused until the popup has been answered.
    NudgeToUpdate(this, [shown](Nudge stage) {
        if (stage != Nudge::Showing && stage != Nudge::Answered)
            std::exchange(_callback_IS, {})(shown);
    });
}

IAdapter* AdManager::Adapter() { return singleton ? singleton->_adapter.get() : nullptr; }

bool AdManager::CanShow() { return Adapter() && Enable && !TestLabManager::IsDisableAds; }

bool AdManager::IsInterstitialReady()
{
    const IAdapter* adapter = Adapter();
    return adapter && adapter->IsInterstitialReady();
}

void AdManager::LoadInterstitial()
{
    if (IAdapter* adapter = Adapter())
        adapter->LoadInterstitial({});
}

void AdManager::ShowInterstitialByCondition(Action callback, std::string placement, bool check)
{
    // The flag is dropped: the action runs whether an ad was shown, refused or failed.
    ShowInterstitialByCondition(Callback<bool>{Owner::Process(), [callback](bool) { callback(); }},
                                std::move(placement), check);
}

void AdManager::ShowInterstitialByCondition(Callback<bool> callback, std::string placement, bool check)
{
    // While one is pending a second is refused: it would take the place of the first caller, who would then never be
    // called back.
    if (!CanShow() || _callback_IS)
        return callback(false);
    if (placement.empty())
        placement = "levelend";
    // Checked last because it has effects: it may use up the first-ad exemption and a place under
    // the cap. A refusal is also taken as a chance to load, so that an ad can be ready for a later
    // call.
    if (!CheckInterstitial(User::Stage(), check)) {
        if (!IsInterstitialReady())
            LoadInterstitial();
        return callback(false);
    }
    AnalyticsManager::Instance().AdEvent().CallAd(EAdType::Interstitial, placement);
    ShowInterstitial(callback, placement, true, InterstitialTimeOut);
}

// The order matters: the first-ad exemption and the cap counter change only once the switch and
// the start stage have passed, so an early refusal leaves both untouched.
bool AdManager::CheckInterstitial(int stage, bool check)
{
    if (RemoteValues::Int("IS_ON") == 0) {
        Log::Info("[Orvanta.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }
    if (!check)
        return true;
    if (stage < RemoteValues::Int("IS_START_LV")) {
        Log::Info("[Orvanta.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: {}", stage);
        return false;
    }
    // The very first interstitial skips the cooldown but still has to pass the cap. The mark is
    // stored here, before it is known whether an ad will appear.
    if (IsFirstInterstitial())
        SetToNotFirstInterstitial();
    else if (!IsIntervalOver())
        return false;

    // The text holds seconds and count, as in "60;2". The added separator guarantees a second part
    // even for a lone number; a part that does not parse counts as 0.
    const std::vector<std::string> cap = Strings::Split(RemoteValues::Text("IS_N_SECSHOW") + ";", ';');
    const int seconds = Numbers::Parse<int>(cap[0]).value_or(0), count = Numbers::Parse<int>(cap[1]).value_or(0);
    const DateTime now = Clock::Now();
    // The call that opens a window is not counted itself. With "60;2", a first call at 0 s opens
    // one, those at 10 s and 20 s raise the counter to 1 and 2 and pass, and one at 30 s is
    // refused; a call at 61 s opens the next window.
    if ((now - _prvTime).TotalSeconds() > seconds) {
        _prvTime = now;
        _adCounter = 0;
        return true;
    }
    if (_adCounter++ < count)
        return true;
    Log::Info("[Orvanta.AdManager.CheckInterstitial] More than {} impressions were called per {} seconds.", count,
              seconds);
    return false;
}

bool AdManager::IsFirstInterstitial() { return !Preferences::HasKey(FirstInterstitialKey); }

void AdManager::SetToNotFirstInterstitial() { Preferences::SetInt(FirstInterstitialKey, 1); }

bool AdManager::IsIntervalOver()
{
    // The adapter sets `User::LastAdTime` when a full-screen ad closes. After a rewarded video it
    // may be shifted, even past the present; a negative elapsed time simply counts as cooldown.
    const double elapsed = (Clock::Now() - User::LastAdTime()).TotalSeconds();
    const int interval = RemoteValues::Int("IS_INTERVAL");
    if (elapsed < std::max(ShortestInterval, interval)) {
        Log::Info("[Orvanta.AdManager.IsIntervalOver] During cooldown. timeSec: {},  interval: {}",
                  Localization::DeviceNumber(elapsed), interval);
        return false;
    }
    Log::Info("[Orvanta.AdManager.IsIntervalOver] interval is over. timesec: {},  interval: {}",
              Localization::DeviceNumber(elapsed), interval);
    return true;
}

void AdManager::ShowInterstitial(Callback<bool> callback, const std::string& placement, bool waitUntilLoaded,
                                 float /*timeOut*/)
{
    // A pending request keeps its caller, who would otherwise never be called back. The network always gets the
    // same wait, whatever the caller asked for.
    if (!CanShow() || _callback_IS)
        return callback(false);
    _callback_IS = callback;
    // The answer may arrive within the call below, as when the adapter is busy. It only fills the
    // result slot, so the caller of an accepted request hears of it from `Update` and not from
    // inside its own request.
    const Callback<bool> answer = {singleton, [](bool shown) {
                                       _callbackResult_IS = shown;
                                       _isCallbackDone_IS = true;
                                   }};
    Adapter()->ShowInterstitial(answer, placement, waitUntilLoaded, InterstitialTimeOut);
}

void AdManager::CancelInterstitial()
{
    if (singleton)
        singleton->Cancel_Interstitial();
}

void AdManager::Cancel_Interstitial()
{
    if (_adapter)
        _adapter->CancelInterstitial();
}

void AdManager::HideInterstitial()
{
    IAdapter* adapter = Adapter();
    if (!adapter)
        return;
    // Ends the request without an answer: both the adapter and the manager forget the callback, so
    // the caller hears nothing more.
    adapter->HideInterstitial();
    // Forgotten, the request is no longer pending, so the next one is not refused.
    _callback_IS = {};
}

bool AdManager::IsRewardedAdReady()
{
    const IAdapter* adapter = Adapter();
    return adapter && Enable && adapter->IsRewardedVideoReady();
}

// Both rewarded entry points come through here and share `_callback_RV`, so a pending
// highest-revenue request also refuses a plain video, and the other way round. `request` is the
// adapter method that is then called.
void AdManager::RequestRewarded(std::string_view function, RewardedRequest request, Callback<Code> callback,
                                const std::string& placement, bool waitUntilLoaded, float timeOut)
{
    // As for interstitials, a second request would leave the first caller without an answer.
    const bool canShow = CanShow();
    // The refusal goes out at once, within the call, while an accepted request is answered through
    // `Update`; a caller must cope with both.
    if (!canShow || _callback_RV) {
        const char* reason = !Adapter() ? ", error singleton" : !canShow ? ", false == enable" : ", already pending";
        Log::Info("[Orvanta.Admanager.{}] STOP | placement: {}{}", function, placement, reason);
        return callback(Code::FAIL);
    }
    _callback_RV = callback;
    AnalyticsManager::Instance().AdEvent().CallAd(EAdType::RewardedVideo, placement);
    const Callback<Code> answer = {singleton, [](Code code) {
                                       _callbackResult_RV = code;
                                       _isCallbackDone_RV = true;
                                   }};
    (*Adapter().*request)(answer, placement, waitUntilLoaded, timeOut);
    Log::Info("[Orvanta.Admanager.{}] END | placement: {}", function, placement);
}

void AdManager::ShowRewardedVideo(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut)
{
    Log::Info("[Orvanta.Admanager.ShowRewardedVideo] BEGIN | placement: {}", placement);
    RequestRewarded("ShowRewardedVideo", &IAdapter::ShowRewardedVideo, callback, placement, waitUntilLoaded, timeOut);
}

void AdManager::ShowHighestRevenueAd(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                                     float timeOut)
{
    Log::Info("[Orvanta.Admanager.ShowHighestRevenueAd] BEGIN | placement: {}", placement);
    // Only the exact text 1 turns the multi-format request off; a key found nowhere reads as empty
    // text and leaves it on.
    if (GetRemoteConfigValue("MULTIFORMAT_ADS_DISABLED") != "1")
        return RequestRewarded("ShowHighestRevenueAd", &IAdapter::ShowHighestRevenueAd, callback, placement,
                               waitUntilLoaded, timeOut);
    Log::Info("[Orvanta.Admanager.ShowHighestRevenueAd] FALLBACK | placement: {}, MULTIFORMAT_ADS_DISABLED == 1 -> "
              "ShowRewardedVideo",
              placement);
    ShowRewardedVideo(callback, placement, waitUntilLoaded, timeOut);
}

std::string AdManager::GetRemoteConfigValue(std::string_view key)
{
    const bool inTable = RemoteValues::Has(key);
    // The table wins whenever it has the key, even with an empty value; the cache is asked only
    // for a key the table lacks.
    const std::optional<std::string> value =
        inTable ? RemoteValues::Text(key) : Statics::DataBase::GetRemoteConfigValue(key);
    if (value)
        Log::Info("[Orvanta.Admanager.GetRemoteConfigValue] key='{}', source={}, value='{}'", key,
                  inTable ? "Sheet" : "RemoteConfigCache", *value);
    return value.value_or("");
}

void AdManager::LoadBanner(BannerPosiiton position, std::optional<float> width)
{
    if (IAdapter* adapter = Adapter(); adapter && Enable)
        adapter->LoadBanner(position, width);
}

void AdManager::ShowBanner()
{
    Log::Info("[OV.AdManager.ShowBanner] BEGIN");
    // `IsVisibleBanner` records what was asked for, not what the network shows, so a repeated call
    // does not reach the adapter.
    if (!Enable || IsVisibleBanner)
        return Log::Info("[OV.AdManager.ShowBanner] STOP | enable: {},  IsVisibleBanner: {}", Enable ? "True" : "False",
                         IsVisibleBanner ? "True" : "False");
    IsVisibleBanner = true;
    if (IAdapter* adapter = Adapter())
        adapter->ShowBanner();
    Log::Info("[OV.AdManager.ShowBanner] END");
}

void AdManager::HideBanner()
{
    Log::Info("[OV.AdManager.HideBanner] BEGIN");
    // Does not look at `Enable`, so a banner can still be taken down after ads were turned off.
    if (!std::exchange(IsVisibleBanner, false))
        return Log::Info("[OV.AdManager.HideBanner] STOP | false == IsVisibleBanner");
    if (IAdapter* adapter = Adapter())
        adapter->HideBanner();
    Log::Info("[OV.AdManager.HideBanner] END");
}

bool AdManager::IsMRECReady()
{
    const IAdapter* adapter = Adapter();
    return adapter && adapter->IsMRECReady();
}

void AdManager::ShowMREC()
{
    if (IAdapter* adapter = Adapter())
        adapter->ShowMREC();
}

void AdManager::HideMREC()
{
    if (IAdapter* adapter = Adapter())
        adapter->HideMREC();
}

} // namespace Orvanta::Ads
