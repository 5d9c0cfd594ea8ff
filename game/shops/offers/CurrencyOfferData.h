#pragma once

#include "engine/core/Curve.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"
#include "game/shops/ads/RVAdID.h"

namespace Pelanor {

class BaseUpgradeData;
class Currency;
class CurrencyCollection;

ENGINE_ENUM(OfferType, Percentage = 0, Fixed = 1, StatValueAverage = 2, RemapWithXPLevel = 3);

namespace Data {

/// How much of a currency an ad pays.
class CurrencyOfferData : public Serializable {
    ENGINE_TYPE(CurrencyOfferData, Serializable)

public:
    int64_t GetAmount(Currency& currency, const BaseUpgradeData* playerUpgrades,
                      const BaseUpgradeData* blackMarketUpgrades) const;
    /// The same rules with the player's level given, for tests and tools.
    int64_t GetAmount(Currency& currency, const BaseUpgradeData* playerUpgrades,
                      const BaseUpgradeData* blackMarketUpgrades, int playerLevel) const;

    OfferType Type = OfferType::Percentage;
    int FixedAmount = 0;
    /// Fractions of what the player has ever earned of the currency.
    Vec2 Percentage{0, 0};
    int MaxValueForPercentage = 0;
    Curve PercentageCurve = Curve::Linear(0, 0, 1, 1);
    int MinAmount = 0;
    /// Below 1 there is no upper bound.
    int MaxAmount = -1;
    float StatValueMultiplier = 3;
    int RemapMinXPLevel = 1, RemapMaxXPLevel = 1;
    int RemapMinAmount = 0, RemapMaxAmount = 0;
    Curve RemapXPLevelCurve = Curve::Linear(0, 0, 1, 1);
    /// Offered only when the player's upgrades or savings call for it, and never in the interstitial chest.
    bool NeedToBeRequiredInUpgradeStat = true;
    int MinXPLevel = 1;
};

} // namespace Data

using Data::CurrencyOfferData;

namespace Data {

class CurrencyOfferDataForRV : public CurrencyOfferData {
    ENGINE_TYPE(CurrencyOfferDataForRV, CurrencyOfferData)

public:
    RVAdID RRAdID = RVAdID::None;
    bool m_HasCurrencyCollection = false;
    /// When set, the player picks which of these to receive.
    OptionalRef<CurrencyCollection> SelectableGroupCurrencies;
};

} // namespace Data

using Data::CurrencyOfferDataForRV;

using CurrencyOfferDict = PersistedDictionary<Ref<Currency>, std::shared_ptr<CurrencyOfferDataForRV>>;
using CurrencyISOfferDict = PersistedDictionary<Ref<Currency>, std::shared_ptr<CurrencyOfferData>>;

namespace Data {

/// The rewarded-ad offers, one rule per currency.
class CurrencyRVAdOfferData : public Asset {
    ENGINE_TYPE(CurrencyRVAdOfferData, Asset)

public:
    CurrencyOfferDict CurrencyOfferDict;
};

} // namespace Data

using Data::CurrencyRVAdOfferData;

namespace Data {

/// The interstitial chest's contents: every entry of the first table, and one drawn from the second.
class CurrencyISAdOfferData : public Asset {
    ENGINE_TYPE(CurrencyISAdOfferData, Asset)

public:
    CurrencyISOfferDict IncludeAllOfferDict;
    CurrencyISOfferDict IncludeOneOfferDict;
};

} // namespace Data

using Data::CurrencyISAdOfferData;

} // namespace Pelanor
