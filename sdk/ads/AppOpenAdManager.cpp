#include "sdk/ads/AppOpenAdManager.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/DeviceInfo.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/TestLabManager.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/ads/AdServices.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta {
namespace {

using namespace Services;

LogClassPrinter _logPrinter("DirectNetworkAppOpenAdapter", "#8b4513");

void ReportRevenue(int64_t micros, const std::string& currency)
{
    _logPrinter.Log("OnAdPaid", fmt::format("currency: {},  value: {}", currency, micros));
    const std::string label = "APP_OPEN";
    AnalyticsManager::Instance().AdEvent.RevenuePaid(
        {EAdType::AppOpen, std::string(AdNetworks::Second), BuildSetting::APPOPEN_AD_ID(), label, label, label, label,
         static_cast<float>(micros) / 1'000'000.0f, DeviceInfoManager::CountryCode()});
}

} // namespace

AppOpenAdManager& AppOpenAdManager::Instance()
{
    static AppOpenAdManager _instance;
    return _instance;
}

void AppOpenAdManager::LoadAd()
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("LoadAd");
    log.Call("AppOpenAd.Load");
    const auto onLoaded = [this, &log](const std::optional<AdError>& error) {
        log.Log(fmt::format("AppOpenAd.Load. result: {}", !error));
        if (error)
            return log.Stop("Failed to load ad. reason: " + error->Message);
        _isLoaded = true;
    };
    DirectNetwork::LoadAppOpenAd(BuildSetting::APPOPEN_AD_ID(), {this, onLoaded});
}

void AppOpenAdManager::ShowAdIfAvailable()
{
    if (TestLabManager::IsDisableAds)
        return;
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("ShowAdIfAvailable");
    if (!_isLoaded)
        return log.Stop("is not ad available");
    if (IsShowingAd)
        return log.Stop("Is showing ad");

    const auto onFailed = [this, &log](const AdError& error) {
        log.Log("reason: " + error.Message);
        Reload();
    };
    DirectNetwork::ShowAppOpenAd({.Opened = {this, [this] { IsShowingAd = true; }},
                                  .Closed = {this, &AppOpenAdManager::Reload},
                                  .FailedToShow = {this, onFailed},
                                  .Paid = {this, ReportRevenue}});
}

void AppOpenAdManager::Reload()
{
    _isLoaded = IsShowingAd = false;
    LoadAd();
}

} // namespace Orvanta
