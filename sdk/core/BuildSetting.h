/*
 * Gives the rest of the program static, read-only access to the values of one build, held in a
 * single cached asset. A getter asks Values for the asset or its defaults and returns a copy of
 * one field. Where Android and iOS differ, ForPlatform first chooses between two fields by
 * IsAndroid. Callers therefore need neither an instance nor a platform check, and an unset value
 * reaches them as its default.
 */
#pragma once

#include "sdk/Prelude.h"

namespace Engine {
// A declaration is enough for the references held here; BuildSetting.cpp includes the full type.
class Sprite;
}

namespace Orvanta {
namespace BuildTools {

/// The ids, keys and switches of one build. Without the asset every getter gives its empty default rather than
/// failing, so that a build that lacks it still starts.
class BuildSetting : public Asset {
    ENGINE_TYPE(BuildSetting, Asset)

public:
    using Texts = std::vector<std::string>;

    // These two are fixed at compile time, and no value in the asset changes them.
    // AttributionVersionHelper passes IS_DEV to the attribution service as its debug switch.
    static constexpr bool IS_DEV = false;
    static constexpr bool IS_DeployAll = true;

    /// Empty while Orvanta/BuildSetting is missing.
    static Ref<BuildSetting> singleton();

    /// A desktop counts as Android, unless the setting `device.platform` is "ios".
    static bool IsAndroid();
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE() { return Values()._isOnDebugLogAtReleaseMode; }
    // This one is true without the asset, because the field starts as true.
    static bool IS_OPTIMIZED_FRAME_PACING() { return Values()._optimizedFramePacing; }
    // Can be empty, both without the asset and when the asset names no logo, so check it before
    // use.
    static Ref<Sprite> PartnerLogo() { return Values()._partnerLogo; }

    // The application and its makers
    static std::string CODE() { return Values()._code; }
    static std::string BundleId() { return Values()._bundleId; }
    static std::string APPLE_STORE_ID() { return Values()._apple_store_id; }
    static std::string DEVELOPER_ID() { return Values()._developerId; }
    // Returns a copy of the whole list; keep the result rather than calling this in a loop.
    static Texts EX_DEVELOPER_IDS() { return Values()._exDeveloperIds; }
    // 0 means that no number is set.
    static int64_t CLOUD_PROJECT_NUMBER() { return Values()._cloudProjectNumber; }
    // Falls back to CODE() when the asset names no sheet, so it is empty only if both are.
    static std::string STATIC_SHEET_NAME();
    static std::string TEAM_CHAT_CHANNEL();
    static std::string BACKEND_DATABASE_URL();

    // Deep links
    static std::string URI_SCHEME() { return Values()._uriScheme; }
    static std::string ANDROID_APP_LINK_HOST() { return Values()._androidAppLinkHost; }
    static std::string ANDROID_ACTIVITY_NAME() { return Values()._androidActivityName; }
    static std::string IOS_URI_SCHEME_IDENTIFIER() { return Values()._iosUriSchemeIdentifier; }
    static std::string IOS_UNIVERSAL_LINK_HOST() { return Values()._iosUniversalLinkHost; }

    // Attribution
    static std::string ATTRIBUTION_DEV_KEY() { return Values()._attributionDevKey; }
    // AttributionVersionHelper does not start the service while this or ATTRIBUTION_DEV_KEY is
    // empty, so a build needs the id of its own platform, not just of one.
    static std::string ATTRIBUTION_APP_ID()
    {
        return ForPlatform(&Self::_attributionAppId_aos, &Self::_attributionAppId_ios);
    }
    static std::string SECOND_ATTRIBUTION_KEY() { return Values()._secondAttributionKey; }
    static std::string SECOND_ATTRIBUTION_SECRET() { return Values()._secondAttributionSecret; }

