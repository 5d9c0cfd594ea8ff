#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class ICollectibleItemData;

using CollectibleItemDataToAmount = OrderedMap<Ref<ICollectibleItemData>, int64_t>;

/// What is left in a hold of one pickup that takes space.
struct DroppableItemCargoData {
    bool CanTakeCargoSpace() const { return CargoSpace > 0; }
    /// Splits off up to that much space, with its share of the amount. A record without an amount gives nothing.
    DroppableItemCargoData TakeByCargoSpace(int64_t space);
    bool operator==(const DroppableItemCargoData&) const = default;

    Ref<ICollectibleItemData> CollectibleData;
    int64_t CargoSpace = 0;
    int64_t Amount = 0;
};

} // namespace Pelanor
