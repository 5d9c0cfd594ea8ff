/*
 * Turns a chest config into a list of rewards and passes such lists to the reward panel. The
 * priority pool fills item places first, and the rest are rolled as rarities and then matched with
 * unlocked items. Currencies follow, scaled by the player's tier. Counters move while the list is
 * built, so a call to GetRewards can change later results even if its list is never shown.
 */
#include "game/chests/contents/ChestOpener.h"

#include "engine/content/Register.h"
#include "game/chests/contents/ChestConfig.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/chance/PityManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/drops/ItemPriorityPool.h"
#include "game/items/drops/RarityTableData.h"

namespace Pelanor {

REGISTER(ChestOpener, m_UsersLevelData);

void ChestOpener::OnCreate()
{
    Instance = this;
    _pseudoRandom = RandomSource(Random::Source().Next());
}

RewardList ChestOpener::GetRewards(Ref<ChestConfig> config)
{
    RewardList rewards;
    AddItems(config, rewards);
    AddCurrencies(*config, rewards);
    return rewards;
}

void ChestOpener::AddItems(Ref<ChestConfig> config, RewardList& rewards)
{
    // Without a rarity table the count is zero, which also keeps GetRandomRarity from reaching for
    // a table that is not there.
    int count = config->m_RarityTable ? config->m_CanGiveItem : 0;
    if (const Ref<ItemPriorityPool> pool = config->m_PriorityPool) {
        const auto fixed = pool->GetItems(count);
        rewards.insert(rewards.end(), fixed.begin(), fixed.end());
        if (!fixed.empty())
            pool->IncrementItemCount(Count(fixed));
        // With 3 items to give and 1 from the pool, 2 are left to roll.
        count -= Count(fixed);
    }

    for (const Rarity rarity : GetRandomRarity(config, count)) {
        const Ref<ItemData> item = ItemCollection::Instance->PickUnlockedItem(rarity, _pseudoRandom);
        // A rarity with no item to pick gives nothing, so the list can end up shorter than the
        // config's count.
        if (!item)
            continue;
        rewards.push_back(std::make_shared<ItemRewardData>(item, 1, rarity));
        Log::Info("Item: {} : Rarity: {}", item->LocalizedLabel(), EnumName(rarity));
    }
}

void ChestOpener::AddCurrencies(const ChestConfig& config, RewardList& rewards)
{
    // Contents that list no currency give none, rather than picking from an empty list.
    if (config.m_CanGiveCurrency < 1 || config.m_Currencies.empty())
        return;
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    const int tier = m_UsersLevelData->GetCurrentTier(currencies.XpCurrency->CurrencyInAccount());
    for (int i = 0; i < config.m_CanGiveCurrency; ++i) {
        // Each pick is made from the full list, so one currency can come up twice and then makes
        // two rewards.
        const auto& [currency, base] = config.m_Currencies[_pseudoRandom.Range(0, Count(config.m_Currencies))];
        const int64_t amount =
            currencies.CurrencyRewardMultiplier()->GetAmount(currency, tier, static_cast<float>(base), base);
        rewards.push_back(std::make_shared<CurrencyRewardData>(currency, amount));
        Log::Info("Currency: {}, Amount: {}", currency->Name(), amount);
    }
}

std::vector<Rarity> ChestOpener::GetRandomRarity(Ref<ChestConfig> config, int count)
{
    std::vector<Rarity> rarities;
    for (int i = 0; i < count; ++i) {
        Rarity rolled = config->m_RarityTable->GetRandom();
        // Compares each rule with the rarity as changed so far. If the roll is Common and two
        // rules for other rarities are due, the first replaces Common and the second replaces
        // that. Later rolls can still reset a counter by matching its rarity, but they do not
        // check one.
        for (const PityData& pity : config->m_PityData) {
            const std::string key = config->GetKey(pity.m_Rarity);
            if (pity.m_Rarity == rolled)
                PityManager::Instance->ResetPityValue(key);
            else if (i == 0 && PityManager::Instance->CheckAndProcessPity(key, pity.m_Count))
                rolled = pity.m_Rarity;
        }
        rarities.push_back(rolled);
    }
    return rarities;
}

void ChestOpener::OpenChest(const RewardList& rewards)
{
    CollectRewardUI::Instance->Init(rewards, "Chest", RewardProcessType::GiveSecretlyAtBeginning);
}

} // namespace Pelanor
