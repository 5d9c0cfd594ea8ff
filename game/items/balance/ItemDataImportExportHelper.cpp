/*
 * Converts item definitions to JSON and back. Export builds an object for each item and hands its
 * perks to the converter, which writes simple values under "Value" and other kinds field by field.
 * Import works in place on existing definitions: most absent members keep their values, while perk
 * values are built anew from the perk's type. The bulk import finds its targets by id and creates
 * no items. Bulk calls need a loaded ItemCollection, and reading perk values needs a loaded
 * RarityPerksManager.
 */
#include "game/items/balance/ItemDataImportExportHelper.h"

#include "engine/content/LoadContext.h"
#include "engine/core/Numbers.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemUpgradeTierConfig.h"
#include "game/items/perks/RarityPerksManager.h"

#include <algorithm>

namespace Pelanor::ItemInventorySystem::ImportExport {

namespace {

// Reading and writing share this table, so the JSON keys can't drift apart. A further rarity needs
// a row here to be carried at all.
constexpr std::pair<std::string_view, RarityPerkInfo RarityPerksData::*> PerkMembers[] = {
    {"Common", &RarityPerksData::CommonRarityPerk},       {"Uncommon", &RarityPerksData::UnCommonRarityPerk},
    {"Rare", &RarityPerksData::RareRarityPerk},           {"Epic", &RarityPerksData::EpicRarityPerk},
    {"Legendary", &RarityPerksData::LegendaryRarityPerk},
};

template<class E>
void ReadEnum(const Json& json, E& value)
{
    // Text that names no enumerator leaves the old value in place.
    value = ParseEnum<E>(json.AsString()).value_or(value);
}

/// The id's text; a number given there counts by its spelling.
std::string IdText(const Json& json)
{
    const Json& id = json["m_Id"];
    return id.AsString(id.NumberText());
}

/// The plain fields of a perk-value kind other than the three simple ones, by their registered names.
Json WriteComplexPerkValues(const BasePerkDrawer& values)
{
    Json json = Json::Object();
    // Field access takes a mutable owner; the cast serves only that, as nothing below writes to
    // the object.
    auto& owner = const_cast<BasePerkDrawer&>(values);
    for (const Field& field : values.GetType().fields) {
        if (!ItemDataImportExportHelper::JsonSettings.Resolver.CreateProperty(field))
            continue;
        // An enumeration goes out as its number here and is read through an int pointer, so its
        // underlying type must have the size of int.
        if (const int* number = field.In<int>(owner); number || field.type->isEnum)
            json.Set(field.name, number ? *number : *static_cast<const int*>(field.AddressIn(owner)));
        else if (const float* real = field.In<float>(owner))
            json.Set(field.name, *real);
        else if (const bool* flag = field.In<bool>(owner))
            json.Set(field.name, *flag);
        else if (const std::string* text = field.In<std::string>(owner))
            json.Set(field.name, *text);
    }
    return json;
}

Json WritePerk(const RarityPerkInfo& perk)
{
    // ReadPerk turns the null back into a cleared perk, so an empty rarity survives the round
    // trip.
    if (perk.RarityType == RarityPerkType::None)
        return {};
    Json json = Json::Object({{"Type", EnumName(perk.RarityType)}});
    // The word "empty" is only a marker: on import the perk type decides the kind, and an
    // EmptyPerkDrawer takes nothing from "Value". A perk with no values at all gets its "Type"
    // alone.
    if (const auto* text = dynamic_cast<const SingleStringPerkDrawer*>(perk.PerkValues.get()))
        json.Set("Value", text->Value);
    else if (const auto* number = dynamic_cast<const SingleValuePerkDrawer*>(perk.PerkValues.get()))
        json.Set("Value", number->Value);
    else if (dynamic_cast<const EmptyPerkDrawer*>(perk.PerkValues.get()))
        json.Set("Value", "empty");
    else if (perk.PerkValues)
        json.Set("PerkValues", WriteComplexPerkValues(*perk.PerkValues));
    return json;
}

/// Fills `values` from a JSON object by its registered fields; gives the first mistake, if any.
std::optional<std::string> ReadComplexPerkValues(const Json& json, BasePerkDrawer& values)
{
    // JSON is YAML too, so the content reader fills the fields without a second reader to keep in step.
    const Node node = Node::Parse(json.Dump(), "PerkValues");
    std::vector<std::string> errors;
    LoadContext context;
    context.errors = &errors;
    if (!node.IsMap())
        return "expected an object";
    // Some fields may already be filled when a later one fails, so after an error the caller must
    // not keep `values`.
    context.ReadObject(values, node);
    return errors.empty() ? std::nullopt : std::optional(errors.front());
}

std::shared_ptr<BasePerkDrawer> ReadPerkValues(RarityPerkType type, const Json& json)
{
    // The perk type alone decides which kind is created. Without a manager, a registered kind or a
    // way to create it, the perk ends up with no values.
    const Type* kind = RarityPerksManager::Instance ? RarityPerksManager::Instance->GetPerkDrawer(type) : nullptr;
    if (!kind || !kind->create)
        return nullptr;
    std::shared_ptr<BasePerkDrawer> values(static_cast<BasePerkDrawer*>(kind->create()));
    if (const Json* value = json.Find("Value")) {
        // Both 12 and "12" give the text "12", which serves either simple kind. For a number, text
        // that doesn't parse becomes 0 and not the earlier value.
        const std::string text = value->AsString(value->NumberText());
        if (auto* single = dynamic_cast<SingleStringPerkDrawer*>(values.get()))
            single->Value = text;
        else if (auto* number = dynamic_cast<SingleValuePerkDrawer*>(values.get()))
            number->Value = Numbers::Parse<int>(text).value_or(0);
        // "Value" wins: if it is present, "PerkValues" is not looked at.
        return values;
    }
    if (const Json* complex = json.Find("PerkValues")) {
        // An explicit null means no values, unlike a missing key, which leaves the new object at
        // its defaults.
        if (complex->IsNull())
            return nullptr;
        if (const std::optional<std::string> error = ReadComplexPerkValues(*complex, *values)) {
            Log::Error("Failed to deserialize complex perk values for {}: {}", kind->name, *error);
            // Drops the partly filled object for a new one, so a mistake in the JSON leaves
            // defaults and not a mixture.
            values.reset(static_cast<BasePerkDrawer*>(kind->create()));
        }
    }
    return values;
}

void ReadPerk(const Json& json, RarityPerkInfo& perk)
{
    // A null for one rarity clears that perk, whereas a null for the whole set is stopped in
    // ReadJson and changes nothing.
    if (json.IsNull()) {
        perk = {};
        return;
    }
    // The type has to be read first, because it selects the kind of values built on the next line.
    // An unknown type name keeps the old type, but the values are still rebuilt.
    ReadEnum(json["Type"], perk.RarityType);
    perk.PerkValues = ReadPerkValues(perk.RarityType, json);
}

} // namespace

bool IgnoreEngineObjectsResolver::CreateProperty(const Field& field) const
{
    if (Contains(PropertiesToIgnore, field.name))
        return false;
    // These are the types that WriteComplexPerkValues has a branch for; one admitted here alone
    // would be dropped there without a message.
    return field.Is<int>() || field.type->isEnum || field.Is<float>() || field.Is<bool>() || field.Is<std::string>();
}

Json RarityPerksDataJsonConverter::WriteJson(const RarityPerksData& perks)
{
    Json json = Json::Object();
    for (const auto& [name, member] : PerkMembers)
        json.Set(name, WritePerk(perks.*member));
    return json;
}

void RarityPerksDataJsonConverter::ReadJson(const Json& json, RarityPerksData& perks)
{
    if (!json.IsObject())
        return;
    for (const auto& [name, member] : PerkMembers)
        ReadPerk(json[name], perks.*member);
}

std::string ItemDataImportExportHelper::ExportItemDataToJson(const ItemData& item)
{
    return ItemDataToJson(item).Dump(JsonSettings.Indent);
}

void ItemDataImportExportHelper::ImportItemDataFromJson(std::string_view text, ItemData& item)
{
    if (const std::optional<Json> json = Json::Parse(text); json && json->IsObject())
        ImportItemDataFromJson(*json, item);
    else
        Log::Error("{}: the item JSON is no object.", item.Name());
}

Json ItemDataImportExportHelper::ItemDataToJson(const ItemData& item)
{
    // Null if the item has no tiers. The same object goes out under two names below, and import
    // reads both.
    const Json tiers =
        item.UpgradeTiers() ? Json::Object({{"m_MaxLevel", item.UpgradeTiers()->CreateJsonData().m_MaxLevel}}) : Json();
    // Some members only inform the reader: import ignores "LocalizedLabel", "DamageType",
    // "DamageTypeIconId", "DamageTypeLabel" and "GetDataName". To change the damage type, edit
    // "m_DamageType".
    return Json::Object({
        {"m_Id", item.m_Id},
        {"m_Label", item.m_Label},
        {"m_LocalizedLabel", Json::Object({{"key", item.m_LocalizedLabel.key}})},
        {"m_UnlockAtPlayerLevel", item.m_UnlockAtPlayerLevel},
        {"m_ItemType", EnumName(item.m_ItemType)},
        {"m_ItemEffect", EnumName(item.m_ItemEffect)},
        {"m_StartingRarity", EnumName(item.m_StartingRarity)},
        {"m_DamageType", EnumName(item.m_DamageType)},
        {"LocalizedLabel", item.LocalizedLabel()},
        {"DamageType", EnumName(item.m_DamageType)},
        {"DamageTypeIconId", item.DamageTypeIconId()},
        {"DamageTypeLabel", item.DamageTypeLabel()},
        {"RarityPerksData", RarityPerksDataJsonConverter::WriteJson(item.m_RarityPerks)},
        {"UpgradeTiers", tiers},
        {"m_UpgradeTiers", tiers},
        {"GetDataName", item.GetDataName()},
    });
}

void ItemDataImportExportHelper::ImportItemDataFromJson(const Json& json, ItemData& item)
{
    // Passing the current value as the fallback is what lets a partial object change only the
    // members it names.
    item.m_Label = json["m_Label"].AsString(item.m_Label);
    item.m_LocalizedLabel.key = json["m_LocalizedLabel"]["key"].AsString(item.m_LocalizedLabel.key);
    item.m_UnlockAtPlayerLevel = json["m_UnlockAtPlayerLevel"].AsInt(item.m_UnlockAtPlayerLevel);
    ReadEnum(json["m_ItemType"], item.m_ItemType);
    ReadEnum(json["m_ItemEffect"], item.m_ItemEffect);
    ReadEnum(json["m_StartingRarity"], item.m_StartingRarity);
    ReadEnum(json["m_DamageType"], item.m_DamageType);
    RarityPerksDataJsonConverter::ReadJson(json["RarityPerksData"], item.m_RarityPerks);

    // Looked up by item type, so m_ItemType must have been read by now. The level goes to the
    // tiers the config returns, not to a field of the item.
    ItemUpgradeTiers* tiers =
        item.m_UpgradeTierConfig ? item.m_UpgradeTierConfig->GetUpgradeTiers(item.m_ItemType) : nullptr;
    // Applied in this order, so "m_UpgradeTiers" comes last; an edit to exported JSON should
    // change both.
    for (const std::string_view name : {"UpgradeTiers", "m_UpgradeTiers"})
        if (const Json& maxLevel = json[name]["m_MaxLevel"]; tiers && maxLevel.IsNumber())
            tiers->ApplyJsonData(ItemUpgradeTiersJsonData{maxLevel.AsInt()});
    // After the other members, so that the hash follows the id that was read. An empty id is not taken: the hash
    // would stay the old id's, and items made from the definition afterwards would not find it again at load.
    if (const std::string id = IdText(json); !id.empty())
        item.SetId(id);
}

Json ItemDataImportExportHelper::ExportAllItemsToJson()
{
    Json items = Json::Array();
    for (const Ref<ItemData>& item : ItemCollection::Instance->AllItems)
        items.Add(ItemDataToJson(*item));
    return items;
}

void ItemDataImportExportHelper::ImportAllItemDataFromJson(const Json& items)
{
    const std::vector<Ref<ItemData>>& catalogue = ItemCollection::Instance->AllItems;
    for (const Json& json : items.Items()) {
        const std::string id = IdText(json);
        // Objects without an id are passed over silently, while an unknown id gets a warning;
        // neither stops the rest.
        if (id.empty())
            continue;
        // The id is the search key, so a bulk import can't rename an item: SetId receives the text
        // it already has. If two objects carry the same id, both are applied in turn to the same
        // item.
        const auto item = std::ranges::find(catalogue, id, &ItemData::m_Id);
        if (item == catalogue.end()) {
            Log::Warning("Item with ID {} not found in AllItems.", id);
            continue;
        }
        ImportItemDataFromJson(json, **item);
        Log::Info("Imported item data for ID {} into {}", id, (*item)->Name());
    }
}

} // namespace Pelanor::ItemInventorySystem::ImportExport
