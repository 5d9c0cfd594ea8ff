/*
 * Builds the table of items available at each rarity and picks unlocked items from it. The table
 * is derived from AllItems and each item's starting rarity, so it must be rebuilt when either
 * changes; picking only reads it. The JSON methods hand the work to ItemDataImportExportHelper.
 */
#include "game/items/catalogue/ItemCollection.h"

#include "engine/content/Register.h"
#include "game/data/chance/RarityVisuals.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/remote/RemoteConfigDataField.h"
#include "game/items/balance/ItemDataImportExportHelper.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/catalogue/ItemIconProvider.h"

namespace Pelanor::Data {

REGISTER(ItemCollection, AllItems, CollectableItemKey, ItemCharacteristicsIconProvider, RarityInfoProvider,
         EnableDamageAffinityRemoteConfig, m_ItemTypeLocalizationDict, m_AllItemsJson);

void ItemCollection::UpdateRarityTable()
{
    RuntimeRarityTable.clear();
    for (const Rarity rarity : EnumValues<Rarity>()) {
        std::vector<Ref<ItemData>>& items = RuntimeRarityTable[rarity];
        // An item goes into the list of its starting rarity and of each higher one, so a rare draw
        // can still give an item that starts lower.
        for (const Ref<ItemData>& item : AllItems)
            if (item->m_StartingRarity <= rarity)
                items.push_back(item);
    }
}

Ref<ItemData> ItemCollection::PickUnlockedItem(Rarity rarity, RandomSource& random) const
{
    // This is a copy, so dropping the locked items leaves the table whole for later picks.
    std::vector<Ref<ItemData>> items = RuntimeRarityTable.ValueOr(rarity);
    std::erase_if(items, [](const Ref<ItemData>& item) { return !item->IsUnlocked(); });
    return items.empty() ? nullptr : items[random.Range(0, Count(items))];
}

void ItemCollection::ExportAllItemsToJson() const
{
    Log::Info("{}",
              ItemDataImportExportHelper::ExportAllItemsToJson().Dump(ItemDataImportExportHelper::JsonSettings.Indent));
}

void ItemCollection::ImportAllItemDataFromJson()
{
    const std::optional<Json> items = Json::Parse(m_AllItemsJson);
    // Text that fails to parse, or holds something other than an array, is refused before any
    // definition is touched.
    if (!items || !items->IsArray())
        return Log::Error("{}: m_AllItemsJson holds no JSON array.", Name());
    ItemDataImportExportHelper::ImportAllItemDataFromJson(*items);
}

bool ItemCollection::IsDamageAffinityEnabled() const
{
    return EnableDamageAffinityRemoteConfig && EnableDamageAffinityRemoteConfig->GetValue();
}

void ItemCollection::Validate(Problems& problems) const
{
    std::vector<Ref<ItemData>> seen;
    // Empty entries are skipped. A repeated item would take two places in the rarity table and so
    // be picked more often; one listed three times is reported twice.
    for (const Ref<ItemData>& item : AllItems)
        if (item && !AddUnique(seen, item))
            problems.Error("{} is listed twice", item->Name());
}

} // namespace Pelanor::Data
