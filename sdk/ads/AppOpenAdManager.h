#pragma once

#include "sdk/Prelude.h"
#include "sdk/util/LogClassPrinter.h"

namespace Orvanta {

/// What the app-open ads need of the network that serves them.
class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;
    virtual bool IsAdAvailable() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable() = 0;
};

namespace Ads::AppOpenAdapter {

/// Asks the second network, directly, for the app-open ad unit of the build settings.
class DirectNetworkAppOpenAdapter : public IAppOpenAdapter, public Lifetime {
public:
    bool IsAdAvailable() const override { return _appOpenAd.has_value(); }
    /// A failed load is not tried again.
    void LoadAd() override;
    void ShowAdIfAvailable() override;

    /// The app-open unit of the build settings.
    static std::string AD_UNIT_ID();

private:
    static void OnAdPaid(std::optional<int64_t> micros, const std::string& currency);
    void Forget();

    static inline LogClassPrinter _logPrinter{"DirectNetworkAppOpenAdapter", "#8b4513"};

    /// The unit of the ad that is loaded, if one is.
    std::optional<std::string> _appOpenAd;

public:
    bool IsShowingAd = false;
};

} // namespace Ads::AppOpenAdapter

namespace Ads {

/// The ad shown at launch and after a stay in the background. It comes straight from the second network.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();

    bool IsAdAvailable() const { return _adapter && _adapter->IsAdAvailable(); }
    void LoadAd();
    void ShowAdIfAvailable();

private:
    static inline std::unique_ptr<AppOpenAdManager> _instance;
    std::unique_ptr<IAppOpenAdapter> _adapter = std::make_unique<AppOpenAdapter::DirectNetworkAppOpenAdapter>();
};

} // namespace Ads

using Ads::AppOpenAdManager;
using Ads::AppOpenAdapter::DirectNetworkAppOpenAdapter;

} // namespace Orvanta
