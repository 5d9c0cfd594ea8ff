/*
 * Loads the build's settings asset on first use and supplies the values that need a fallback.
 * Getters go through Values, which gives either the loaded asset or an object with the default
 * values, so they need no null check of their own.
 */
#include "sdk/core/BuildSetting.h"

#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Sprite.h"
#include "sdk/util/SettingAssetHelper.h"

namespace Orvanta::BuildTools {

// The names follow the order in which the class declares its fields, with _mediationSdkKey last in
// both; keep the two in step.
REGISTER(BuildSetting, _dev, _code, _staticSheetName, _secondAttributionKey, _secondAttributionSecret, _apple_store_id,
         _uriScheme, _iosUriSchemeIdentifier, _iosUniversalLinkHost, _androidAppLinkHost, _androidActivityName,
         _attributionDevKey, _attributionAppId_aos, _attributionAppId_ios, _teamChatChannel, _developerId,
         _exDeveloperIds, _rewardedVideo_aos, _interstitial_aos, _banner_aos, _rewardedVideo_ios, _interstitial_ios,
         _banner_ios, _directNetwork_rewardedVideo_aos, _directNetwork_interstitial_aos, _directNetwork_banner_aos,
         _directNetwork_rewardedVideo_ios, _directNetwork_interstitial_ios, _directNetwork_banner_ios,
         _bidfloor_interstitial_ios, _bidfloor_reward_ios, _bidfloor_interstitial_aos, _bidfloor_reward_aos, _mrec_aos,
         _mrec_ios, _audioAd_appkey_aos, _audioAd_appkey_ios, _audioAd_placement_aos, _audioAd_placement_ios,
         _appopen_ads_aos, _appopen_ads_ios, _mediation_appopen_ads_aos, _mediation_appopen_ads_ios, _partnerLogo,
         _isOnDebugLogAtReleaseMode, _isDeployAll, _bundleId, _optimizedFramePacing, _offerwall_sdk_key_aos,
         _offerwall_sdk_key_ios, _cloudProjectNumber, _mediationSdkKey);

Ref<BuildSetting> BuildSetting::singleton()
{
    // Only a successful load is kept. While the asset is missing, each call tries to load it
    // again.
    if (!_instance)
        _instance = Assets::TryLoad<BuildSetting>(SettingAssetHelper::GetDefaultResourcePath<BuildSetting>());
    return _instance;
}

std::string BuildSetting::STATIC_SHEET_NAME()
{
    // Without a sheet name of its own, a build uses its code as the name.
    return Values()._staticSheetName.empty() ? CODE() : Values()._staticSheetName;
}

std::string BuildSetting::TEAM_CHAT_CHANNEL()
{
    return Values()._teamChatChannel.empty() ? Settings::GetString("sdk.teamChatChannel") : Values()._teamChatChannel;
}

std::string BuildSetting::BACKEND_DATABASE_URL()
{
    return Settings::GetString("sdk.backendDatabase", Web::LocalOrigin) + "/statics";
}

const BuildSetting& BuildSetting::Values()
{
    static const BuildSetting defaults;
    // singleton() must run before _instance is dereferenced, since it is what fills it. The static
    // defaults outlive the call, so the returned reference stays valid.
    return singleton() ? *_instance : defaults;
}

bool BuildSetting::IsAndroid() { return Settings::GetString("device.platform") != "ios"; }

} // namespace Orvanta::BuildTools
