#pragma once

#include "engine/core/DateTime.h"
#include "sdk/Prelude.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta::RireroRid::Ads {

enum class EBannerPosition { Top = 0, Bottom = 1 };

/// The game's only door to advertising. A placement is one of the game's enumerators, and is passed on by name.
namespace AdsHelper {

class Banner {
public:
    /// Only the first call does anything.
    static void Load(EBannerPosition position);
    static void Show();
    static void Hide();

    static inline bool IsLoaded = false;
    static inline bool IsVisibled = false;
    static inline EBannerPosition BannerPositionEnum = EBannerPosition::Bottom;
};

class Interstitial {
public:
    static bool IsAdReady();
    static bool HasNoAds();
    static bool IsOnSkippedCheat();

    /// Calls back exactly once, shown or not, and within 30 seconds of game time.
    template<NamedEnum Placement>
    static void Show(Placement placement, Action done)
    {
        _ShowInterstitial(EnumName(placement), done);
    }

private:
    static void _ShowInterstitial(const std::string& placement, Action done);
    static void EndRequest();

    static inline Action _doneCallback;
    static inline RoutineHandle _coTimeOut;
    static inline LogClassPrinter _logPrinter{"AdsHelper.Interstitial", "ff6347"};
};

class RewardedVideo {
public:
    static bool IsAdReady();
    static bool IsOnSkippedCheat();

    /// Tells whether the reward was earned. Players without ads get these too.
    /// The placement `None` is logged as an error, and shown all the same.
    template<NamedEnum Placement>
    static void Show(Placement placement, Callback<bool> done)
    {
        const std::string name(EnumName(placement));
        const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Show");
        log.Begin("placement: " + name);
        if (placement == Placement{})
            log.Error("placement is unknown.");
        _ShowRewardedVideo(name, done);
    }

private:
    static void _ShowRewardedVideo(const std::string& placement, Callback<bool> done);

    static inline LogClassPrinter _logPrinter{"AdsHelper.RewardedVideo", "ff8c00"};
};

class PausedAdController;

/// The ad after a stay in the background, unless it was another ad or a purchase that took the player there.
class Paused {
public:
    enum ELockPlacement { None = 0, AdsInterstitial = 1, AdsRewardedVideo = 2, InAppPurchase = 4 };

    static void Init();
    static void SetLock(ELockPlacement placement, bool lockStatus);
    static bool IsLocked(int placements = ~0) { return (_lockPlacements & placements) != 0; }

    static inline bool IsInited = false;
    static inline bool IsEnabled = false;
    static inline DateTime LastTimePaused;
    static inline float Interval = 5;

private:
    static inline Ref<PausedAdController> _controller;
    static inline int _lockPlacements = None;
};

} // namespace AdsHelper
} // namespace Orvanta::RireroRid::Ads

namespace Orvanta {
namespace AdsHelper = RireroRid::Ads::AdsHelper;
using RireroRid::Ads::EBannerPosition;
} // namespace Orvanta
