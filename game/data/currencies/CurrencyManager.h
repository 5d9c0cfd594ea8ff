#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyMultipliers.h"

namespace Pelanor {

/// Lists every currency, and names those that code refers to.
class CurrencyManager : public ScriptableSingletonBase<CurrencyManager> {
    ENGINE_TYPE(CurrencyManager, Asset)

public:
    const std::vector<Ref<Currency>>& Currencies() const { return m_Currencies; }
    /// By `CurrencyName`; none when unknown.
    Ref<Currency> GetCurrency(std::string_view currencyDataCurrencyName) const;
    /// The ticket that can stand in for a price in that currency.
    Ref<Currency> GetNeededSkipKeyForCurrency(Ref<Currency> currency) const;

    Ref<CurrencyRewardMultiplyDataList> CurrencyRewardMultiplier() const { return m_CurrencyRewardMultiplier; }
    /// For an area of the current chapter.
    float GetMeatMultiplierForArea(int areaNumber) const;
    float GetXpMultiplierForArea(int areaNumber) const;

    bool BypassCurrencyCheck() const { return EnableBypassCurrency; }

    void Validate(Problems& problems) const override;

private:
    std::vector<Ref<Currency>> m_Currencies;
    Ref<CurrencyRewardMultiplyDataList> m_CurrencyRewardMultiplier;
    AreaBasedCurrencyMultiplierConfig m_MeatMultiplierConfig;
    AreaBasedCurrencyMultiplierConfig m_XpMultiplierConfig;

public:
    // Public fields, though only content should set them: a read-only accessor cannot share its field's name, and
    // about 400 reads in some 130 files use these names as fields. Nothing writes them once loaded.
    OptionalRef<Currency> MeatCurrency;
    OptionalRef<Currency> XpCurrency;
    OptionalRef<Currency> PearlCurrencyCyan;
    OptionalRef<Currency> PearlCurrencyGreen;
    OptionalRef<Currency> PearlCurrencyBlack;
    OptionalRef<Currency> PearlCurrencyPurple;
    OptionalRef<Currency> GemCurrency;
    OptionalRef<Currency> GemBlueCurrency;
    OptionalRef<Currency> DiamondCurrency;
    OptionalRef<Currency> MeatKeyCurrency;
    OptionalRef<Currency> GemKeyCurrency;
    OptionalRef<Currency> PearlKeyCurrency;
    OptionalRef<Currency> SkipKeyCurrency;
    OptionalRef<Currency> ResearchTicketCurrency;
    OptionalRef<Currency> ScrollAmuletCurrency;
    OptionalRef<Currency> ScrollBootsCurrency;
    OptionalRef<Currency> ScrollRingsCurrency;
    OptionalRef<Currency> ScrollShieldCurrency;
    OptionalRef<Currency> ScrollWeaponCurrency;
    OptionalRef<Currency> ResummonCurrency;
    OptionalRef<Currency> DungeonTicketCurrency;

    /// The developer's switch that makes every price affordable.
    bool EnableBypassCurrency = false;
    /// Relays the `Update` of every listed currency.
    Event<> OnCurrencyUpdateEvent;

protected:
    void BeforeSingletonEnabled() override;
    void OnSingletonEnabled() override;
};

} // namespace Pelanor
