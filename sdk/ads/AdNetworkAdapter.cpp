/*
 * Runs full-screen ads, banners and the medium rectangle on one mediation SDK, with an optional
 * round of header bidding before a load. `Init` starts the SDK, and only its answer subscribes the
 * handlers and begins the first loads; from then on those handlers drive the state. A show request
 * keeps its callback in a field until an event, a time-out or a refusal dispatches it, and
 * meanwhile both full-screen formats refuse new requests. Each of the two loads a new ad after a
 * close or a failed load, so that one is ready before it is asked for.
 */
#include "sdk/ads/AdNetworkAdapter.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/PerfTraceBridge.h"
#include "sdk/core/User.h"
#include "sdk/statics/RemoteValues.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta::Ads::Adapter {
namespace {

using namespace Services;

constexpr Vec2i VideoSize{320, 480}, BannerSize{320, 50};
// Caps the growing wait between interstitial retries at 2^6 = 64 seconds.
constexpr int LongestRetryExponent = 6;
constexpr float RewardedRetrySeconds = 5;
/// The reward may be reported a little after the close.
constexpr float RewardGraceSeconds = 0.5f;

// Names of one format's traces: `load` runs from a load request to its event, `bid` over the
// header bidding, `show` from the show request to the display, and `complete` from there to the
// close.
struct Traces {
    std::string load, bid, show, complete;
};
const Traces InterstitialTraces{"OV_IS_LOAD", "OV_IS_LOAD_HB", "OV_IS_SHOW", "OV_IS_COMPLETE"};
const Traces RewardedTraces{"OV_RV_LOAD", "OV_RV_LOAD_HB", "OV_RV_SHOW", "OV_RV_COMPLETE"};

using Attributes = OrderedMap<std::string, std::string>;

void StartTrace(const std::string& name, const Attributes& attributes)
{
    PerfTraceBridge::StartTrace(name);
    for (const auto& [key, value] : attributes)
        PerfTraceBridge::PutAttribute(name, key, value);
}

/// The attributes go on before the stop, which reports them.
void StopTrace(const std::string& name, const Attributes& attributes = {})
{
    for (const auto& [key, value] : attributes)
        PerfTraceBridge::PutAttribute(name, key, value);
    PerfTraceBridge::StopTrace(name);
}

// The trailing underscores keep what the network reports apart from the `AdUnitId` and `Placement`
// set at the start, so one does not overwrite the other.
Attributes Outcome(const AdInfo& info)
{
    return {{"AdUnitId_", info.UnitId}, {"Network_", info.NetworkName}, {"Placement_", info.NetworkPlacement}};
}

/// Ends the traces of a full-screen format as its ads load, show and close.
void TraceEvents(Owner owner, Mediation::Events& events, const Traces& traces)
{
    // `traces` is captured by reference and used for as long as events come, so it has to be one
    // of the constants above, not a temporary.
    events.Loaded.Subscribe(owner, [&](const AdInfo& info) { StopTrace(traces.load, Outcome(info)); });
    events.LoadFailed.Subscribe(owner, [&](const AdInfo& info, const AdError& error) {
        StopTrace(traces.load, {{"AdUnitId_", info.UnitId}, {"Error", error.Message}});
    });
    events.Displayed.Subscribe(owner, [&](const AdInfo& info) {
        StopTrace(traces.show, Outcome(info));
        StartTrace(traces.complete,
                   {{"AdUnitId", info.UnitId}, {"Network", info.NetworkName}, {"Placement", info.NetworkPlacement}});
    });
    events.DisplayFailed.Subscribe(owner, [&](const AdInfo& info, const AdError& error) {
        Attributes attributes = Outcome(info);
        attributes["Error"] = error.Message;
        StopTrace(traces.show, attributes);
    });
    events.Hidden.Subscribe(owner, [&](const AdInfo& info) { StopTrace(traces.complete, Outcome(info)); });
}

void RequestLoad(Mediation::Format format, const std::string& unit, const Traces& traces)
{
    // Started before the request, so that an event raised within it finds a trace to stop.
    StartTrace(traces.load, {{"AdUnitId", unit}});
    Mediation::Load(format, unit);
}

void RequestShow(Mediation::Format format, const std::string& unit, const std::string& placement, const Traces& traces)
{
    StartTrace(traces.show, {{"Placement", placement}, {"AdUnitId", unit}});
    Mediation::Show(format, placement);
}

Mediation::Position MediationPosition(BannerPosiiton position)
{
    using enum Mediation::Position;
    static constexpr Mediation::Position Positions[] = {TopCenter, BottomCenter, TopLeft,
                                                        TopRight,  BottomLeft,   BottomRight};
    // The table follows the numeric order of `BannerPosiiton`: 0 gives TopCenter, 5 gives
    // BottomRight, and a value outside it, such as 6, falls back to BottomCenter.
    return InRange(std::span(Positions), static_cast<int>(position)) ? Positions[static_cast<int>(position)]
                                                                     : BottomCenter;
}

} // namespace

