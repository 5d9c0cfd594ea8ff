#include "game/items/inventory/ItemInventorySaveService.h"

#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "framework/save/SaveSystem.h"
#include "game/items/catalogue/ItemCollection.h"

namespace Pelanor {

namespace {

constexpr std::string_view IdKey = "ItemInventory_idGeneratorStartValue";
constexpr std::string_view ItemsKey = "ItemInventory_availableItems";
constexpr std::string_view LevelsKey = "ItemInventory_availableItemsLevels";
constexpr std::string_view EquippedKey = "ItemInventory_equippedItems";

/// Null unless the key holds a document of that type.
Json ReadJson(std::string_view key, Json::Type type, std::string_view messageWhenMissing)
{
    const std::string text = SaveSystem::GetString(key);
    if (text.empty()) {
        Log::Info(messageWhenMissing);
        return {};
    }
    if (const std::optional<Json> json = Json::Parse(text); json && json->GetType() == type)
        return *json;
    Log::Warning("{0} cannot be read; it is kept as {0}_backup.", key);
    SaveSystem::SetString(fmt::format("{}_backup", key), text);
    return {};
}

void Write(std::string_view key, std::string_view text)
{
    SaveSystem::SetString(key, text);
    SaveSystem::Save();
}

OrderedMap<int, int> ReadMap(std::string_view key, std::string_view messageWhenMissing)
{
    const Json json = ReadJson(key, Json::Type::Object, messageWhenMissing);
    OrderedMap<int, int> map;
    for (const auto& [name, value] : json.Members())
        if (const std::optional<int> number = Numbers::Parse<int>(name); number && value.IsNumber())
            map[*number] = value.AsInt();
    return map;
}

std::string DumpMap(const OrderedMap<int, int>& map)
{
    Json json = Json::Object();
    for (const auto& [name, value] : map)
        json.Set(std::to_string(name), value);
    return json.Dump();
}

/// Null for an entry that names no item of the catalogue.
OwnedItem ReadItem(const Json& entry)
{
    const auto item = std::make_shared<ItemRuntimeData>();
    item->m_Id = entry["m_Id"].AsInt();
    item->m_ItemDataId = entry["m_ItemDataId"].AsString();
    // An entry without a level is read as level 1 rather than costing the whole list.
    item->m_Level = entry["m_Level"].AsInt(1);
    item->m_Rarity = static_cast<Rarity>(entry["m_Rarity"].AsInt());
    if (!item->LoadItemDataReference(ItemCollection::Instance->AllItems))
        return nullptr;
    // Cards have no look for a rarity that does not exist.
    if (!Contains(EnumValues<Rarity>(), item->m_Rarity))
        item->m_Rarity = Rarity::Common;
    item->EnsureDataIntegrity();
    return item;
}

} // namespace

int ItemInventorySaveService::LoadIdGeneratorState() { return SaveSystem::GetInt(IdKey); }

void ItemInventorySaveService::SaveIdGeneratorState(int value)
{
    SaveSystem::SetInt(IdKey, value);
    SaveSystem::Save();
}

std::vector<OwnedItem> ItemInventorySaveService::LoadAvailableItems()
{
    const Json json = ReadJson(ItemsKey, Json::Type::Array, "No available items data found.");
    std::vector<OwnedItem> items;
    for (const Json& entry : json.Items())
        if (OwnedItem item = ReadItem(entry))
            items.push_back(std::move(item));
    return items;
}

void ItemInventorySaveService::SaveAvailableItems(const std::vector<OwnedItem>& items)
{
    Json json = Json::Array();
    for (const OwnedItem& item : items) {
        json.Add(Json::Object({
            {"m_Id", item->m_Id},
            {"m_ItemDataId", item->m_ItemDataId},
            {"m_Level", item->m_Level},
            {"m_Rarity", static_cast<int>(item->m_Rarity)},
            {"Tier", item->Tier()},
            {"IsNew", item->IsNew},
            {"Equipped", item->Equipped},
        }));
    }
    Write(ItemsKey, json.Dump());
}

OrderedMap<int, int> ItemInventorySaveService::LoadItemLevels()
{
    return ReadMap(LevelsKey, "No available items levels data found.");
}

void ItemInventorySaveService::SaveItemLevels(const OrderedMap<int, int>& levels)
{
    const std::string text = DumpMap(levels);
    Log::Info("Saving available items levels data: {}", text);
    Write(LevelsKey, text);
}

EquippedItemIds EquipmentSystemSaveService::LoadEquippedItemIds()
{
    return ReadMap(EquippedKey, "No equipped items data found.");
}

void EquipmentSystemSaveService::SaveEquippedItems(const EquippedItemIds& ids) { Write(EquippedKey, DumpMap(ids)); }

} // namespace Pelanor
