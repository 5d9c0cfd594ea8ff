#pragma once

#include "engine/core/Json.h"
#include "game/items/catalogue/ItemData.h"

namespace Pelanor {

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

Json ExportItemDataToJson(const ItemData& item);
/// Members that are absent keep their values.
void ImportItemDataFromJson(const Json& json, ItemData& item);

Json ExportAllItemsToJson();
/// Matches the objects of the array to the catalogue by "m_Id".
void ImportAllItemDataFromJson(const Json& items);

} // namespace ItemDataImportExportHelper

} // namespace Pelanor
