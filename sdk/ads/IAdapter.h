#pragma once

#include "sdk/Prelude.h"

#include <optional>

namespace Orvanta {

/// How a rewarded request ended. `SUCCESS` means that the video was closed without the reward.
ENGINE_ENUM(Code, NONE = 0, REWARED = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, LOAD_FAIL = 5, TIME_OUT = 6);
ENGINE_ENUM(BannerPosiiton, TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5);

struct RevenuePaidInfo {
    enum class EAdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

    EAdType AdType{};
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    std::string AdFormat;
    double Revenue = 0;
};

/// Listeners of paid impressions.
using RevenuePaidListener = Event<const RevenuePaidInfo&>;

/// What the ad manager asks of a network. Each show request gets exactly one answer.
class IAdapter : public Lifetime {
public:
    virtual ~IAdapter() = default;

    virtual void OnApplicationPaused(bool paused) {}
    virtual void Init(Callback<const RevenuePaidInfo&> revenuePaidCallback) = 0;

    virtual void LoadBanner(BannerPosiiton position, std::optional<float> width) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;

    /// The unit is always the one of the build settings; the argument is ignored.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(Callback<bool> callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut) = 0;
    /// Forgets a waiting request without answering it.
    virtual void HideInterstitial() = 0;
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                                   float timeOut) = 0;
    virtual void ShowHighestRevenueAd(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                                      float timeOut) = 0;

    virtual bool IsMRECReady() const = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

} // namespace Orvanta
