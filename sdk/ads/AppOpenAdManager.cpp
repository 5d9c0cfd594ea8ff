/*
 * Keeps one app-open ad loaded and shows it on request. The manager is a singleton made on first
 * use that forwards to its adapter. The adapter runs a cycle: a successful load stores the ad
 * unit, a show needs that stored unit, and closing or a failed show clears it and starts the next
 * load. LoadAd has to be called from outside to start the cycle, because a show without a loaded
 * ad does not trigger a load.
 */
#include "sdk/ads/AppOpenAdManager.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "analytics/sdk/DeviceInfo.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/TestLabManager.h"
#include "sdk/util/LogClassPrinter.h"
#include "services/ads/AdServices.h"
#include "services/analytics/AnalyticsServices.h"

namespace Orvanta::Ads {

using namespace Services;

AppOpenAdManager& AppOpenAdManager::Instance()
{
    if (!_instance)
        _instance = std::make_unique<AppOpenAdManager>();
    return *_instance;
}

void AppOpenAdManager::LoadAd()
{
    if (_adapter)
        _adapter->LoadAd();
}

void AppOpenAdManager::ShowAdIfAvailable()
{
    // The test-lab flag holds back showing alone; LoadAd does not look at it.
    if (TestLabManager::IsDisableAds || !_adapter)
        return;
    _adapter->ShowAdIfAvailable();
}

namespace AppOpenAdapter {

std::string DirectNetworkAppOpenAdapter::AD_UNIT_ID() { return BuildSetting::APPOPEN_AD_ID(); }

void DirectNetworkAppOpenAdapter::LoadAd()
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("LoadAd");
    log.Call("AppOpenAd.Load");
    const std::string unit = AD_UNIT_ID();
    const auto onLoaded = [this, &log, unit](const std::optional<AdError>& error) {
        log.Log(fmt::format("AppOpenAd.Load. result: {}", error ? "False" : "True"));
        if (error)
            return log.Stop("Failed to load ad. reason: " + error->Message);
        // Holding the unit is what marks an ad as available. A failed load leaves the earlier
        // value as it was.
        _appOpenAd = unit;
    };
    DirectNetwork::LoadAppOpenAd(unit, {this, onLoaded});
}

void DirectNetworkAppOpenAdapter::ShowAdIfAvailable()
{
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("ShowAdIfAvailable");
    if (!_appOpenAd)
        return log.Stop("is not ad available");
    if (IsShowingAd)
        return log.Stop("Is showing ad");

    const auto onFailed = [this](const std::optional<AdError>& error) {
        _logPrinter.Log("OnAdFailedToShow", "reason: " + (error ? error->Message : std::string("unknown")));
        Forget();
        LoadAd();
    };
    const auto onClosed = [this] {
        // The unit is dropped before the reload; afterwards, Forget could wipe out a load that had
        // already answered.
        Forget();
        LoadAd();
    };
    DirectNetwork::ShowAppOpenAd({.Opened = {this, [this] { IsShowingAd = true; }},
                                  .Closed = {this, onClosed},
                                  .ImpressionRecorded = {this, [] { _logPrinter.Log("OnAdImpressionRecorded", ""); }},
                                  .FailedToShow = {this, onFailed},
                                  .Paid = {this, OnAdPaid}});
}

void DirectNetworkAppOpenAdapter::OnAdPaid(std::optional<int64_t> micros, const std::string& currency)
{
    // Without an amount there is nothing to convert, so no revenue is reported.
    if (!micros)
        return _logPrinter.GetFuncPrinter("OnAdPaid").Error("value is null");
    _logPrinter.Log("OnAdPaid", fmt::format("currency: {},  value: {}", currency, *micros));
    const std::string label = "APP_OPEN";
    // Micros are millionths of a currency unit: 1,500,000 is reported as 1.5.
    AnalyticsManager::Instance().AdEvent().RevenuePaid(
        {EAdType::AppOpen, std::string(AdNetworks::Second), AD_UNIT_ID(), label, label, label, label,
         static_cast<float>(*micros) / 1'000'000.0f, DeviceInfoManager::CountryCode()});
}

// Also after a failed show: one that failed once open must not block every later one.
void DirectNetworkAppOpenAdapter::Forget()
{
    _appOpenAd.reset();
    IsShowingAd = false;
}

} // namespace AppOpenAdapter

} // namespace Orvanta::Ads
