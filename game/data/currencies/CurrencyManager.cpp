/*
 * Loads the listed currencies when the singleton is enabled, relays their updates through one
 * event and then starts the two area multiplier tables. Lookups by name search the same list,
 * while the multiplier getters combine the given area with the chapter current at the time of the
 * call.
 */
#include "game/data/currencies/CurrencyManager.h"

#include "engine/content/Register.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/remote/RemoteConfigDataField.h"

namespace Pelanor {

REGISTER(CurrencyManager, m_Currencies, m_CurrencyRewardMultiplier, m_MeatMultiplierConfig, m_XpMultiplierConfig,
         MeatCurrency, XpCurrency, PearlCurrencyCyan, PearlCurrencyGreen, PearlCurrencyBlack, PearlCurrencyPurple,
         GemCurrency, GemBlueCurrency, DiamondCurrency, MeatKeyCurrency, GemKeyCurrency, PearlKeyCurrency,
         SkipKeyCurrency, ResearchTicketCurrency, ScrollAmuletCurrency, ScrollBootsCurrency, ScrollRingsCurrency,
         ScrollShieldCurrency, ScrollWeaponCurrency, ResummonCurrency, DungeonTicketCurrency);

void CurrencyManager::BeforeSingletonEnabled()
{
    Log::Info("[CurrencyManager] Enabling the currency manager singleton");
}

void CurrencyManager::OnSingletonEnabled()
{
    Log::Info("Currency Manager Initialized");
    EnableBypassCurrency = false;
    for (const Ref<Currency>& currency : m_Currencies) {
        currency->Initialize();
        // Loading raises Update, so subscribing after Initialize keeps that first load from being
        // relayed.
        currency->Update.Subscribe(this, [this] { OnCurrencyUpdateEvent.Raise(); });
    }
    m_MeatMultiplierConfig.Initialize();
    m_XpMultiplierConfig.Initialize();
}

Ref<Currency> CurrencyManager::GetCurrency(std::string_view currencyDataCurrencyName) const
{
    // Empty slots are skipped, and the first match wins when names repeat.
    for (const Ref<Currency>& currency : m_Currencies)
        if (currency && currency->CurrencyName == currencyDataCurrencyName)
            return currency;
    return {};
}

Ref<Currency> CurrencyManager::GetNeededSkipKeyForCurrency(Ref<Currency> currency) const
{
    // The same ticket serves any currency; the argument matters only in that no currency gives no
    // ticket.
    return currency ? SkipKeyCurrency : nullptr;
}

float CurrencyManager::GetMeatMultiplierForArea(int areaNumber) const
{
    return m_MeatMultiplierConfig.GetMultiplierForArea(ChapterNumber(AreaManager::CurrentChapterId()), areaNumber);
}

float CurrencyManager::GetXpMultiplierForArea(int areaNumber) const
{
    return m_XpMultiplierConfig.GetMultiplierForArea(ChapterNumber(AreaManager::CurrentChapterId()), areaNumber);
}

void CurrencyManager::Validate(Problems& problems) const
{
    // GetCurrency returns the first holder of a name, so each later currency with that name
    // differs from the result and is reported, while the first is not.
    for (const Ref<Currency>& currency : m_Currencies)
        if (currency && GetCurrency(currency->CurrencyName) != currency)
            problems.Error("{} shares its CurrencyName, and so its balance, with another currency", currency->Name());
}

} // namespace Pelanor
