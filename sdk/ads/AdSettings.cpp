/*
 * Loads the ad settings assets on first use and hands out their values. The two header-backed
 * loaders that keep an _isLoaded flag try once and leave their instance null when the asset is
 * missing, while the dynamic interval settings fall back to a created object, so their readers
 * need no null check.
 */
#include "sdk/ads/AdSettings.h"

#include "engine/content/Register.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/util/SettingAssetHelper.h"

namespace Orvanta::Ads {

REGISTER(HeaderBiddingSetting, _aosPlatformInfo, _iosPlatformInfo);
REGISTER(OvDspSettings, sdkKey, interstitialUnitAndroid, interstitialUnitIOS, rewardedUnitAndroid, rewardedUnitIOS);

HeaderBiddingSetting::PlatformInfo HeaderBiddingSetting::CurPlatform()
{
    if (!std::exchange(_isLoaded, true))
        _instance = Assets::TryLoad<Self>("Orvanta/HeaderBiddingSetting");
    if (!_instance)
        return {};
    // The caller gets its own copy. When IsAndroid is false the iOS ids are used, whatever the
    // platform.
    return BuildSetting::IsAndroid() ? _instance->_aosPlatformInfo : _instance->_iosPlatformInfo;
}

Ref<OvDspSettings> OvDspSettings::Instance()
{
    if (!std::exchange(_isLoaded, true))
        _instance = Assets::TryLoad<Self>(ResourcesPath);
    return _instance;
}

} // namespace Orvanta::Ads

namespace Orvanta::FeatureTemplate::DynamicIntervalIS {

REGISTER(DynamicIntervalISSettings, _enableIntervalForEditor, _enableLog, _enableGizmos);

void DynamicIntervalISSettings::Init()
{
    if (!_settings)
        _settings = FeatureTemplate::Common::SettingsUtil::LoadSettingsFile<Self>();
    if (_settings)
        return;
    Log::Info("[Orvanta.DynamicIntervalISSettings.Init] 리소스 파일이 없습니다. 기본 값 을 사용합니다.");
    // Storing the created object ends the search: the next Init finds _settings set and neither
    // loads nor logs again.
    _settings = Assets::Create<Self>();
}

bool DynamicIntervalISSettings::EnableGizmo()
{
    Init();
    return _settings->_enableGizmos;
}

bool DynamicIntervalISSettings::EnableLog()
{
    Init();
    return _settings->_enableLog;
}

} // namespace Orvanta::FeatureTemplate::DynamicIntervalIS
