#pragma once

#include "engine/core/DateTime.h"
#include "sdk/ads/IAdapter.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/ads/AdServices.h"

namespace Orvanta::Ads::Adapter {

/// Drives the mediation service: turns its events into one result a request, retries failed loads, and reports revenue.
/// All its waits are in game time.
class AdNetworkAdapter final : public IAdapter {
public:
    void Init(Callback<const RevenuePaidInfo&> revenuePaidCallback) override;

    void LoadBanner(BannerPosiiton position, std::optional<float> width) override;
    void HideBanner() override;
    void ShowBanner() override;

    void LoadInterstitial(const std::string& adUnitId = {}) override;
    void ShowInterstitial(Callback<bool> callback, const std::string& placement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override { DispatchInterstitial(false); }
    bool IsInterstitialReady() const override;

    void LoadRewardedAd();
    void CancelRewardedVideo(Code code);
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override;
    void ShowHighestRevenueAd(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                              float timeOut) override
    {
        ShowRewardedVideo(callback, placement, waitUntilLoaded, timeOut);
    }

    bool IsMRECReady() const override { return _isInitedMREC && _isLoadedMREC; }
    void ShowMREC() override;
    void HideMREC() override;

    static std::string InterstitialAdUnitId();
    static std::string RewardedAdUnitId();
    static std::string BannerAdUnitId();
    static std::string MRECAdUnitId();

    /// "IS_INTERVAL", in seconds.
    static int InterstitialInterval();
    /// Whether a rewarded video's close may shorten the interstitial cooldown.
    static bool EnabledInterstitialIntervalWithA();
    /// The cooldown left after a rewarded video under style A; 0 when it is off.
    static int InterstitialStyleAInterval();

private:
    using Format = Services::Mediation::Format;
    using AdInfo = Services::AdInfo;

    void SetUpInterstitials();
    void SetUpRewardedVideos();
    void SetUpBanner();
    void InitializeMREC();
    void ReportRevenue(RevenuePaidInfo::EAdType adType, const AdInfo& info, std::string waterfall);
    void HandleAdRevenuePaidEvent_Banner(const AdInfo& info);
    void HandleAdRevenuePaidEvent_Interstitial(const AdInfo& info);
    void HandleAdRevenuePaidEvent_Reward(const AdInfo& info);
    bool IsBusy(std::string_view function) const;
    /// An empty unit switches its format off.
    static bool IsOff(const std::string& unit, std::string_view function);
    /// For the events that the adapter only notes.
    static void LogAdEvent(std::string_view function, const AdInfo& info);
    /// Asks for a bid if there is a slot, attaches the answer to the unit's next request, and goes on.
    void Bid(const std::string& slot, Vec2i size, const std::string& unit, const std::string& trace, Action next);

    void DisplayInterstitial();
    void DispatchInterstitial(bool shown);

    void LoadRewardedAdWithHeaderBidding();
    void LoadMediationRewardedAd();
    void DisplayRewardedVideo(const std::string& placement);
    Routine WaitForRewardedVideo(std::string placement, float timeOut);
    void DispatchRewardedVideo(Code code);
    void RetimeInterstitialClock();

    void CreateBannerWithHeaderBidding();
    void CreateMediationBanner();
    void RevealBanner();

    bool _isInitialized = false;
    bool _initializedHeaderBidding = false;
    static LogClassPrinter _logPrinter;
    Callback<const RevenuePaidInfo&> _revenuePaidCallback;

    std::string _interstitialPlacement;
    /// Set from a request until its result.
    bool _interstitialShow = false;
    Callback<bool> _interstitialCallback;
    RoutineHandle _interstitialTimeOut;
    int _retryAttempt = 0;
    bool _loadedHeaderBiddingInterstitial = false;

    Callback<Code> _rewardedVideoCallback;
    bool _rewardedVideoShow = false;
    bool _isRewarded = false;
    float _dealyedLoadTimeRewardedVideo = 0;
    DateTime _rvDisplayStartTime = Clock::Now();
    bool _isLoadedHeaderBiddingRewardedVideo = false;

    bool _bannerProcLoading = false;
    bool _bannerLoaded = false;
    bool _bannerShow = false;
    bool _bannerReservedShow = false;
    BannerPosiiton _bannerPosition = BannerPosiiton::TOP;
    std::optional<float> _bannerWidth;

    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;
};

} // namespace Orvanta::Ads::Adapter

namespace Orvanta {
using Ads::Adapter::AdNetworkAdapter;
} // namespace Orvanta
