#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"
#include "game/data/records/RecordType.h"

namespace Pelanor {

namespace Data {
class AllEnemyEntityCollection;
}
using Data::AllEnemyEntityCollection;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;

/// The player's lifetime counters. Each change is saved before it is announced; what has no counter is ignored.
class GameplayRecords : public ScriptableSingletonBase<GameplayRecords> {
    ENGINE_TYPE(GameplayRecords, Asset)

public:
    /// Builds the tables from the save.
    void Initialize();

    void UpdateRecord(RecordType recordType, int count = 1);
    void UpdateKillSpecificEnemyRecord(Ref<EnemyEntityData> enemyEntityData, int count = 1);
    void UpdateItemReceivedRecord(Ref<ItemData> itemData, int count = 1);
    int GetRecord(RecordType recordType) const { return Records.ValueOr(recordType); }
    /// Forgets the counters of kinds and enemies, without saving. Items keep theirs.
    void ClearRecords();

    std::string GetRecordKey(RecordType recordType);
    std::string GetEnemyEntityTypeRecordKey(Ref<EnemyEntityData> enemyEntityData);
    std::string GetItemReceivedRecordKey(Ref<ItemData> itemData);

    Ref<Pelanor::AllEnemyEntityCollection> AllEnemyEntityCollection() const
    {
        return m_AllRecordedEnemyEntityCollection;
    }

private:
    Ref<Pelanor::AllEnemyEntityCollection> m_AllRecordedEnemyEntityCollection;

public:
    OrderedMap<RecordType, int> Records;
    OrderedMap<Ref<EnemyEntityData>, int> EnemyKillCountRecords;
    OrderedMap<Ref<ItemData>, int> ItemReceivedCountRecords;

private:
    OrderedMap<RecordType, std::string> _recordsSaveKey;
    OrderedMap<Ref<EnemyEntityData>, std::string> _enemyVariantKillRecordsSaveKey;
    OrderedMap<Ref<ItemData>, std::string> _itemReceivedRecordsSaveKey;

public:
    /// Carries the amount added, not the total.
    Event<RecordType, int> OnRecordUpdated;
    Event<Ref<EnemyEntityData>> OnKillCountRecordUpdated;
    Event<Ref<ItemData>> OnItemReceivedRecordUpdated;

protected:
    void OnSingletonEnabled() override { Initialize(); }
};

} // namespace Pelanor