LogClassPrinter AdNetworkAdapter::_logPrinter("AdNetworkAdapter", "#afeeee");

void AdNetworkAdapter::LogAdEvent(std::string_view function, const AdInfo& info)
{
    _logPrinter.Log(function, fmt::format("adUnitId: {},  network: {},  placement: {}", info.UnitId, info.NetworkName,
                                          info.NetworkPlacement));
}

bool AdNetworkAdapter::IsOff(const std::string& unit, std::string_view function)
{
    if (unit.empty())
        _logPrinter.GetFuncPrinter(function).Stop("The ad unit id is empty.");
    return unit.empty();
}

void AdNetworkAdapter::Init(Callback<const RevenuePaidInfo&> revenuePaidCallback)
{
    // Marks that start-up was begun, not that the SDK is ready; that is known only when
    // `onInitialized` runs.
    if (std::exchange(_isInitialized, true))
        return;
    _revenuePaidCallback = revenuePaidCallback;
    _initializedHeaderBidding = false;
    if (const std::string appId = HeaderBiddingSetting::AppId(); !appId.empty()) {
        HeaderBidding::Initialize(appId);
        HeaderBidding::SetLogging(false);
        HeaderBidding::SetTestMode(false);
        _initializedHeaderBidding = true;
    }
    // The subscriptions wait for the SDK's answer, and the privacy flags go in before the set-up
    // methods request their first ads.
    const auto onInitialized = [this] {
        Mediation::SetPrivacy(true, false);
        SetUpInterstitials();
        SetUpRewardedVideos();
        SetUpBanner();
        InitializeMREC();
    };
    Mediation::SetVerboseLogging(true);
    Mediation::Initialize(BuildSetting::MEDIATION_SDK_KEY(), {this, onInitialized});
}

// The cast needs the two `EAdType` enumerations to number their values alike, so a value added to
// one has to take the same place in the other. Analytics also gets the network name, the waterfall
// and the country, which the listener does not.
void AdNetworkAdapter::ReportRevenue(RevenuePaidInfo::EAdType adType, const AdInfo& info, std::string waterfall)
{
    AnalyticsManager::Instance().AdEvent().RevenuePaid({static_cast<EAdType>(adType), info.NetworkName, info.UnitId,
                                                        info.Placement, info.NetworkPlacement, std::move(waterfall),
                                                        info.AdFormat, info.Revenue, Mediation::CountryCode()});
    _revenuePaidCallback({adType, info.UnitId, info.Placement, info.NetworkPlacement, info.AdFormat, info.Revenue});
}

void AdNetworkAdapter::HandleAdRevenuePaidEvent_Banner(const AdInfo& info)
{
    ReportRevenue(RevenuePaidInfo::EAdType::Banner, info, "");
}

void AdNetworkAdapter::HandleAdRevenuePaidEvent_Interstitial(const AdInfo& info)
{
    ReportRevenue(RevenuePaidInfo::EAdType::Interstitial, info, info.WaterfallName);
}

void AdNetworkAdapter::HandleAdRevenuePaidEvent_Reward(const AdInfo& info)
{
    ReportRevenue(RevenuePaidInfo::EAdType::RewardedVideo, info, info.WaterfallName);
}

// One gate for both full-screen formats: a pending rewarded video refuses an interstitial and the
// reverse, so the two share a single place.
bool AdNetworkAdapter::IsBusy(std::string_view function) const
{
    if (_interstitialShow || _rewardedVideoShow)
        _logPrinter.GetFuncPrinter(function).Stop(fmt::format("interstitial pending: {},  rewarded pending: {}",
                                                              _interstitialShow ? "True" : "False",
                                                              _rewardedVideoShow ? "True" : "False"));
    return _interstitialShow || _rewardedVideoShow;
}

