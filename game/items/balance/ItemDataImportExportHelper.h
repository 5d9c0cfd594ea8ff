#pragma once

#include "engine/core/Json.h"
#include "game/items/catalogue/ItemData.h"

namespace Pelanor {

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
