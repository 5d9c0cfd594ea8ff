#pragma once

#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor {

/// Knows the two best weapons, and the best item of each other type, as of its last calculation.
class BestItemsHandler : public Component {
    ENGINE_TYPE(BestItemsHandler, Component)

public:
    void CalculateBestItems();
    bool IsBestItemEquipped(ItemTypes type) const;
    bool IsBestInCategory(const OwnedItem& item) const;

    /// Best first.
    std::vector<OwnedItem> BestWeapons;
    OrderedMap<ItemTypes, OwnedItem> BestOthers;

private:
    std::vector<OwnedItem> AllBest() const;
};

} // namespace Pelanor
