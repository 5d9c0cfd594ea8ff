#pragma once

#include "sdk/Prelude.h"

namespace Engine {
class Text;
}

namespace Orvanta {

namespace Ads {

/// A developers' overlay that calls the ad manager directly, past the interstitial rules.
class AdTestUI : public Component {
    ENGINE_TYPE(AdTestUI, Component)

public:
    static void Create();

    void AppendLog(const std::string& line);
    void OnClearLog();
    void OnClose();
    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();

private:
    void Start() override;
    bool CheckEnabled();

    static inline Ref<AdTestUI> _it;
    Ref<Text> _log;
};

} // namespace Ads

using Ads::AdTestUI;

} // namespace Orvanta
