/*
 * Puts guards in front of the ad managers. An interstitial or rewarded request passes its refusal
 * checks, takes its own Paused lock, goes to AdManager and gives the lock back when the answer
 * arrives; the lock turns away a second request of the same kind meanwhile. Banners rely on two
 * flags instead, and Load has to come before Show. Paused::Init sets up the listener that may show
 * an app-open ad when the application returns from a pause.
 */
#include "sdk/ads/AdsHelper.h"

#include "engine/content/Register.h"
#include "engine/platform/Preferences.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/User.h"
#include "sdk/statics/RemoteValues.h"
#include "sdk/util/CollectionExtensions.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta::RireroRid::Ads::AdsHelper {
namespace {

constexpr float InterstitialTimeOut = 30;
constexpr float RewardedTimeOut = 5;

// IS_DEV is tested first, so outside development builds a stored 1 has no effect.
bool IsCheatOn(std::string_view key) { return BuildSetting::IS_DEV && Preferences::GetInt(key) == 1; }

} // namespace

/// Listens on the persistent "PausedAd" object for the application's pauses.
class PausedAdController : public Component {
    ENGINE_TYPE(PausedAdController, Component)

    void OnApplicationPaused(bool paused) override
    {
        // Asked again on each event, because the answer may have changed since Init created this
        // listener.
        if (User::NoAds())
            return;
        // With an Interval of 30, a pause from 10:00:00 to 10:00:29 shows nothing, while one that
        // lasts until 10:00:30 is long enough and leaves the decision to the lock.
        if (paused)
            Paused::LastTimePaused = Clock::Now();
        else if ((Clock::Now() - Paused::LastTimePaused).TotalSeconds() >= Paused::Interval && !Paused::IsLocked())
            AppOpenAdManager::Instance().ShowAdIfAvailable();
    }
};

REGISTER(PausedAdController);

void Banner::Load(EBannerPosition position)
{
    // The first call fixes the position: Load(Bottom) followed by a call for the top leaves the
    // banner at the bottom.
    if (std::exchange(IsLoaded, true))
        return;
    BannerPositionEnum = position;
    AdManager::LoadBanner(position == EBannerPosition::Bottom ? BannerPosiiton::BOTTOM : BannerPosiiton::TOP);
}

void Banner::Show()
{
    // IsLoaded means that Load was called, not that a banner has arrived.
    if (!IsLoaded)
        return Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
    IsVisibled = true;
    AdManager::ShowBanner();
}

void Banner::Hide()
{
    // Without a Show since the last Hide, the manager is not called.
    if (std::exchange(IsVisibled, false))
        AdManager::HideBanner();
}

// Ends the wait for the caller. The field is emptied before the callback runs, so a callback that
// starts a new request can store its own without losing it here.
void Interstitial::EndRequest()
{
    _coTimeOut.Stop();
    std::exchange(_doneCallback, nullptr)();
}

bool Interstitial::IsAdReady() { return AdManager::IsInterstitialReady(); }
bool Interstitial::HasNoAds() { return User::NoAds(); }
bool Interstitial::IsOnSkippedCheat() { return IsCheatOn("ah_is_sk"); }

