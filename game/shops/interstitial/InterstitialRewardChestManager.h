#pragma once

#include "game/data/currencies/Currency.h"
#include "game/enemies/rewards/DroppableItemContainer.h"

namespace Pelanor {

class AdVsNoAdsUI;
class BaseRemoteConfigDataBool;
class BaseUpgradeData;
class ISAdCountdownUI;
namespace Data {
class CurrencyISAdOfferData;
class ISRewardChestConfigData;
} // namespace Data
using Data::CurrencyISAdOfferData;
using Data::ISRewardChestConfigData;
class PlayerBaseOperations;
class RewardDropContainerManager;

namespace Utilities {

/// What the interstitial chest holds: the free entries of one table, and one free entry drawn from the other.
struct ISRewardCalculator {
    CurrencyToAmount CalculateReward(int playerLevel) const;

    Ref<CurrencyISAdOfferData> m_CurrencyISAdOfferData;
    OptionalRef<BaseUpgradeData> m_PlayerUpgradeData;
    OptionalRef<BaseUpgradeData> m_BlackMarketUpgradeData;

    FIELDS(m_CurrencyISAdOfferData, m_PlayerUpgradeData, m_BlackMarketUpgradeData)
};

} // namespace Utilities

using Utilities::ISRewardCalculator;

namespace Controllers {

/// Entering a base may announce an interstitial, after which a chest of currencies falls beside the crab. The first
/// time in a scene the player may buy remove-ads instead.
class InterstitialRewardChestManager : public Component {
    ENGINE_TYPE(InterstitialRewardChestManager, Component)

public:
    static inline Ref<InterstitialRewardChestManager> Instance;

    void TryToShowISAd();
    void ShowCooldownUI();
    void OnPlayWithAdsClicked();
    void OnCooldownUICompleted();
    void OnInterstitialAdClosed(bool shown);
    void OnRewardedSuccess();
    bool IsOrvantaDynamicIntervalActive() const;
    bool HasPassedXpToShowISAd() const;
    void DropRewardChest();
    /// Turns an amount of each currency into what the chest spills.
    std::vector<DroppableItemContainer> BuildDropList(const CurrencyToAmount& rewards) const;

    /// Seconds of game time since the start; it outlives the scene, and 0 means not yet set.
    static inline float _NextRewardTime = 0;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    Vec3 LandingPoint() const;

    Ref<ISRewardChestConfigData> m_RewardChestConfigData;
    ISRewardCalculator m_IsRewardCalculator;
    Ref<BaseRemoteConfigDataBool> m_EnableNoAds;
    int m_CountdownSeconds = 3;
    int m_RetryTimeInSeconds = 20;
    float m_PreferredDistanceForChest = 4;
    float m_MinDistanceForChest = 2.5f;
    float m_DropAngleRangeForChest = 60;
    int m_TryTimesForChest = 8;
    bool m_FocusOnChest = true;
    float m_FocusOnChestDuration = 2;
    int m_SingleMeatCount = 6;
    int m_BundleMeatCount = 2;

    Ref<Transform> _emptyFocusObject;
    bool _isShowingCountdownUI = false;
    bool _hasShownNoAdsUI = false;
    Ref<ISAdCountdownUI> _countdown;
    Ref<RewardDropContainerManager> _rewardDropContainerManager;
    Ref<AdVsNoAdsUI> _choice;
    Ref<PlayerBaseOperations> _playerBaseOperations;
};

} // namespace Controllers

using Controllers::InterstitialRewardChestManager;

} // namespace Pelanor
