#pragma once

#include "game/data/chance/RarityTable.h"

namespace Pelanor {

/// Rarity weights that several drops and chests share.
class RarityTableData : public Asset {
    ENGINE_TYPE(RarityTableData, Asset)

public:
    const std::vector<RarityData>& Data() const { return m_RarityTable.Data; }
    Rarity GetRandom() const { return m_RarityTable.GetRandom(); }

    RarityTable m_RarityTable;
};

} // namespace Pelanor
