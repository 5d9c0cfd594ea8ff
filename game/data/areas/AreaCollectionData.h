#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/data/areas/AreaId.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;

/// Which enemies live in which area, for the diary.
class AreaCollectionData : public Asset {
    ENGINE_TYPE(AreaCollectionData, Asset)

public:
    struct AreaData {
        std::vector<Ref<EnemyEntityData>> EnemyEntities;

        FIELDS(EnemyEntities)
    };
    using AreaDictionary = PersistedDictionary<AreaId, AreaData>;

    const AreaDictionary& Areas() const { return m_Areas; }
    /// The first area that lists the enemy, or null.
    const AreaData* GetAreaData(Ref<EnemyEntityData> enemyEntityData) const;
    /// 1 for an enemy that no area lists.
    int GetAreaNumber(Ref<EnemyEntityData> enemyEntityData) const;

    /// Deals all recorded enemies out to the areas in turn, and writes the asset's file.
    void AddRandomForTest();

private:
    void MarkForSaving() const;
    const AreaDictionary::value_type* FindEntry(Ref<EnemyEntityData> enemy) const;

    AreaDictionary m_Areas;
};

} // namespace Pelanor
