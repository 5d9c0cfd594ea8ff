/*
 * Runs the overlay's buttons: each one writes a line to the on-screen log and then calls
 * AdManager. Interstitial and rewarded requests stop early, with a logged reason, when ads are
 * disabled or not ready, and their results come back later as another log line.
 */
#include "sdk/ads/AdTestUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "sdk/ads/AdManager.h"

namespace Orvanta::Ads {

REGISTER(AdTestUI, _log, OnClearLog, OnClose, OnShowBanner, OnHideBanner, OnShowInterstitial, OnShowRewardVideo);

void AdTestUI::Create()
{
    // One overlay at a time: a call while _it is set does nothing.
    if (!_it)
        _it = Instantiate(Prefab<AdTestUI>("AdTestUI"));
}

void AdTestUI::Start() { GetSceneObject()->KeepAcrossScenes(); }

// The line break goes in front, so "a" and then "b" on an empty log give a blank line, "a" and
// "b".
void AdTestUI::AppendLog(const std::string& line) { _log->SetText(_log->GetText() + "\n" + line); }

void AdTestUI::OnClearLog() { _log->SetText(std::string()); }

void AdTestUI::OnClose()
{
    // Clearing _it lets a later Create build a new overlay.
    _it = nullptr;
    Destroy(GetSceneObject());
}

bool AdTestUI::CheckEnabled()
{
    if (!AdManager::Enable)
        AppendLog("AdManager is disabled");
    return AdManager::Enable;
}

void AdTestUI::OnShowBanner()
{
    AppendLog("AdManager.ShowBanner");
    CheckEnabled();
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner()
{
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial()
{
    AppendLog("AdManager.ShowInterstitial");
    if (!CheckEnabled())
        return;
    // Checking first lets the log tell an ad that was not loaded from a request that ended in
    // False.
    if (!AdManager::IsInterstitialReady())
        return AppendLog("Interstitial is not ready");
    const auto onComplete = [this](bool shown) {
        AppendLog(fmt::format("AdManager.ShowInterstitial.onComplete : {}", shown ? "True" : "False"));
    };
    AdManager::ShowInterstitial({this, onComplete}, "", true, 5);
}

void AdTestUI::OnShowRewardVideo()
{
    AppendLog("AdManager.ShowRewardedVideo");
    if (!CheckEnabled())
        return;
    if (!AdManager::IsRewardedAdReady())
        return AppendLog("RewardedVideo is not ready");
    const auto onComplete = [this](Code code) {
        AppendLog("AdManager.ShowRewardedVideo.onComplete : " + EnumName(code));
    };
    AdManager::ShowRewardedVideo({this, onComplete}, "", true, 5);
}

} // namespace Orvanta::Ads
