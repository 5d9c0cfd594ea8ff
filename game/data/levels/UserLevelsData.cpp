/*
 * Turns total experience into a tier and into the progress within a level. Both rest on
 * GetCurrentTier, which stops at the first row not yet reached and so needs the rising amounts
 * that Validate checks.
 */
#include "game/data/levels/UserLevelsData.h"

#include "engine/content/Register.h"
#include "game/data/currencies/CurrencyManager.h"

#include <algorithm>

namespace Pelanor {

REGISTER(UserLevelsData, m_Data);
REGISTER(XpLevelData, m_XpLevel);

int UserLevelsData::GetCurrentTier(int64_t totalXp) const
{
    int tier = 0;
    // Reaching an amount exactly passes its row: with rows at 100 and 250, a total of 99 gives
    // tier 0, 100 gives 1 and 250 gives 2, the top.
    while (tier < MaxLevel() && m_Data[tier].m_CumulativeXpAmount <= totalXp)
        ++tier;
    return tier;
}

int UserLevelsData::CurrentTier() const
{
    return GetCurrentTier(CurrencyManager::Instance->XpCurrency->CurrencyInAccount());
}

const UserLevelData& UserLevelsData::GetDataAtTier(int tier) const
{
    // The lower bound is applied last, so an empty table asks for row 0 and `at` throws.
    return m_Data.at(std::max(std::min(tier, MaxLevel() - 1), 0));
}

void UserLevelsData::CalculateNextLevelProgress(int64_t totalXp, int64_t& currentXp, int64_t& minXpNeeded) const
{
    const int tier = GetCurrentTier(totalXp);
    if (tier == MaxLevel()) {
        currentXp = minXpNeeded = 0;
        return;
    }
    const int64_t start = tier == 0 ? 0 : m_Data[tier - 1].m_CumulativeXpAmount;
    // With rows at 100 and 250, a total of 130 gives 30 of 150.
    currentXp = totalXp - start;
    minXpNeeded = m_Data[tier].m_CumulativeXpAmount - start;
}

void UserLevelsData::Validate(Problems& problems) const
{
    if (m_Data.empty())
        problems.Error("the level table is empty");
    // Equal neighbours are reported too, since one total would pass both rows and skip a level.
    for (int row = 1; row < MaxLevel(); ++row)
        if (m_Data[row].m_CumulativeXpAmount <= m_Data[row - 1].m_CumulativeXpAmount)
            problems.Error("the cumulative experience does not rise at level {}", row + 1);
}

} // namespace Pelanor
