/*
 * Expands drop entries that stand for several drops into the containers that are really dropped.
 * One kind hands out items from a fixed pool and fills up with random ones, one draws from a
 * weighted list, and one splits a sum over several currencies. Nested holders are expanded on the
 * way, so the result of a list holds no holder drawn from it. Rolling leaves the priority pool
 * where it is; the pool moves on only when a container reports its drop.
 */
#include "game/items/drops/DropHolders.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/data/currencies/Currency.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/drops/InventoryItemCollectibleData.h"
#include "game/items/drops/ItemPriorityPool.h"
#include "game/items/drops/RarityTableData.h"

namespace Pelanor {

REGISTER(DropHolder);
REGISTER(RarityTableCollectableItem, m_RarityTable, m_ItemPriorityPool, m_CanGiveItem);
REGISTER(CollectableItemCollection, Collectables);
REGISTER(CollectableCollectionCollectableItem, m_CollectablesCollection, m_CanGive);
REGISTER(CombinedCurrencyCollectableItem, m_AvailableCurrencies, m_TotalAmount, m_CanGive);

// Seeded from the game's own generator rather than the clock, so that a seeded run drops the same items.
void RarityTableCollectableItem::OnEnable() { _pseudoRandom = RandomSource(Random::Source().Next()); }

DropContainers RarityTableCollectableItem::GetContainers()
{
    DropContainers containers;
    if (m_CanGiveItem <= 0)
        return containers;
    if (m_ItemPriorityPool) {
        // An enemy that is never killed must not use up its entry.
        const Action advance(this, [this] { m_ItemPriorityPool->IncrementItemCount(1); });
        // Until one of these is dropped, another roll lists the same pool entries again. Each
        // dropped container advances the pool by one.
        for (const auto& reward : m_ItemPriorityPool->GetItems(m_CanGiveItem))
            containers.push_back(
                CreateDroppableItemContainer(reward->ItemData(), reward->Rarity(), reward->Level(), advance));
    }
    // Random items fill what the pool left open: with three to give and two pool entries
    // remaining, one rarity is rolled. A rarity for which no item is found is skipped, so the
    // result can be shorter than asked.
    for (const Rarity rarity : GetRandomRarity(m_CanGiveItem - Count(containers)))
        if (const Ref<ItemData> item = ItemCollection::Instance->PickUnlockedItem(rarity, _pseudoRandom))
            containers.push_back(CreateDroppableItemContainer(item, rarity, 1));
    return containers;
}

std::vector<Rarity> RarityTableCollectableItem::GetRandomRarity(int count) const
{
    std::vector<Rarity> rarities;
    // A count of zero or less gives an empty list without touching the table.
    while (Count(rarities) < count)
        rarities.push_back(m_RarityTable->GetRandom());
    return rarities;
}

DroppableItemContainer RarityTableCollectableItem::CreateDroppableItemContainer(Ref<ItemData> item, Rarity rarity,
                                                                                int level, const Action& onDropped)
{
    // The item data is shared between rolls, so the drop callback goes on this container and not
    // on the data.
    DroppableItemContainer container(InventoryItemCollectibleData::Of(item, rarity, level), 1);
    if (onDropped)
        container.OnDroppedEvent.Subscribe(onDropped);
    return container;
}

DropContainers CollectableCollectionCollectableItem::GetContainers()
{
    DropContainers containers;
    // Counts picks, not containers: two picks, one a holder of three and one a plain entry, give
    // four.
    for (int i = 0; i < m_CanGive; ++i) {
        const Ref<ICollectibleItemData> entry = m_CollectablesCollection->Collectables.GetRandom();
        if (const Ref<IContainersHolder> holder = entry.As<IContainersHolder>())
            std::ranges::move(holder->GetContainers(), std::back_inserter(containers));
        // A list without entries or weights draws none, and a container of nothing would drop nothing.
        else if (entry)
            containers.emplace_back(entry, 1);
    }
    return containers;
}

DropContainers CombinedCurrencyCollectableItem::GetContainers()
{
    // The upper bound is exclusive, hence the + 1: {1, 3} can give 1, 2 or 3.
    const int count = Random::Range(m_CanGive.x, m_CanGive.y + 1);
    int remaining = m_TotalAmount;
    DropContainers containers;
    for (const Ref<Currency>& currency : RandomNumber::GetRandomElements(m_AvailableCurrencies->Currencies, count)) {
        // The share is rounded up and capped at what is left, so the last one takes the shortfall:
        // 10 over 3 currencies gives 4, 4 and 2.
        const int amount = std::min((m_TotalAmount + count - 1) / count, remaining);
        containers.emplace_back(currency, amount).SetCustomDropValues(1, 0, 0);
        remaining -= amount;
    }
    return containers;
}

} // namespace Pelanor
