#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"

namespace Pelanor {

class ICollectibleItemData;

/// An amount per kind of pickup; kinds are told apart by identity.
class CollectibleItemDataToAmount : public PersistedDictionary<Ref<ICollectibleItemData>, int64_t> {
public:
    using PersistedDictionary::PersistedDictionary;
};

/// What is left in a hold of one pickup that takes space.
class DroppableItemCargoData {
public:
    DroppableItemCargoData() = default;
    DroppableItemCargoData(Ref<ICollectibleItemData> collectibleData, int64_t cargoSpace, int64_t amount)
        : m_CollectibleData(std::move(collectibleData)), m_CargoSpace(cargoSpace), m_Amount(amount)
    {}

    Ref<ICollectibleItemData> CollectibleData() const { return m_CollectibleData; }
    int64_t CargoSpace() const { return m_CargoSpace; }
    int64_t Amount() const { return m_Amount; }

    /// Whether any space is left; how much is asked does not matter.
    bool CanTakeCargoSpace(int64_t) const { return m_CargoSpace > 0; }
    /// Gives up to `space` of its space, in `taken`, and returns its share of the amount. A record without an amount
    /// gives nothing and keeps its space.
    int64_t TakeByCargoSpace(int64_t space, int64_t& taken);

    bool operator==(const DroppableItemCargoData&) const = default;

private:
    Ref<ICollectibleItemData> m_CollectibleData;
    int64_t m_CargoSpace = 0;
    int64_t m_Amount = 0;
};

} // namespace Pelanor
