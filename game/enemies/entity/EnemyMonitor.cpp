/*
 * Keeps the list of living enemies and answers searches by walking it. An enemy joins through
 * AddAliveEnemy and leaves either through OnEnemyDeath, with an event and records, or through
 * RemoveAliveEnemy, with neither. Entries can turn null between spawns, so both searches skip
 * them.
 */
#include "game/enemies/entity/EnemyMonitor.h"

#include <limits>

#include "engine/content/Register.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"

namespace Pelanor {

REGISTER(EnemyMonitor);

void EnemyMonitor::AddAliveEnemy(Ref<EnemyEntity> enemy)
{
    std::erase(AliveEnemies, nullptr);
    AliveEnemies.push_back(enemy);
    EnemySpawnEvent.Raise(enemy);
}

void EnemyMonitor::RemoveAliveEnemy(Ref<EnemyEntity> enemy) { RemoveFirst(AliveEnemies, enemy); }

void EnemyMonitor::OnEnemyDeath(Ref<EnemyEntity> enemy)
{
    // Removed first, so that a listener searching the list no longer finds it. The records come
    // last, so during the event the kill is not yet counted.
    RemoveAliveEnemy(enemy);
    EnemyDeathEvent.Raise(enemy);
    UpdateRecords(enemy);
}

void EnemyMonitor::UpdateRecords(Ref<EnemyEntity> enemy)
{
    // Dungeon kills are announced but enter no record.
    if (LevelManager::Instance->IsInDungeon())
        return;
    GameplayRecords& records = *GameplayRecords::Instance;
    records.UpdateRecord(RecordType::KillEnemy);
    records.UpdateKillSpecificEnemyRecord(enemy->m_EnemyData);
    // A boss thus counts as a kill, as its kind and as a boss.
    if (enemy->m_EnemyData->m_IsBossEntity)
        records.UpdateRecord(RecordType::KillBoss);
}

Ref<EnemyEntity> EnemyMonitor::GetClosestEnemy(Vec3 from, Ref<Currency> currency, int highestArea) const
{
    Ref<EnemyEntity> closest;
    float least = std::numeric_limits<float>::max();
    for (const Ref<EnemyEntity>& enemy : AliveEnemies) {
        if (!enemy || enemy->AreaNumber > highestArea || !enemy->GetSceneObject()->IsActiveInHierarchy())
            continue;
        const auto& rewards = enemy->KillRewardBehaviour;
        // With a currency given, an enemy without a reward component is passed over.
        if (currency && !(rewards && rewards->WillDropThisCurrency(currency)))
            continue;
        // Squared lengths sort the same way without a root. On a tie the earlier spawn stays, and
        // null is returned if none fits.
        const float distance = Math::SqrLength(enemy->GetTransform()->Position() - from);
        if (distance < least) {
            least = distance;
            closest = enemy;
        }
    }
    return closest;
}

std::vector<Ref<EnemyEntity>> EnemyMonitor::EnemiesInArea(int areaNumber) const
{
    // A copy, so the caller may kill enemies while going through it. Inactive ones are included,
    // unlike in GetClosestEnemy.
    std::vector<Ref<EnemyEntity>> found = AliveEnemies;
    std::erase_if(found, [&](const Ref<EnemyEntity>& enemy) { return !enemy || enemy->AreaNumber != areaNumber; });
    return found;
}

} // namespace Pelanor
