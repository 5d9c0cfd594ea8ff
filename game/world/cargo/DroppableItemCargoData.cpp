/*
 * Splits a record's amount in proportion to the space taken from it, lowering both together.
 */
#include "game/world/cargo/DroppableItemCargoData.h"

#include "engine/core/Numbers.h"

namespace Pelanor {

int64_t DroppableItemCargoData::TakeByCargoSpace(int64_t space, int64_t& taken)
{
    taken = std::min(m_CargoSpace, space);
    if (taken < 1 || m_CargoSpace < 1 || m_Amount < 1)
        return 0;

    const double share = static_cast<double>(m_Amount) / static_cast<double>(m_CargoSpace) * static_cast<double>(taken);
    // Taking all the space hands over the whole amount, so rounding strands nothing: from space 3
    // and amount 10, taking 1 gives 3, then taking 2 gives the last 7.
    const int64_t amount = taken == m_CargoSpace ? m_Amount : std::min(m_Amount, Numbers::RoundToLong(share));
    m_CargoSpace -= taken;
    m_Amount -= amount;
    return amount;
}

} // namespace Pelanor