// `next` is the step that loads the ad, and it runs in each case: at once when there is nothing to
// bid for, otherwise after the answer, won or lost. The answer has to be attached to the ad unit
// first, since the load that follows is what uses it.
void AdNetworkAdapter::Bid(const std::string& slot, Vec2i size, const std::string& unit, const std::string& trace,
                           Action next)
{
    if (!_initializedHeaderBidding || slot.empty())
        return next();
    if (!trace.empty())
        StartTrace(trace, {{"AdUnitId", slot}});
    const auto onAnswer = [unit, trace, next](bool won, const std::string& answer) {
        if (!trace.empty())
            StopTrace(trace, won ? Attributes() : Attributes{{"Error", answer}});
        Mediation::SetLocalExtraParameter(unit, won ? HeaderBidding::ResponseKey : HeaderBidding::ErrorKey, answer);
        next();
    };
    HeaderBidding::Request(slot, size, {this, onAnswer});
}

void AdNetworkAdapter::SetUpInterstitials()
{
    Mediation::Events& events = Mediation::EventsOf(Format::Interstitial);
    TraceEvents(this, events, InterstitialTraces);
    events.RevenuePaid.Subscribe(this, &AdNetworkAdapter::HandleAdRevenuePaidEvent_Interstitial);
    // Only a request still waiting for its load is answered here. One whose ad is already on screen is left to the
    // display's own events: a retried load would otherwise show a second ad, or answer false under a showing one.
    events.Loaded.Subscribe(this, [this] {
        _retryAttempt = 0;
        if (_interstitialTimeOut.IsRunning())
            DisplayInterstitial();
    });
    events.LoadFailed.Subscribe(this, [this] {
        if (_interstitialTimeOut.IsRunning())
            DispatchInterstitial(false);
        // Counted up before it is used, so the retries wait 2, 4, 8, 16, 32 and then 64 seconds; a
        // successful load starts the row again.
        ++_retryAttempt;
        Routines::CallAfter(static_cast<float>(1 << std::min(LongestRetryExponent, _retryAttempt)),
                            {this, [this] { LoadInterstitial(); }});
    });
    events.DisplayFailed.Subscribe(this, [this] { DispatchInterstitial(false); });
    events.Clicked.Subscribe(this, [](const AdInfo& info) { LogAdEvent("OnInterstitialClickedEvent", info); });
    events.Hidden.Subscribe(this, [this] {
        // The manager's answer only fills a slot, so its caller runs in a later frame and already
        // finds the cooldown started below. That cooldown counts from the close, not from the
        // display.
        DispatchInterstitial(true);
        LoadInterstitial();
        User::LastAdTime() = Clock::Now();
    });
    LoadInterstitial();
}

bool AdNetworkAdapter::IsInterstitialReady() const { return Mediation::IsReady(Format::Interstitial); }

void AdNetworkAdapter::LoadInterstitial(const std::string&)
{
    const std::string unit = InterstitialAdUnitId();
    if (IsOff(unit, "LoadInterstitial"))
        return;
    // Only the first load of a run is put up for bids.
    const bool bids = !std::exchange(_loadedHeaderBiddingInterstitial, true);
    // An empty slot id tells `Bid` to skip the bidding.
    Bid(bids ? HeaderBiddingSetting::InterstitialSlotId() : "", VideoSize, unit, InterstitialTraces.bid,
        {this, [unit] { RequestLoad(Format::Interstitial, unit, InterstitialTraces); }});
}

void AdNetworkAdapter::ShowInterstitial(Callback<bool> callback, const std::string& placement, bool waitUntilLoaded,
                                        float timeOut)
{
    if (IsBusy("ShowInterstitial") || IsOff(InterstitialAdUnitId(), "ShowInterstitial"))
        return callback(false);
    _interstitialPlacement = placement;
    _interstitialCallback = callback;
    _interstitialShow = true;

    if (IsInterstitialReady()) {
        DisplayInterstitial();
    } else if (waitUntilLoaded) {
        // Started before the load, because the `Loaded` and `LoadFailed` handlers answer a request
        // only while this time-out runs.
        _interstitialTimeOut = Routines::CallAfter(timeOut, {this, &AdNetworkAdapter::CancelInterstitial});
        LoadInterstitial();
    } else {
        DispatchInterstitial(false);
    }
}

void AdNetworkAdapter::DisplayInterstitial()
{
    _interstitialTimeOut.Stop();
    RequestShow(Format::Interstitial, InterstitialAdUnitId(), _interstitialPlacement, InterstitialTraces);
}

