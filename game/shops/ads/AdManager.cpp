/*
 * Shows rewarded ads, interstitials and the banner, and reports and counts the results. A rewarded
 * request tries a skip key first, then the test window, then the ad layer, and its callbacks
 * travel with the request rather than in shared fields. For the banner, what was requested and
 * what is visible are kept apart: the four public calls change only the request or the list of
 * suppressing panels, and `RefreshBannerState` works out the rest.
 */
#include "game/shops/ads/AdManager.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/startup/AppInitializer.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/popups/ConfirmWindow.h"
#include "sdk/ads/AdsHelper.h"

namespace Pelanor::Controllers {

REGISTER(AdManager);

namespace {

namespace AdsHelper = Orvanta::AdsHelper;

void Report(RVAdID placement, AdManager::AdStatus status)
{
    AnalyticsController::SendRewardVideoAdEvent(EnumName(placement), EnumName(status));
}

void Report(AdManager::ISAdID placement, AdManager::AdStatus status)
{
    AnalyticsController::SendInterstitialAdEvent(EnumName(placement), EnumName(status));
}

} // namespace

void AdManager::OnCreate()
{
    // The first manager stays in charge; a later one neither replaces it nor subscribes.
    if (Instance)
        return;
    Instance = this;
    ShowConfirmWindow = false;
    // The ad layer starts only after everything has loaded.
    AppInitializer::OnEverythingLoad.Subscribe(this, [] { AdsHelper::Paused::Init(); });
}

bool AdManager::HasSkipKey() { return !CurrencyManager::Instance->SkipKeyCurrency->IsEmpty(); }

bool AdManager::TryUseSkipKey()
{
    if (!HasSkipKey())
        return false;
    CurrencyManager::Instance->SkipKeyCurrency->DeductFromAccount(1);
    return true;
}

bool AdManager::IsRewardedAdAvailable() const
{
    // Mirrors the three ways in which `ShowRewardedAd` can serve a request, so a change to one
    // belongs in the other.
    return HasSkipKey() || ShowConfirmWindow || AdsHelper::RewardedVideo::IsAdReady();
}

void AdManager::ShowRewardedAd(RVAdID placement, Action onSuccess, Action onClose)
{
    _lastRvAdID = placement;
    // A key replaces the ad and counts as a watched one. Both callbacks run before this method
    // returns, so callers must be ready for an immediate reward.
    if (TryUseSkipKey()) {
        GamePlayDataManager::Instance->IncreaseRvAdWatchCount();
        Report(placement, AdStatus::Success);
        onSuccess();
        onClose();
        return;
    }
    if (ShowConfirmWindow)
        return ShowTestRewardedAd(placement, onSuccess, onClose);

    // Each request carries its own callbacks and reports under its own placement, so a refused second one cannot take
    // the first one's reward nor be counted in its name.
    const auto onResult = [=, this](bool earned) {
        if (earned)
            Log::Info("Rewarded Ad Success: {}", EnumName(placement));
        else
            Log::Info("Rewarded Ad Failed: {}", EnumName(placement));
        // The reward is given before `onClose`, which runs for a failed ad as well.
        if (earned) {
            onSuccess();
            OnRewardedSuccess.Raise();
            GamePlayDataManager::Instance->IncreaseRvAdWatchCount();
        }
        Report(placement, earned ? AdStatus::Success : AdStatus::Failure);
        iOSAudioFix::TryFixIOSAudio();
        onClose();
    };
    AdsHelper::RewardedVideo::Show(placement, {this, onResult});
}

void AdManager::ShowTestRewardedAd(RVAdID placement, Action onSuccess, Action onClose)
{
    const auto succeed = [=, this] {
        GamePlayDataManager::Instance->IncreaseRvAdWatchCount();
        onSuccess();
        OnRewardedSuccess.Raise();
        onClose();
    };
    const auto& texts = LocalizationManager::Instance->CommonFields;
    // Confirming runs the reward and then `onClose`; declining runs `onClose` alone.
    ConfirmWindow::ShowWindow(texts.TestRewardedAd, {EnumName(placement)}, {this, succeed}, onClose,
                              texts.Success.Get(), texts.Fail.Get());
}

bool AdManager::IsInterstitialAdAvailable() const { return ShowConfirmWindow || AdsHelper::Interstitial::IsAdReady(); }

void AdManager::ShowInterstitial(ISAdID placement, Callback<bool> onClose)
{
    _lastISAdID = placement;
    Report(placement, AdStatus::Open);
    // As with rewarded videos, the request keeps its own callback and placement: the ad layer answers a refused second
    // request at once, and a shared slot would then tell the second caller twice and the first never.
    const auto finish = [onClose] {
        // The callback gets true once the ad is over; false comes only from declining the test
        // window.
        onClose(true);
        GamePlayDataManager::Instance->IncreaseIsAdWatchCount();
    };
    if (ShowConfirmWindow) {
        ConfirmWindow::ShowWindow(LocalizationManager::Instance->CommonFields.TestInterstitialAd, {EnumName(placement)},
                                  {this, finish}, {this, [onClose] { onClose(false); }});
        return;
    }
    const auto done = [=] {
        finish();
        iOSAudioFix::TryFixIOSAudio();
        Report(placement, AdStatus::Success);
    };
    AdsHelper::Interstitial::Show(placement, {this, done});
}

void AdManager::ShowBanner()
{
    // The purchase stops only new requests; `HideBanner` has no such check and can still take a
    // banner down.
    if (PurchaseManager::Instance->HasPurchasedNoAds())
        return;
    Log::Info("Showing Banner");
    _bannerRequested = true;
    RefreshBannerState();
}

void AdManager::HideBanner()
{
    Log::Info("Hiding Banner");
    _bannerRequested = false;
    RefreshBannerState();
}

void AdManager::SuppressBanner(Ref<Object> panel)
{
    // A panel is listed once however often it asks, so a single `UnsuppressBanner` releases it.
    AddUnique(_bannerSuppressors, panel);
    RefreshBannerState();
}

void AdManager::UnsuppressBanner(Ref<Object> panel)
{
    std::erase(_bannerSuppressors, panel);
    RefreshBannerState();
}

void AdManager::RefreshBannerState()
{
    if (_bannerRequested) {
        // Drops references that have become empty, since a panel that is gone can no longer
        // release the banner itself.
        std::erase_if(_bannerSuppressors, [](const Ref<Object>& panel) { return !panel; });
        const bool visible = _bannerSuppressors.empty();
        // Acts only on a change, so repeated calls neither touch the ad layer nor raise the event
        // again.
        if (_isBannerVisible != visible) {
            _isBannerVisible = visible;
            if (!visible) {
                if (_hasInitializedBanner)
                    AdsHelper::Banner::Hide();
            } else {
                if (!_hasInitializedBanner) {
                    // Loading waits until the banner is first to be seen, and happens once.
                    AdsHelper::Banner::Load(Orvanta::EBannerPosition::Bottom);
                    _hasInitializedBanner = true;
                }
                AdsHelper::Banner::Show();
            }
            BannerVisibilityChangedEvent.Raise(_isBannerVisible);
        }
    } else if (_isBannerVisible) {
        _isBannerVisible = false;
        if (_hasInitializedBanner)
            AdsHelper::Banner::Hide();
        BannerVisibilityChangedEvent.Raise(false);
    }
    // This event follows the request, not the visibility: `ShowBanner` under an open suppressing
    // panel raises it with true while the banner stays hidden.
    if (_isShowingBanner != _bannerRequested) {
        _isShowingBanner = _bannerRequested;
        BannerAdDisplayedEvent.Raise(_bannerRequested);
    }
}

float AdManager::GetBannerHeight()
{
    float units = 44;
    if constexpr (Application::Platform == "iOS") {
        units = Screen::SafeArea().y > 0 ? 44 : 36;
    } else {
        // The screen's density always has a value here, so the fallback of 44 units is never needed.
        const float dpi = Screen::Dpi();
        // Grows with density between two limits: 31 units up to 300 dpi, 37.5 at 390 and 44 from
        // 480 on.
        units = 31 + 13 * Math::Clamp01((dpi - 300) / 180);
    }
    // Turns units into pixels, one to one at 160 dpi: 44 units at 480 dpi make 132 pixels.
    return units * Screen::Dpi() / 160;
}

} // namespace Pelanor::Controllers
