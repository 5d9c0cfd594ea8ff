#include "game/data/areas/AreaCollectionData.h"

#include "engine/content/Register.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"

namespace Pelanor {

REGISTER(AreaCollectionData, m_Areas);

const AreaCollectionData::AreaDictionary::value_type* AreaCollectionData::FindEntry(Ref<EnemyEntityData> enemy) const
{
    for (const auto& entry : m_Areas)
        if (Contains(entry.second.EnemyEntities, enemy))
            return &entry;
    return nullptr;
}

const AreaCollectionData::AreaData* AreaCollectionData::GetAreaData(Ref<EnemyEntityData> enemyEntityData) const
{
    const auto* entry = FindEntry(enemyEntityData);
    return entry ? &entry->second : nullptr;
}

int AreaCollectionData::GetAreaNumber(Ref<EnemyEntityData> enemyEntityData) const
{
    const auto* entry = FindEntry(enemyEntityData);
    return entry ? entry->first.AreaNumber : 1;
}

void AreaCollectionData::AddRandomForTest()
{
    const auto areas = m_Areas.Keys();
    const auto enemies = GameplayRecords::Instance->EnemyKillCountRecords.Keys();
    for (const AreaId& area : areas)
        m_Areas[area].EnemyEntities.clear();
    for (size_t i = 0; i < enemies.size() && !areas.empty(); ++i)
        m_Areas[areas[i % areas.size()]].EnemyEntities.push_back(enemies[i]);
    Log::Info("{}", enemies.size());
}

} // namespace Pelanor