void AdNetworkAdapter::DispatchInterstitial(bool shown)
{
    // Copied and cleared before the call, so a callback that asks for another ad is not refused as
    // busy and its new request is not wiped afterwards.
    const Callback<bool> callback = _interstitialCallback;
    HideInterstitial();
    callback(shown);
}

// Forgets the request only; an ad already on screen is not closed.
void AdNetworkAdapter::HideInterstitial()
{
    // A forgotten request's time-out would otherwise go on to cancel the next request.
    _interstitialTimeOut.Stop();
    _interstitialCallback = nullptr;
    _interstitialShow = false;
}

void AdNetworkAdapter::SetUpRewardedVideos()
{
    Mediation::Events& events = Mediation::EventsOf(Format::Rewarded);
    TraceEvents(this, events, RewardedTraces);
    events.RevenuePaid.Subscribe(this, &AdNetworkAdapter::HandleAdRevenuePaidEvent_Reward);
    events.Loaded.Subscribe(this, [this] { _dealyedLoadTimeRewardedVideo = 0; });
    events.LoadFailed.Subscribe(this, [this](const AdInfo&, const AdError& error) {
        _logPrinter.Log("OnRewardedAdFailedEvent", "Rewarded ad failed to load with error code: " + error.Code);
        LoadRewardedAd();
    });
    events.DisplayFailed.Subscribe(this, [this] {
        DispatchRewardedVideo(Code::LOAD_FAIL);
        LoadRewardedAd();
    });
    events.RewardReceived.Subscribe(this, [this] { _isRewarded = true; });
    events.Clicked.Subscribe(this, [](const AdInfo& info) { LogAdEvent("OnRewardedAdClickedEvent", info); });
    // The request stays busy until its result goes out: a new one in the grace time would otherwise be handed this
    // video's result.
    events.Hidden.Subscribe(this, [this] {
        // The result is REWARED if the reward came before the close or within the half second
        // after it, and SUCCESS if the video was closed without one.
        Routines::CallAfter(RewardGraceSeconds,
                            {this, [this] { DispatchRewardedVideo(_isRewarded ? Code::REWARED : Code::SUCCESS); }});
        // Done at the close and not after the grace time, so that half second is not taken for
        // part of the video.
        RetimeInterstitialClock();
        LoadRewardedAd();
    });
    LoadRewardedAd();
}

bool AdNetworkAdapter::IsRewardedVideoReady() const { return Mediation::IsReady(Format::Rewarded); }

void AdNetworkAdapter::LoadRewardedAd()
{
    const std::string unit = RewardedAdUnitId();
    if (!IsOff(unit, "LoadRewardedAd"))
        LoadRewardedAdWithHeaderBidding();
}

void AdNetworkAdapter::LoadRewardedAdWithHeaderBidding()
{
    // Only the first load of a run is put up for bids.
    const bool bids = !std::exchange(_isLoadedHeaderBiddingRewardedVideo, true);
    Bid(bids ? HeaderBiddingSetting::RewardedVideoSlotId() : "", VideoSize, RewardedAdUnitId(), RewardedTraces.bid,
        {this, &AdNetworkAdapter::LoadMediationRewardedAd});
}

void AdNetworkAdapter::LoadMediationRewardedAd()
{
    const auto load = [] { RequestLoad(Format::Rewarded, RewardedAdUnitId(), RewardedTraces); };
    // Each load leaves a wait for the one after it. The first finds 0 and goes out at once,
    // leaving 5; if it fails, the next waits 5 seconds, while a successful load puts the wait back
    // to 0, so the reload after a video has closed is immediate.
    const float delay = std::exchange(_dealyedLoadTimeRewardedVideo, RewardedRetrySeconds);
    if (delay == 0)
        load();
    else
        Routines::CallAfter(delay, {this, load});
}

void AdNetworkAdapter::ShowRewardedVideo(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                                         float timeOut)
{
    if (IsOff(RewardedAdUnitId(), "ShowRewardedVideo") || IsBusy("ShowRewardedVideo"))
        return callback(Code::FAIL);
    _rewardedVideoShow = true;
    // A reward left over from an earlier video must not count for this one.
    _isRewarded = false;
    _rewardedVideoCallback = callback;

    if (IsRewardedVideoReady())
        DisplayRewardedVideo(placement);
    else if (waitUntilLoaded)
        Routines::Start(this, WaitForRewardedVideo(placement, timeOut));
    else
        DispatchRewardedVideo(Code::FAIL);
}