// A refused request gets done within this call; an accepted one gets it through EndRequest, on the
// manager's answer or after InterstitialTimeOut, whichever comes first. Since done takes no
// argument, the caller cannot tell a shown ad from a refusal.
void Interstitial::_ShowInterstitial(const std::string& placement, Action done)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Show");
    log.Begin("placement: " + placement);
    // A second request while one is pending would take the place of its callback, and the first caller would never
    // hear back; it is turned away at once instead.
    const std::string_view refusal = HasNoAds()                                  ? "Has No ads."
                                     : IsOnSkippedCheat()                        ? "Is on skipped cheat."
                                     : Paused::IsLocked(Paused::AdsInterstitial) ? "Another one is pending."
                                                                                 : "";
    if (!refusal.empty()) {
        log.Stop(fmt::format("{} placement: {}", refusal, placement));
        return done();
    }

    // The engine keeps what it loaded for the whole process, so there are no unused assets to free before the ad.
    _doneCallback = done;
    // After a time-out the lock stays until the manager answers: the ad may still be on screen.
    const auto timeOut = [placement, &log] {
        log.Proc("time out. placement: " + placement);
        EndRequest();
    };
    // Timer and lock are set before the manager is called. If it answered within that call,
    // setting them afterwards would leave a timer running and a lock that no answer frees.
    _coTimeOut = Routines::CallAfter(InterstitialTimeOut, {Owner::Process(), timeOut});
    Paused::SetLock(Paused::AdsInterstitial, true);
    const auto finish = [placement, &log] {
        log.Callback("ShowInterstitialByCondition", "placement: " + placement);
        // Freed before EndRequest, so that done may ask for the next interstitial without being
        // refused as pending.
        Paused::SetLock(Paused::AdsInterstitial, false);
        EndRequest();
        log.End("placement: " + placement);
    };
    log.Call("ShowInterstitialByCondition", "placement: " + placement);
    AdManager::ShowInterstitialByCondition(Action{Owner::Process(), finish}, placement, true);
}

bool RewardedVideo::IsAdReady() { return AdManager::IsRewardedAdReady(); }
bool RewardedVideo::IsOnSkippedCheat() { return IsCheatOn("ah_rv_sk"); }

void RewardedVideo::_ShowRewardedVideo(const std::string& placement, Callback<bool> done)
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Show");
    if (IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + placement);
        // The cheat grants the reward with no ad, and does not mark a reward as shown for the
        // user.
        return done(true);
    }
    // The manager would turn a second request away, and its answer would free the first one's lock too early.
    if (Paused::IsLocked(Paused::AdsRewardedVideo)) {
        log.Stop("Another one is pending. placement: " + placement);
        return done(false);
    }

    Paused::SetLock(Paused::AdsRewardedVideo, true);
    const auto result = [done, placement, &log](Code code) {
        log.Callback("ShowRewardedVideo", "result: " + EnumName(code));
        // As with interstitials, the lock goes first so that done can start another request. The
        // user's mark is also set before done, which can then rely on it.
        Paused::SetLock(Paused::AdsRewardedVideo, false);
        if (code == Code::REWARED)
            User::SetIsRewardShown(true);
        done(code == Code::REWARED);
        log.End("placement: " + placement);
    };
    log.Call("ShowRewardedVideo", "placement: " + placement);
    AdManager::ShowRewardedVideo({Owner::Process(), result}, placement, true, RewardedTimeOut);
}

// Only the first call counts, so the remote values and the user's no-ads state should be settled
// by then; a later change does not create the listener.
void Paused::Init()
{
    if (std::exchange(IsInited, true))
        return;
    LastTimePaused = Clock::Now();
    IsEnabled = RemoteValues::WithFetched::Int("PD_ON") == 1 && !User::NoAds();
    if (!IsEnabled)
        return;
    // Without the key, Interval keeps the value it had.
    if (RemoteValues::WithFetched::Has("PD_INTERVAL"))
        Interval = CollectionExtensions::FloatValue(RemoteValues::WithFetched::Text("PD_INTERVAL"), 0);
    const Ref<SceneObject> object = SceneObject::Create("PausedAd");
    object->KeepAcrossScenes();
    _controller = object->AddComponent<PausedAdController>();
    // Undoing both steps keeps the rule that IsEnabled, once Init is through, means a listener
    // exists.
    if (!_controller) {
        Destroy(object);
        IsEnabled = false;
    }
}

// Each placement is a bit: with locks worth 1 and 2 both held the mask is 3, and freeing 1 leaves
// 2. Locks are not counted, so one release undoes any number of sets.
void Paused::SetLock(ELockPlacement placement, bool lockStatus)
{
    _lockPlacements = lockStatus ? _lockPlacements | placement : _lockPlacements & ~placement;
}

} // namespace Orvanta::RireroRid::Ads::AdsHelper
