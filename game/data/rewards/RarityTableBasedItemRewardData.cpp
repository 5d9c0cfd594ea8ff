#include "game/data/rewards/RarityTableBasedItemRewardData.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "game/data/chance/PityManager.h"
#include "game/data/rewards/ScriptableString.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/drops/ItemPriorityPool.h"
#include "game/items/drops/RarityTableData.h"

namespace Pelanor {

REGISTER(ScriptableString, m_Value);
REGISTER(RarityTableBasedItemRewardData, m_RarityTable, m_PriorityPool, m_PityData, m_PityKey);

namespace {

// Seeded from the ids' stream, as the weighted tables are: rewards made in one millisecond would share a clock seed
// and roll alike. It still differs at each launch, and repeats in a seeded run.
RandomSource NewGenerator() { return RandomSource(std::hash<std::string>()(Random::NewGuid())); }

} // namespace

RarityTableBasedItemRewardData::RarityTableBasedItemRewardData() : _pseudoRandom(NewGenerator()) {}

RarityTableBasedItemRewardData::RarityTableBasedItemRewardData(const RarityTableBasedItemRewardData& other)
    : IRewardData(other), IItemReward(other), m_RarityTable(other.m_RarityTable), m_PriorityPool(other.m_PriorityPool),
      m_PityData(other.m_PityData), _pseudoRandom(NewGenerator()), m_PityKey(other.m_PityKey),
      _itemRewardData(other._itemRewardData)
{}

std::shared_ptr<ItemRewardData> RarityTableBasedItemRewardData::GetReward() const
{
    if (!_itemRewardData)
        _itemRewardData = Roll();
    return *_itemRewardData;
}

const ItemRewardData& RarityTableBasedItemRewardData::Shown() const
{
    static const ItemRewardData nothing;
    const ItemRewardData* reward = GetReward().get();
    return reward ? *reward : nothing;
}

void RarityTableBasedItemRewardData::GiveReward()
{
    if (const std::shared_ptr<ItemRewardData> reward = GetReward())
        reward->GiveReward();
    ResetReward();
}

// The roll's own effect, without asking for the roll: the grant has forgotten it, and asking again would roll anew.
void RarityTableBasedItemRewardData::RewardGrantEffect(Ref<RewardClaimCardView> card) { SendToInventory(card); }

std::shared_ptr<ItemRewardData> RarityTableBasedItemRewardData::Roll() const
{
    if (m_PriorityPool)
        if (const auto items = m_PriorityPool->GetItems(1); !items.empty()) {
            m_PriorityPool->IncrementItemCount(Count(items));
            return items.front();
        }
    const Pelanor::Rarity rarity = RollRarity();
    if (const Ref<ItemData> item = ItemCollection::Instance->PickUnlockedItem(rarity, _pseudoRandom))
        return std::make_shared<ItemRewardData>(item, 1, rarity);
    Log::Error("No unlocked item of rarity {} to give.", EnumName(rarity));
    return {};
}

Rarity RarityTableBasedItemRewardData::RollRarity() const
{
    Pelanor::Rarity rarity = m_RarityTable->GetRandom();
    for (const PityData& pity : m_PityData) {
        const std::string key = fmt::format("{}_{}", ToString(m_PityKey), EnumName(pity.m_Rarity));
        if (rarity == pity.m_Rarity)
            PityManager::Instance->ResetPityValue(key);
        else if (PityManager::Instance->CheckAndProcessPity(key, pity.m_Count))
            rarity = pity.m_Rarity;
    }
    return rarity;
}

} // namespace Pelanor
