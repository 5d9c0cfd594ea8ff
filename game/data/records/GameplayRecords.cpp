#include "game/data/records/GameplayRecords.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "framework/save/SaveSystem.h"
#include "game/data/combat/AllEnemyEntityCollection.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemData.h"

namespace Pelanor {

REGISTER(GameplayRecords, m_AllRecordedEnemyEntityCollection);
REGISTER(AllEnemyEntityCollection, Data);

namespace {

std::string KeyOf(std::string_view name) { return fmt::format("{} RecordKey", name); }

bool HasOwnCounter(RecordType type)
{
    return type != RecordType::None && type != RecordType::KillSpecificEnemy &&
           type != RecordType::ReceivedSpecificItem;
}

/// False for a subject without a counter.
template<class Subject>
bool AddAndSave(OrderedMap<Subject, int>& table, Subject subject, std::string (*keyOf)(Subject), int count)
{
    if (!table.contains(subject))
        return false;
    table[subject] = Numbers::SaturatingAdd(table[subject], count);
    SaveSystem::SetInt(keyOf(subject), table[subject]);
    SaveSystem::Save();
    return true;
}

} // namespace

void GameplayRecords::Initialize()
{
    Records.clear();
    EnemyKillCountRecords.clear();
    ItemReceivedCountRecords.clear();
    for (const RecordType type : EnumValues<RecordType>())
        if (HasOwnCounter(type))
            Records[type] = SaveSystem::GetInt(GetRecordKey(type));
    for (const Ref<EnemyEntityData>& enemy : m_AllRecordedEnemyEntityCollection->Data)
        EnemyKillCountRecords[enemy] = SaveSystem::GetInt(GetEnemyEntityTypeRecordKey(enemy));
    if (ItemCollection::Instance)
        for (const Ref<ItemData>& item : ItemCollection::Instance->AllItems)
            ItemReceivedCountRecords[item] = SaveSystem::GetInt(GetItemReceivedRecordKey(item));
}

void GameplayRecords::UpdateRecord(RecordType recordType, int count)
{
    if (AddAndSave(Records, recordType, GetRecordKey, count))
        OnRecordUpdated.Raise(recordType, count);
}

void GameplayRecords::UpdateKillSpecificEnemyRecord(Ref<EnemyEntityData> enemyEntityData, int count)
{
    if (AddAndSave(EnemyKillCountRecords, enemyEntityData, GetEnemyEntityTypeRecordKey, count))
        OnKillCountRecordUpdated.Raise(enemyEntityData);
}

void GameplayRecords::UpdateItemReceivedRecord(Ref<ItemData> itemData, int count)
{
    if (AddAndSave(ItemReceivedCountRecords, itemData, GetItemReceivedRecordKey, count))
        OnItemReceivedRecordUpdated.Raise(itemData);
}

void GameplayRecords::ClearRecords()
{
    Records.clear();
    EnemyKillCountRecords.clear();
    for (const RecordType type : EnumValues<RecordType>())
        SaveSystem::DeleteKey(GetRecordKey(type));
    for (const Ref<EnemyEntityData>& enemy : m_AllRecordedEnemyEntityCollection->Data)
        SaveSystem::DeleteKey(GetEnemyEntityTypeRecordKey(enemy));
}

std::string GameplayRecords::GetRecordKey(RecordType recordType) { return KeyOf(EnumName(recordType)); }

std::string GameplayRecords::GetEnemyEntityTypeRecordKey(Ref<EnemyEntityData> enemyEntityData)
{
    return KeyOf(enemyEntityData->GetDataName());
}

std::string GameplayRecords::GetItemReceivedRecordKey(Ref<ItemData> itemData) { return KeyOf(itemData->GetDataName()); }

} // namespace Pelanor
