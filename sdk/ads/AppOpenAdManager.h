#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {

/// The ad shown at launch and after a stay in the background. It comes straight from the second network.
class AppOpenAdManager : public Lifetime {
public:
    static AppOpenAdManager& Instance();

    bool IsAdAvailable() const { return _isLoaded; }
    /// A failed load is not tried again.
    void LoadAd();
    void ShowAdIfAvailable();

    bool IsShowingAd = false;

private:
    void Reload();

    bool _isLoaded = false;
};

} // namespace Orvanta
