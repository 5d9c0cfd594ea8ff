#pragma once

#include "game/Prelude.h"

namespace Pelanor {

struct UserLevelData {
    int m_LevelXP = 0;
    /// The total experience that completes this level.
    int m_CumulativeXpAmount = 0;

    FIELDS(m_LevelXP, m_CumulativeXpAmount)
};

/// The level table. A tier is the number of rows passed, and the level is one more.
class UserLevelsData : public Asset {
    ENGINE_TYPE(UserLevelsData, Asset)

public:
    int MaxLevel() const { return Count(m_Data); }
    int GetCurrentTier(int64_t totalXp) const;
    int CurrentTier() const;
    /// The tier is clamped to the table.
    const UserLevelData& GetDataAtTier(int tier) const;
    /// The experience gathered within the current level, and what that level takes; 0 of 0 at the top.
    void CalculateNextLevelProgress(int64_t totalXp, int64_t& currentXp, int64_t& minXpNeeded) const;

    void Validate(Problems& problems) const override;

    std::vector<UserLevelData> m_Data;
};

/// A level threshold that several features share.
class XpLevelData : public Asset {
    ENGINE_TYPE(XpLevelData, Asset)

public:
    int XpLevel() const { return m_XpLevel; }

private:
    int m_XpLevel = 1;
};

} // namespace Pelanor
