#pragma once

#include "engine/core/Random.h"
#include "engine/text/LocalizedString.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"
#include "game/items/ItemTypes.h"
#include "game/items/Rarity.h"

namespace Pelanor {

class BaseRemoteConfigDataBool;
namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;
class ItemIconProvider;
class ObjectPoolKey;
class RarityInfoProvider;

namespace Data {

/// Lists every kind of item, and which of them can turn up at each rarity.
class ItemCollection : public ScriptableSingletonBase<ItemCollection> {
    ENGINE_TYPE(ItemCollection, Asset)

public:
    using ItemTypeLocalization = PersistedDictionary<ItemTypes, LocalizedString>;

    bool IsDamageAffinityEnabled() const;
    LocalizedString GetLocalizedStringForItemTypes(ItemTypes type) const
    {
        return m_ItemTypeLocalizationDict.ValueOr(type);
    }
    void UpdateRarityTable();
    void Initialize() { UpdateRarityTable(); }
    /// One of the rarity's items that the player's level allows; none when there is no such item.
    Ref<ItemData> PickUnlockedItem(Rarity rarity, RandomSource& random) const;

    /// Writes every definition as JSON to the log, for balancing outside the game.
    void ExportAllItemsToJson() const;
    /// Reads `m_AllItemsJson` back into the definitions, matched by id.
    void ImportAllItemDataFromJson();

    void Validate(Problems& problems) const override;

    std::vector<Ref<ItemData>> AllItems;
    /// The pool of the pickup that carries a dropped item.
    OptionalRef<ObjectPoolKey> CollectableItemKey;
    Ref<ItemIconProvider> ItemCharacteristicsIconProvider;
    Ref<Pelanor::RarityInfoProvider> RarityInfoProvider;
    OptionalRef<BaseRemoteConfigDataBool> EnableDamageAffinityRemoteConfig;

private:
    ItemTypeLocalization m_ItemTypeLocalizationDict;

public:
    /// For each rarity, the items that start at it or below.
    OrderedMap<Rarity, std::vector<Ref<ItemData>>> RuntimeRarityTable;

protected:
    void OnSingletonEnabled() override { Initialize(); }

private:
    // The JSON itself: content keeps no separate text files.
    std::string m_AllItemsJson;
};

} // namespace Data

using Data::ItemCollection;

} // namespace Pelanor
