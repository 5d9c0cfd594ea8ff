/*
 * Swaps the balances of up to three key currencies for one ticket currency, in a pass that starts
 * when the starting popups have finished. The pass totals what the keys are worth, grants the sum,
 * marks the sources as spent, saves and tells the player. Finite keys are reset and infinite ones
 * flagged in the save, which keeps a later pass from paying for them again.
 */
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/ui/popups/NoticeUI.h"

namespace Pelanor {

/// Turns the retired keys into skip tickets once the starting popups are through.
class LegacyKeyConversion : public Component {
    ENGINE_TYPE(LegacyKeyConversion, Component)

    static constexpr int SkipKeysPerUnlimitedKey = 50;
    static constexpr const char* NoticeTitle = "Skip Keys Have Changed";
    static constexpr std::string_view NoticeMessageFormat =
        "Meat Keys, Gem Keys and Pearl Keys have been replaced by the Skip Ticket, which works everywhere the old keys "
        "did.\n\nYour old keys have been converted into {0} Skip Tickets.";

    void OnEnable() override
    {
        StartingPopupManager::OnStartingPopupFlowFinished.Subscribe(this, &LegacyKeyConversion::Convert);
    }
    void OnDisable() override { StartingPopupManager::OnStartingPopupFlowFinished.UnsubscribeAll(this); }

    static std::string ConvertedKey(const Currency& key) { return "UnlimitedKeyConverted_" + key.CurrencyName; }

    static int64_t PendingAmount(Currency& key)
    {
        if (!key.HasInfinity())
            return key.CurrencyInAccount();
        // An infinite key has no amount to count, so it is worth a flat 50 until its saved flag is
        // set, and 0 after that.
        return SaveSystem::GetBool(ConvertedKey(key)) ? 0 : SkipKeysPerUnlimitedKey;
    }

    void Convert()
    {
        const CurrencyManager& currencies = *CurrencyManager::Instance;
        // Leaves before anything is consumed, so the old keys stay as they are.
        if (!currencies.SkipKeyCurrency)
            return;
        _consumedKeys.clear();
        int64_t total = 0;
        // 12 meat keys, an unflagged infinite gem key and no pearl keys give 12 + 50 + 0 = 62,
        // with two entries to consume.
        for (Ref<Currency> key : {currencies.MeatKeyCurrency, currencies.GemKeyCurrency, currencies.PearlKeyCurrency})
            if (const int64_t pending = key ? PendingAmount(*key) : 0; pending > 0) {
                total += pending;
                _consumedKeys.push_back(key);
            }
        if (total < 1)
            return;

        currencies.SkipKeyCurrency->AddToAccount(total);
        for (const Ref<Currency>& key : _consumedKeys) {
            if (key->HasInfinity())
                SaveSystem::SetBool(ConvertedKey(*key), true);
            else
                key->ResetAmount();
        }
        _consumedKeys.clear();
        SaveSystem::Save();
        NoticeUI::ShowMsg(fmt::format(NoticeMessageFormat, total), NoticeTitle, "", {});
    }

    std::vector<Ref<Currency>> _consumedKeys;
};

REGISTER(LegacyKeyConversion);

} // namespace Pelanor