// Asks for no load of its own, as the handlers already request one after each close and failure; a
// load that fails during the wait does not end it. The placement is taken by value because the
// coroutine can outlive the caller's string.
Routine AdNetworkAdapter::WaitForRewardedVideo(std::string placement, float timeOut)
{
    // Readiness is tested first, so a video that arrives in the very frame the time runs out is
    // still shown.
    for (; !IsRewardedVideoReady(); co_await NextFrame())
        if ((timeOut -= Time::Delta()) < 0)
            co_return CancelRewardedVideo(Code::TIME_OUT);
    DisplayRewardedVideo(placement);
}

void AdNetworkAdapter::DisplayRewardedVideo(const std::string& placement)
{
    _rvDisplayStartTime = Clock::Now();
    RequestShow(Format::Rewarded, RewardedAdUnitId(), placement, RewardedTraces);
}

void AdNetworkAdapter::CancelRewardedVideo(Code code)
{
    _rewardedVideoShow = false;
    std::exchange(_rewardedVideoCallback, nullptr)(code);
}

void AdNetworkAdapter::DispatchRewardedVideo(Code code)
{
    _rewardedVideoShow = _isRewarded = false;
    std::exchange(_rewardedVideoCallback, nullptr)(code);
}

void AdNetworkAdapter::RetimeInterstitialClock()
{
    DateTime& lastAd = User::LastAdTime();
    const DateTime now = Clock::Now();
    if (!EnabledInterstitialIntervalWithA()) {
        lastAd = now;
        return;
    }
    // Late in the cooldown, a video leaves a short breather. Early in it, the video's own time does not count.
    const double interval = InterstitialInterval();
    // Kept at 0 or more, as an earlier adjustment may have put the last ad after this video's
    // start.
    const float waited = std::max(static_cast<float>((_rvDisplayStartTime - lastAd).TotalSeconds()), 0.0f);
    // Take an interval of 60 and a style A interval of 20. A video begun 40 s after the last ad is
    // past the half, so the time is set to 40 s ago and 20 s remain. One begun after 20 s and
    // lasting 30 moves the time on by 30, and 40 s remain, as before it.
    if (interval * 0.5 < waited)
        lastAd = now.AddSeconds(InterstitialStyleAInterval() - interval);
    else
        lastAd += now - _rvDisplayStartTime;
}

int AdNetworkAdapter::InterstitialInterval() { return RemoteValues::WithFetched::Int("IS_INTERVAL"); }

bool AdNetworkAdapter::EnabledInterstitialIntervalWithA()
{
    // On only if both keys are there, so a switch without a length leaves the plain cooldown in
    // force.
    return RemoteValues::WithFetched::Has("IS_ITV_A_ON") && RemoteValues::WithFetched::Has("IS_ITV_A") &&
           RemoteValues::WithFetched::Int("IS_ITV_A_ON") == 1;
}

int AdNetworkAdapter::InterstitialStyleAInterval()
{
    return EnabledInterstitialIntervalWithA() ? RemoteValues::WithFetched::Int("IS_ITV_A") : 0;
}

std::string AdNetworkAdapter::InterstitialAdUnitId() { return BuildSetting::INTERSTITIAL_AD_ID(); }

std::string AdNetworkAdapter::RewardedAdUnitId() { return BuildSetting::REWARDED_AD_ID(); }

std::string AdNetworkAdapter::BannerAdUnitId() { return BuildSetting::BANNER_AD_ID(); }

std::string AdNetworkAdapter::MRECAdUnitId() { return BuildSetting::MREC_AD_ID(); }

void AdNetworkAdapter::SetUpBanner()
{
    Mediation::Events& events = Mediation::EventsOf(Format::Banner);
    events.RevenuePaid.Subscribe(this, &AdNetworkAdapter::HandleAdRevenuePaidEvent_Banner);
    events.Clicked.Subscribe(this, [](const AdInfo& info) { LogAdEvent("OnBannerAdClickedEvent", info); });
    events.Loaded.Subscribe(this, [this] {
        _bannerLoaded = true;
        // `_bannerShow` holds what was last asked for, so a banner hidden while it was loading
        // stays hidden.
        if (_bannerShow)
            RevealBanner();
    });
    events.LoadFailed.Subscribe(this, [this](const AdInfo&, const AdError& error) {
        // Lets a later `LoadBanner` or `ShowBanner` make the view again instead of stopping at a
        // banner that is not there.
        _bannerLoaded = false;
        _logPrinter.Log("OnBannerLoadFailed", fmt::format("errorCode: {},  errorMsg: {}", error.Code, error.Message));
    });
}

