#pragma once

#include "game/enemies/data/EnemyEntityData.h"

#include <algorithm>

namespace Pelanor {
namespace Dungeon {

/// An enemy of the dungeons, with its weights in the split of a run's two budgets.
class DungeonEnemyEntityData : public EnemyEntityData {
    ENGINE_TYPE(DungeonEnemyEntityData, EnemyEntityData)

public:
    int RegularWeight() const { return std::max(m_RegularWeight, 0); }
    int PrimaryWeight() const { return std::max(m_PrimaryWeight, 0); }
    void SetRegularWeight(int weight) { m_RegularWeight = std::max(weight, 0); }
    void SetPrimaryWeight(int weight) { m_PrimaryWeight = std::max(weight, 0); }

private:
    int m_RegularWeight = 1;
    int m_PrimaryWeight = 0;
};

} // namespace Dungeon

using Dungeon::DungeonEnemyEntityData;

} // namespace Pelanor
