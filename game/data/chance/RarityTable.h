#pragma once

#include "game/data/chance/FloatWeightedList.h"
#include "game/items/Rarity.h"

namespace Pelanor {

struct RarityData {
    Pelanor::Rarity Rarity = Pelanor::Rarity::Common;
    float Weight = 0;

    FIELDS(Rarity, Weight)
};

/// A rarity that is forced on the `m_Count`th roll without it.
struct PityData {
    Rarity m_Rarity = Rarity::Common;
    int m_Count = 0;

    FIELDS(m_Rarity, m_Count)
};

class RarityTable {
public:
    /// Common when no row has any weight.
    Rarity GetRandom() const
    {
        const int index = _picker.Pick(Data);
        return index < 0 ? Rarity::Common : Data[index].Rarity;
    }

    std::vector<RarityData> Data{
        {Rarity::Common}, {Rarity::Uncommon}, {Rarity::Rare}, {Rarity::Epic}, {Rarity::Legendary}};

    FIELDS(Data)

private:
    WeightedPicker _picker;
};

} // namespace Pelanor