void AdNetworkAdapter::LoadBanner(BannerPosiiton position, std::optional<float> width)
{
    const std::string unit = BannerAdUnitId();
    if (IsOff(unit, "LoadBanner"))
        return;
    if (_bannerLoaded || _bannerProcLoading)
        return _logPrinter.GetFuncPrinter("LoadBanner").Stop("The banner is loaded or loading.");
    // Remembered for `CreateMediationBanner`, which may run only after the bids are in, and for a
    // later `ShowBanner`.
    _bannerPosition = position;
    _bannerWidth = width;
    _bannerProcLoading = true;
    CreateBannerWithHeaderBidding();
}

void AdNetworkAdapter::CreateBannerWithHeaderBidding()
{
    Bid(HeaderBiddingSetting::BannerSlotId(), BannerSize, BannerAdUnitId(), {},
        {this, &AdNetworkAdapter::CreateMediationBanner});
}

void AdNetworkAdapter::CreateMediationBanner()
{
    _bannerProcLoading = false;
    // Set when the view is made, before the network has filled it, so here it means that the view
    // exists.
    if (!std::exchange(_bannerLoaded, true))
        Mediation::CreateView(Format::Banner, BannerAdUnitId(), MediationPosition(_bannerPosition), _bannerWidth);
    // Serves a `ShowBanner` that had to wait for the view; this time the view exists, so it is
    // revealed without another round.
    if (std::exchange(_bannerReservedShow, false))
        ShowBanner();
}

void AdNetworkAdapter::RevealBanner()
{
    Mediation::SetViewBackground(Format::Banner, Color::Black);
    Mediation::SetViewVisible(Format::Banner, true);
}

void AdNetworkAdapter::ShowBanner()
{
    _bannerShow = true;
    if (_bannerLoaded)
        return RevealBanner();
    _bannerReservedShow = true;
    LoadBanner(_bannerPosition, _bannerWidth);
}

void AdNetworkAdapter::HideBanner()
{
    // Dropping the reserved show keeps a banner whose bids are still out from being revealed when
    // its view is made.
    _bannerReservedShow = _bannerLoaded = _bannerShow = false;
    Mediation::SetViewVisible(Format::Banner, false);
}

void AdNetworkAdapter::InitializeMREC()
{
    const std::string unit = MRECAdUnitId();
    if (unit.empty())
        return _logPrinter.GetFuncPrinter("InitializeMREC").Stop("MREC Uint id is null or empty.");
    if (std::exchange(_isInitedMREC, true))
        return;
    _isLoadedMREC = false;
    Mediation::Events& events = Mediation::EventsOf(Format::MREC);
    // Subscribed before the view is created, since no separate load is requested and the creation
    // itself brings the first ad.
    events.Loaded.Subscribe(this, [this] { _isLoadedMREC = true; });
    // Noted only: the rectangle's revenue is not reported.
    events.Clicked.Subscribe(this, [](const AdInfo& info) { LogAdEvent("OnMRecAdClickedEvent", info); });
    events.RevenuePaid.Subscribe(this, [](const AdInfo& info) { LogAdEvent("OnMRecAdRevenuePaidEvent", info); });
    events.LoadFailed.Subscribe(this, [unit](const AdInfo&, const AdError& error) {
        _logPrinter.Log("OnMRecLoadFailed",
                        fmt::format("adUnitId: {},  errorCode: {},  errorMsg: {}", unit, error.Code, error.Message));
        Mediation::Load(Format::MREC, unit);
    });
    Mediation::CreateView(Format::MREC, unit, Mediation::Position::BottomCenter);
}

void AdNetworkAdapter::ShowMREC()
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("ShowMREC");
    if (!IsMRECReady())
        return log.Stop("is not ready.");
    // The flag changes only after the readiness test, so a call refused as not ready can be
    // repeated later.
    if (std::exchange(_isShowingMREC, true))
        return log.Stop("Already showing.");
    Mediation::SetViewVisible(Format::MREC, true);
}

void AdNetworkAdapter::HideMREC()
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("HideMREC");
    if (!IsMRECReady())
        return log.Stop("is not ready.");
    if (!std::exchange(_isShowingMREC, false))
        return log.Stop("is not showing");
    Mediation::SetViewVisible(Format::MREC, false);
}

} // namespace Orvanta::Ads::Adapter
