#pragma once

#include "game/shops/offers/CurrencyOfferData.h"

namespace Pelanor {

namespace UI {
class ADOfferButtonUI;
}
using UI::ADOfferButtonUI;
namespace Data {
class AdOfferRemoteConfigData;
}
using Data::AdOfferRemoteConfigData;
namespace Data {
class BlackMarketUpgradeData;
}
using Data::BlackMarketUpgradeData;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class IUsesAdOfferCurrency;
class PlayerUpgradeData;

/// Marks an object whose components spend currencies that an ad offer may supply.
class AdOfferCurrencyFinder : public Component {
    ENGINE_TYPE(AdOfferCurrencyFinder, Component)

public:
    std::vector<Ref<IUsesAdOfferCurrency>> GetAdOfferCurrencyUsers() const;
};

/// What the choice of an offered currency looks at.
struct AdOfferSituation {
    const CurrencyOfferDict* Offers = nullptr;
    Ref<Currency> DefaultCurrency;
    int PlayerLevel = 1;
    /// In the prices of the upgrade tiers so far.
    std::vector<Ref<Currency>> UpgradedWith;
    /// In the next tiers' prices, with whether the balance falls short of the dearest.
    std::vector<std::pair<Ref<Currency>, bool>> NeededNext;
    /// Dropped by the enemies killed lately, each once.
    std::vector<Ref<Currency>> DroppedByKills;
    /// What active savings targets are saving for, in order.
    std::vector<Ref<Currency>> SavedFor;
    /// Oldest first.
    std::vector<Ref<Currency>> LastOffered;
    OrderedMap<Ref<Currency>, int> AppearedAtCount;
    int CurrentCount = 0;
};

namespace Controllers {

/// Now and then offers an amount of the currency the player needs most, for a rewarded ad.
class AdOfferController : public Component {
    ENGINE_TYPE(AdOfferController, Component)

public:
    ENGINE_NESTED_ENUM(OfferStatus, Offered = 0, Opened = 1, Collected = 2);

    static inline Ref<AdOfferController> Instance;
    /// After the first lessons, the first offer waits this long whatever the remote values say.
    static constexpr float FirstOfferAfterTutorialSeconds = 70;

    /// The candidates and their weights; the highest wins.
    static OrderedMap<Ref<Currency>, int> WeighCandidates(const AdOfferSituation& situation);

    void ShowAdOffer();
    void ShowAdOfferForCurrency(Ref<Currency> currency);
    bool ShouldDisableOfferButtonAfterAccepting() const;
    void OnAdOfferHideCompleted();
    void TestIUsesAdOfferCurrency() const;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void StartOffers(float delay);
    void OnEnemyDeath(Ref<EnemyEntity> enemy);
    AdOfferSituation Situation() const;

    Ref<PlayerUpgradeData> m_PlayerUpgradeData;
    OptionalRef<BlackMarketUpgradeData> m_BlackMarketUpgradeData;
    Ref<CurrencyRVAdOfferData> m_CurrencyRvAdOfferData;
    Ref<Currency> m_DefaultCurrencyToOffer;
    Ref<AdOfferRemoteConfigData> m_AdOfferRemoteConfigData;
    int m_EnemyKilledTrackCount = 3;

    static constexpr int _lastOfferedCurrencyTrackCount = 2;
    std::vector<Ref<Currency>> _lastOfferedCurrencies;
    std::vector<Ref<EnemyEntity>> _lastKilledEnemies;
    Ref<ADOfferButtonUI> _adOfferButtonUI;
    std::vector<Ref<IUsesAdOfferCurrency>> _adOfferCurrencyUsers;
    OrderedMap<Ref<Currency>, int> _currencyAppearedAtCountDict;
    int _currentCount = 0;
};

} // namespace Controllers

using Controllers::AdOfferController;

} // namespace Pelanor
