/*
 * Answers which area an enemy belongs to by scanning the dictionary of areas, and can refill that
 * dictionary with test data. Both getters share one linear search and differ in what they give
 * when nothing is found. The refill changes the enemy lists in memory first and then writes the
 * whole dictionary out as YAML, so the file mirrors it at that moment.
 */
#include "game/data/areas/AreaCollectionData.h"

#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"

namespace Pelanor {

REGISTER(AreaCollectionData, m_Areas);

// The pointer leads into m_Areas, so it must not be kept across a change to the dictionary.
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
    // The chapter in the key is dropped, so area 2 of either chapter gives 2.
    return entry ? entry->first.AreaNumber : 1;
}

void AreaCollectionData::AddRandomForTest()
{
    const auto areas = m_Areas.Keys();
    const auto enemies = GameplayRecords::Instance->EnemyKillCountRecords.Keys();
    // All lists are emptied before dealing, so an enemy from an earlier run does not stay listed
    // in a second area.
    for (const AreaId& area : areas)
        m_Areas[area].EnemyEntities.clear();
    // With 2 areas and 5 enemies, the first area gets enemies 0, 2 and 4 and the second gets 1 and
    // 3. The test for no areas keeps the modulo from dividing by zero.
    for (size_t i = 0; i < enemies.size() && !areas.empty(); ++i)
        m_Areas[areas[i % areas.size()]].EnemyEntities.push_back(enemies[i]);
    Log::Info("{}", enemies.size());
    MarkForSaving();
}

// There is no editor to save a changed asset later, so its file is written now.
void AreaCollectionData::MarkForSaving() const
{
    std::string yaml = fmt::format("asset: {}\nm_Areas:\n", StaticType().name);
    for (const auto& [area, data] : m_Areas) {
        std::vector<std::string> enemies;
        for (const Ref<EnemyEntityData>& enemy : data.EnemyEntities)
            enemies.push_back(enemy->Path());
        // Doubled braces are fmt's escape for literal ones; each row is a pair of key and value.
        yaml += fmt::format("  - [{{Chapter: {}, AreaNumber: {}}}, {{EnemyEntities: [{}]}}]\n", EnumName(area.Chapter),
                            area.AreaNumber, fmt::join(enemies, ", "));
    }
    const Engine::Path file = Application::ContentFolder() / (Path() + ".yaml");
    if (!Files::Replace(file, yaml))
        Log::Error("Cannot write {}: {}", file.string(), Files::LastError());
}

} // namespace Pelanor
