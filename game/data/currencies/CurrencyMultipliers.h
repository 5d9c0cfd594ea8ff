#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/data/areas/AreaId.h"

namespace Pelanor {

class BaseRemoteConfigDataString;
class Currency;

/// A factor for each chapter and area, read from a remote JSON text.
class AreaBasedCurrencyMultiplierConfig : public Lifetime {
public:
    static constexpr float DefaultMultiplier = 1;

    /// Applies the text now and after every remote update.
    void Initialize();
    void ApplyRemoteConfig(const Callback<const std::string&>& logWarning = {});
    /// Both numbers count from 1.
    float GetMultiplierForArea(int chapterNumber, int areaNumber) const;

    OptionalRef<BaseRemoteConfigDataString> m_RemoteConfig;

private:
    float _defaultMultiplier = DefaultMultiplier;
    OrderedMap<std::pair<int, int>, float> _multipliersByArea;

public:
    /// The designer's copy of the table that the JSON text holds. Only the text counts in play.
    float m_DefaultMultiplier = DefaultMultiplier;
    PersistedDictionary<AreaId, float> m_AreaMultipliers;

    FIELDS(m_RemoteConfig, m_DefaultMultiplier, m_AreaMultipliers)

private:
    void OnRemoteConfigUpdated() { ApplyRemoteConfig(); }
};

/// Factors by player level, listed only where they change.
using XpBasedMultiplier = PersistedDictionary<int, float>;

struct CurrencyRewardMultiplyData {
    int64_t GetAmount(int xpLevel, float multiplier = 1, int64_t minAmount = 0) const;

    Ref<Pelanor::Currency> Currency;
    XpBasedMultiplier m_MultiplierOnXPLevel;

    FIELDS(Currency, m_MultiplierOnXPLevel)
};

/// Makes rewards grow with the player's level.
class CurrencyRewardMultiplyDataList : public Asset {
    ENGINE_TYPE(CurrencyRewardMultiplyDataList, Asset)

public:
    /// A currency without a row pays `minAmount`.
    int64_t GetAmount(Ref<Currency> currency, int xpLevel, float multiplier = 1, int64_t minAmount = 0) const;

    std::vector<CurrencyRewardMultiplyData> Data;
};

} // namespace Pelanor
