#pragma once

#include "game/Prelude.h"
#include "game/shops/ads/RVAdID.h"

namespace Pelanor {
namespace Controllers {

/// The game's one way to show advertising.
class AdManager : public Component {
    ENGINE_TYPE(AdManager, Component)

public:
    /// Kept outside the class so that data types can name a placement without the manager.
    using RVAdID = Pelanor::RVAdID;
    ENGINE_NESTED_ENUM(ISAdID, None = 0, IS_Reward_Chest = 10);
    ENGINE_NESTED_ENUM(AdStatus, Suggested = 0, Open = 1, Close = 2, Success = 3, Failure = 4);
    ENGINE_NESTED_ENUM(AdCategory, None = 0, InterstitialAd = 1, RewardAd = 2);

    static inline Ref<AdManager> Instance;
    /// Test mode: every ad becomes a confirmation window.
    static inline bool ShowConfirmWindow = false;
    /// Not raised for a skip ticket.
    Event<> OnRewardedSuccess;

    /// Spends a skip ticket instead, if there is one. `onClose` follows either way.
    void ShowRewardedAd(RVAdID placement, Action onSuccess, Action onClose = {});
    bool IsRewardedAdAvailable() const;
    static bool HasSkipKey();
    static bool TryUseSkipKey();

    /// True once the ad layer is done, whether it showed anything or not; false only when a tester refuses.
    void ShowInterstitial(ISAdID placement, Callback<bool> onClose);
    bool IsInterstitialAdAvailable() const;

    void ShowBanner();
    void HideBanner();
    /// The banner stays away while any panel asks for that.
    void SuppressBanner(Ref<Object> panel);
    void UnsuppressBanner(Ref<Object> panel);
    /// In pixels.
    static float GetBannerHeight();

    /// Requested and not suppressed.
    bool IsBannerVisible() const { return _isBannerVisible; }
    /// Requested.
    bool IsShowingBanner() const { return _isShowingBanner; }

private:
    /// Layout tests set the request without the purchases a real request asks.
    friend struct BannerStateSeam;

    void OnCreate() override;
    void ShowTestRewardedAd(RVAdID placement, Action onSuccess, Action onClose);
    void RefreshBannerState();

    RVAdID _lastRvAdID = RVAdID::None;
    ISAdID _lastISAdID = ISAdID::None;
    bool _bannerRequested = false;
    /// Each panel once; a destroyed one reads as empty and is purged.
    std::vector<Ref<Object>> _bannerSuppressors;
    bool _hasInitializedBanner = false;
    bool _isBannerVisible = false;
    bool _isShowingBanner = false;

public:
    Event<bool> BannerVisibilityChangedEvent;
    Event<bool> BannerAdDisplayedEvent;
};

} // namespace Controllers

using Controllers::AdManager;

} // namespace Pelanor
