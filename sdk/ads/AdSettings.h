/*
 * Declares three settings assets, each reached through static members that share one lazily loaded
 * instance. The header bidding ids and the dynamic interval switches are read through static
 * getters that load on demand, whereas OvDspSettings hands out the instance itself and leaves the
 * null check to its caller.
 */
#pragma once

#include "sdk/Prelude.h"

namespace Orvanta::Ads {

/// An empty id switches header bidding off for its part.
class HeaderBiddingSetting : public Asset {
    ENGINE_TYPE(HeaderBiddingSetting, Asset)

public:
    struct Slots {
        std::string Banner, Interstitial, RewardedVideo;
        FIELDS(Banner, Interstitial, RewardedVideo)
    };
    struct PlatformInfo {
        std::string Id;
        Slots SlotIds;
        FIELDS(Id, SlotIds)
    };

    /// All empty without the asset.
    static PlatformInfo CurPlatform();
    // Like the slot getters below, this takes a whole PlatformInfo by value and keeps one string,
    // so the result stays valid on its own.
    static std::string AppId() { return CurPlatform().Id; }
    static std::string BannerSlotId() { return CurPlatform().SlotIds.Banner; }
    static std::string InterstitialSlotId() { return CurPlatform().SlotIds.Interstitial; }
    static std::string RewardedVideoSlotId() { return CurPlatform().SlotIds.RewardedVideo; }

private:
    PlatformInfo _aosPlatformInfo;
    PlatformInfo _iosPlatformInfo;

    static inline Ref<HeaderBiddingSetting> _instance;
    // Tells "not tried yet" from "tried and missing", which a null _instance alone cannot do.
    static inline bool _isLoaded = false;
};

/// The publisher's own ad network.
class OvDspSettings : public Asset {
    ENGINE_TYPE(OvDspSettings, Asset)

public:
    static constexpr std::string_view ResourcesPath = "Orvanta/OvDspSettings";

    // Null when the asset is missing, so test it before reading a key or unit; those getters
    // return references into the asset.
    static Ref<OvDspSettings> Instance();
    const std::string& SdkKey() const { return sdkKey; }
    const std::string& InterstitialUnitId() const { return interstitialUnitAndroid; }
    const std::string& RewardedUnitId() const { return rewardedUnitAndroid; }

private:
    static inline Ref<OvDspSettings> _instance;
    /// A missing asset is not looked for again.
    static inline bool _isLoaded = false;

    std::string sdkKey;
    std::string interstitialUnitAndroid, interstitialUnitIOS;
    std::string rewardedUnitAndroid, rewardedUnitIOS;
};

} // namespace Orvanta::Ads

namespace Orvanta::FeatureTemplate::DynamicIntervalIS {

/// For a template feature that spaces interstitials dynamically.
class DynamicIntervalISSettings : public Asset {
    ENGINE_TYPE(DynamicIntervalISSettings, Asset)

public:
    static void Init();
    static bool EnableGizmo();
    static bool EnableLog();

private:
    // Null until the first Init, which the two getters call themselves.
    static inline Ref<DynamicIntervalISSettings> _settings;

    // These initial values are what a project without the asset runs with: logging on, gizmos off.
    bool _enableIntervalForEditor = true;
    bool _enableLog = true;
    bool _enableGizmos = false;
};

} // namespace Orvanta::FeatureTemplate::DynamicIntervalIS

namespace Orvanta {
using Ads::HeaderBiddingSetting;
using Ads::OvDspSettings;
using FeatureTemplate::DynamicIntervalIS::DynamicIntervalISSettings;
} // namespace Orvanta
