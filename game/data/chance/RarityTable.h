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
    RarityTable() : _randomSeed(Clock::Now().TimeOfDay().Milliseconds()) {}

    /// Common when no row has any weight.
    Rarity GetRandom() const
    {
        const int index = PickByWeight(WeightsOf(Data), _pseudoRandom);
        return index < 0 ? Rarity::Common : Data[index].Rarity;
    }

private:
    int _randomSeed = 0;
    mutable std::optional<RandomSource> _pseudoRandom;

public:
    std::vector<RarityData> Data{
        {Rarity::Common}, {Rarity::Uncommon}, {Rarity::Rare}, {Rarity::Epic}, {Rarity::Legendary}};

    FIELDS(Data)
};

} // namespace Pelanor
