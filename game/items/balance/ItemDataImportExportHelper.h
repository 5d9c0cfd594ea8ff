#pragma once

#include "engine/core/Json.h"
#include "game/items/catalogue/ItemData.h"

namespace Pelanor::ItemInventorySystem::ImportExport {

/// Which registered fields of a perk-value kind the export writes: plain values only, never engine objects, and no
/// field whose name is listed.
struct IgnoreEngineObjectsResolver {
    /// Whether the field is written.
    bool CreateProperty(const Field& field) const;

    std::vector<std::string> PropertiesToIgnore{"hideFlags"};
};

/// The perk set of a definition: an object of the five rarities, each null or {"Type", "Value" or "PerkValues"}.
namespace RarityPerksDataJsonConverter {
Json WriteJson(const RarityPerksData& perks);
/// A JSON null leaves `perks` as it is.
void ReadJson(const Json& json, RarityPerksData& perks);
} // namespace RarityPerksDataJsonConverter

/// Item definitions as JSON, for balancing in bulk. Pictures, models and descriptions are no part of it.
namespace ItemDataImportExportHelper {

/// How definitions are written: indented, every member with its value even at the default, enumerations by name, and
/// the resolver's choice of perk-value fields.
struct Settings {
    int Indent = 2;
    IgnoreEngineObjectsResolver Resolver;
};
inline const Settings JsonSettings{2, {{"m_Name", "name", "hideFlags", "m_HideFlags"}}};

/// Indented JSON text of one definition.
std::string ExportItemDataToJson(const ItemData& item);
Json ItemDataToJson(const ItemData& item);
/// Members that are absent keep their values; text that is no JSON object changes nothing.
void ImportItemDataFromJson(std::string_view text, ItemData& item);
void ImportItemDataFromJson(const Json& json, ItemData& item);

Json ExportAllItemsToJson();
/// Matches the objects of the array to the catalogue by "m_Id".
void ImportAllItemDataFromJson(const Json& items);

} // namespace ItemDataImportExportHelper

} // namespace Pelanor::ItemInventorySystem::ImportExport

namespace Pelanor {
using ItemInventorySystem::ImportExport::IgnoreEngineObjectsResolver;
namespace ItemDataImportExportHelper = ItemInventorySystem::ImportExport::ItemDataImportExportHelper;
namespace RarityPerksDataJsonConverter = ItemInventorySystem::ImportExport::RarityPerksDataJsonConverter;
} // namespace Pelanor
