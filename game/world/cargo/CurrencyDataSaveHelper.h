#pragma once

#include "game/world/cargo/DroppableItemCargoData.h"

namespace Pelanor {

struct CollectibleItemSaveData {
    std::string Name;
    int64_t Amount = 0;
    FIELDS(Name, Amount)
};

struct DroppableItemCargoSaveData : CollectibleItemSaveData {
    int64_t CargoSpace = 0;
    FIELDS(Name, Amount, CargoSpace)
};

/// The hold as it is saved.
struct CurrencyDataHolder {
    std::vector<CollectibleItemSaveData> CollectibleItemToAmount;
    std::vector<CollectibleItemSaveData> QuestCollectibleItemToAmount;
    std::vector<DroppableItemCargoSaveData> DroppableItemToAmount;
    /// Written, but never trusted: the hold adds its records up.
    int64_t CargoSpace = 0;
    FIELDS(CollectibleItemToAmount, QuestCollectibleItemToAmount, DroppableItemToAmount, CargoSpace)
};

/// Writes the hold as one text, and reads it back.
class CurrencyDataSaveHelper {
public:
    static constexpr std::string_view SaveKey = "CargoStorageSaveKey";

    static void SaveCurrencyData(const CollectibleItemDataToAmount& itemToAmount,
                                 const CollectibleItemDataToAmount& questItemToAmount,
                                 const std::vector<DroppableItemCargoData>& droppableItemToAmount, int64_t cargoSpace);
    /// Nothing unless the store holds a record with a list of collectibles.
    static std::optional<CurrencyDataHolder> LoadCurrencyData();
};

} // namespace Pelanor
