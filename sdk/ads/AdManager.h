#pragma once

#include "engine/core/DateTime.h"
#include "sdk/ads/IAdapter.h"

#include <memory>

namespace Orvanta {
namespace Ads {

/// Puts the SDK's rules in front of the ad network. A result reaches its caller in a later frame, after the update
/// popup if the application is too old. While a request is pending, another of its kind is refused at once.
class AdManager : public Component {
    ENGINE_TYPE(AdManager, Component)

public:
    static void Init(Action done = {});
    static void _Init();

private:
    /// Hands a waiting result on, rewarded first.
    void Update() override;

public:
    // Interstitials; the callbacks tell whether one was shown.

    static bool IsInterstitialReady();
    static void LoadInterstitial();
    static void ShowInterstitialByCondition(Action callback, std::string placement, bool check);
    static void ShowInterstitialByCondition(Callback<bool> callback, std::string placement, bool check);
    /// A call that passes counts towards the cap. Without `check`, only the remote switch applies.
    static bool CheckInterstitial(int stage, bool check);
    static bool IsFirstInterstitial();
    static void SetToNotFirstInterstitial();
    static bool IsIntervalOver();
    static void ShowInterstitial(Callback<bool> callback, const std::string& placement, bool waitUntilLoaded,
                                 float timeOut);
    static void CancelInterstitial();
    void Cancel_Interstitial();
    static void HideInterstitial();

    // Rewarded videos

    static bool IsRewardedAdReady();
    static void ShowRewardedVideo(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut);
    static void ShowHighestRevenueAd(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded,
                                     float timeOut);
    /// The table's row, or else the cache's value.
    static std::string GetRemoteConfigValue(std::string_view key);

    // Banner and medium rectangle

    static void LoadBanner(BannerPosiiton position, std::optional<float> width = {});
    static void ShowBanner();
    static void HideBanner();
    static bool IsMRECReady();
    static void ShowMREC();
    static void HideMREC();

    static inline Ref<AdManager> singleton;
    static inline bool Enable = false;
    /// Lets the application show an interstitial after a long pause.
    static inline bool EnablePauseAd = false;

private:
    static inline RevenuePaidListener _revenuePaidListener;

public:
    static inline RevenuePaidListener& OnRevenuePaid = _revenuePaidListener;
    static void InvokeRevenuePaid(const RevenuePaidInfo& info) { OnRevenuePaid.Raise(info); }

    /// Start of the current window of the interstitial cap, and the calls counted in it.
    static DateTime PrevTime() { return _prvTime; }
    static int CurrentAdCounter() { return _adCounter; }

private:
    using RewardedRequest = void (IAdapter::*)(Callback<Code>, const std::string&, bool, float);

    /// None without a manager, or before the manager has made its adapter.
    static IAdapter* Adapter();
    static bool CanShow();
    static void RequestRewarded(std::string_view function, RewardedRequest request, Callback<Code> callback,
                                const std::string& placement, bool waitUntilLoaded, float timeOut);

    void OnCreate() override;
    void OnApplicationPaused(bool paused) override;
    void InvokeCallback_ShowRewardedVideo(Code code);
    void InvokeCallback_Interstitial(bool shown);

    // One slot per kind: the adapter only writes the result and raises the flag; the next frame hands it on.
    static inline Callback<Code> _callback_RV;
    static inline Code _callbackResult_RV = Code::NONE;
    static inline bool _isCallbackDone_RV = false;
    static inline Callback<bool> _callback_IS;
    static inline bool _callbackResult_IS = false;
    static inline bool _isCallbackDone_IS = false;

    static inline DateTime _prvTime;
    static inline int _adCounter = 0;

public:
    static inline bool IsVisibleBanner = false;

private:
    std::unique_ptr<IAdapter> _adapter;
};

} // namespace Ads

using Ads::AdManager;

} // namespace Orvanta