    // Advertising units; an empty id switches its format off
    static std::string MEDIATION_SDK_KEY() { return Values()._mediationSdkKey; }
    // If only the other platform's field is filled, the result is empty; there is no fallback from
    // one platform to the other.
    static std::string INTERSTITIAL_AD_ID() { return ForPlatform(&Self::_interstitial_aos, &Self::_interstitial_ios); }
    static std::string REWARDED_AD_ID() { return ForPlatform(&Self::_rewardedVideo_aos, &Self::_rewardedVideo_ios); }
    static std::string BANNER_AD_ID() { return ForPlatform(&Self::_banner_aos, &Self::_banner_ios); }
    static std::string MREC_AD_ID() { return ForPlatform(&Self::_mrec_aos, &Self::_mrec_ios); }
    static std::string APPOPEN_AD_ID() { return ForPlatform(&Self::_appopen_ads_aos, &Self::_appopen_ads_ios); }
    static std::string MEDIATION_APPOPEN_AD_ID()
    {
        return ForPlatform(&Self::_mediation_appopen_ads_aos, &Self::_mediation_appopen_ads_ios);
    }
    static std::string DIRECT_NETWORK_REWARDED_AD_ID()
    {
        return ForPlatform(&Self::_directNetwork_rewardedVideo_aos, &Self::_directNetwork_rewardedVideo_ios);
    }
    static std::string DIRECT_NETWORK_INTERSTITIAL_AD_ID()
    {
        return ForPlatform(&Self::_directNetwork_interstitial_aos, &Self::_directNetwork_interstitial_ios);
    }
    static std::string DIRECT_NETWORK_BANNER_AD_ID()
    {
        return ForPlatform(&Self::_directNetwork_banner_aos, &Self::_directNetwork_banner_ios);
    }
    // T is a list here, so an unset value is an empty list rather than an empty text.
    static Texts BIDFLOOR_INTERSTITIAL_AD_IDS()
    {
        return ForPlatform(&Self::_bidfloor_interstitial_aos, &Self::_bidfloor_interstitial_ios);
    }
    static Texts BIDFLOOR_REWARD_AD_IDS()
    {
        return ForPlatform(&Self::_bidfloor_reward_aos, &Self::_bidfloor_reward_ios);
    }

    // These use their Android values everywhere.
    static std::string AUDIO_AD_APP_KEY() { return Values()._audioAd_appkey_aos; }
    static std::string AUDIO_AD_PLACEMENT_ID() { return Values()._audioAd_placement_aos; }
    static std::string OFFERWALL_SDK_KEY() { return Values()._offerwall_sdk_key_aos; }

private:
    // Does not return null: it gives the loaded asset, or the defaults while there is none. The
    // getters copy out of the reference.
    static const BuildSetting& Values();

    // Takes pointers to two fields of the same type and reads the chosen one from Values(). With
    // device.platform set to "ios", BANNER_AD_ID() reads _banner_ios; with any other value it
    // reads _banner_aos. The setting is read at each call, so a change shows at the next one.
    template<class T>
    static T ForPlatform(T BuildSetting::* android, T BuildSetting::* ios)
    {
        return Values().*(IsAndroid() ? android : ios);
    }

    // Shared by all getters and filled by singleton() on the first successful load.
    static inline Ref<BuildSetting> _instance;

    // The initial values from here on are also what the getters return without the asset, so
    // changing one changes how such a build behaves.
    bool _dev = false;
    std::string _code;
    std::string _staticSheetName;
    std::string _secondAttributionKey;
    std::string _secondAttributionSecret;
    std::string _apple_store_id;
    std::string _uriScheme;
    std::string _iosUriSchemeIdentifier;
    std::string _iosUniversalLinkHost;
    std::string _androidAppLinkHost;
    std::string _androidActivityName;
    std::string _attributionDevKey;
    std::string _attributionAppId_aos, _attributionAppId_ios;
    std::string _teamChatChannel;
    std::string _developerId;
    Texts _exDeveloperIds;
    // The suffix _aos marks the field that ForPlatform takes when IsAndroid() is true, and _ios
    // the other; swapping the two arguments compiles without complaint, as the types are equal.
    std::string _rewardedVideo_aos, _interstitial_aos, _banner_aos;
    std::string _rewardedVideo_ios, _interstitial_ios, _banner_ios;
    std::string _directNetwork_rewardedVideo_aos, _directNetwork_interstitial_aos, _directNetwork_banner_aos;
    std::string _directNetwork_rewardedVideo_ios, _directNetwork_interstitial_ios, _directNetwork_banner_ios;
    Texts _bidfloor_interstitial_ios, _bidfloor_reward_ios;
    Texts _bidfloor_interstitial_aos, _bidfloor_reward_aos;
    std::string _mrec_aos, _mrec_ios;
    std::string _audioAd_appkey_aos, _audioAd_appkey_ios;
    std::string _audioAd_placement_aos, _audioAd_placement_ios;
    std::string _appopen_ads_aos, _appopen_ads_ios;
    std::string _mediation_appopen_ads_aos, _mediation_appopen_ads_ios;
    // The logo may be left out, unlike a plain Ref in its declared type.
    OptionalRef<Sprite> _partnerLogo;
    bool _isOnDebugLogAtReleaseMode = false;
    bool _isDeployAll = false;
    std::string _bundleId;
    bool _optimizedFramePacing = true;
    std::string _offerwall_sdk_key_aos, _offerwall_sdk_key_ios;
    int64_t _cloudProjectNumber = 0;
    /// After the publisher's fields: the mediation service needs it to start.
    std::string _mediationSdkKey;
};

} // namespace BuildTools

using BuildTools::BuildSetting;

} // namespace Orvanta
