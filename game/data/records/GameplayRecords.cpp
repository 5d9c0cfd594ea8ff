/*
 * Keeps three tables of running totals, by record type, by enemy and by item, each mirrored in the
 * save system under a text key. Initialize fills the tables and thereby decides what is counted,
 * since the update methods ignore a subject without an entry. An update stores and saves the new
 * total and then raises the matching event, so listeners already find the new value. The key
 * getters build a key on first use and take it from a cache afterwards.
 */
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

// The suffix is part of the saved format: with another one, the counters in existing saves would
// no longer be found. Enemies, items and record types share this format, so their names must
// differ for their counters to stay apart.
std::string KeyOf(std::string_view name) { return fmt::format("{} RecordKey", name); }

// The two specific kinds are counted per enemy and per item in tables of their own, so
// UpdateRecord ignores them just as it ignores None.
bool HasOwnCounter(RecordType type)
{
    return type != RecordType::None && type != RecordType::KillSpecificEnemy &&
           type != RecordType::ReceivedSpecificItem;
}

/// Builds a key once per subject.
template<class Subject>
const std::string& CachedKey(OrderedMap<Subject, std::string>& cache, const Subject& subject, std::string_view name)
{
    if (const std::string* key = cache.Find(subject))
        return *key;
    return cache[subject] = KeyOf(name);
}

// Callers first check that the subject has an entry, because indexing the table would create one.
template<class Subject>
void AddAndSave(OrderedMap<Subject, int>& table, const Subject& subject, const std::string& key, int count)
{
    // Saturates: a wrapped counter would turn a lifetime total negative.
    table[subject] = Numbers::SaturatingAdd(table[subject], count);
    SaveSystem::SetInt(key, table[subject]);
    SaveSystem::Save();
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
    // Without an item collection the item table stays empty, and received items are not counted
    // until a later Initialize finds one.
    if (ItemCollection::Instance)
        for (const Ref<ItemData>& item : ItemCollection::Instance->AllItems)
            ItemReceivedCountRecords[item] = SaveSystem::GetInt(GetItemReceivedRecordKey(item));
}

void GameplayRecords::UpdateRecord(RecordType recordType, int count)
{
    if (!Records.contains(recordType))
        return;
    AddAndSave(Records, recordType, GetRecordKey(recordType), count);
    OnRecordUpdated.Raise(recordType, count);
}

void GameplayRecords::UpdateKillSpecificEnemyRecord(Ref<EnemyEntityData> enemyEntityData, int count)
{
    if (!EnemyKillCountRecords.contains(enemyEntityData))
        return;
    AddAndSave(EnemyKillCountRecords, enemyEntityData, GetEnemyEntityTypeRecordKey(enemyEntityData), count);
    OnKillCountRecordUpdated.Raise(enemyEntityData);
}

void GameplayRecords::UpdateItemReceivedRecord(Ref<ItemData> itemData, int count)
{
    if (!ItemReceivedCountRecords.contains(itemData))
        return;
    AddAndSave(ItemReceivedCountRecords, itemData, GetItemReceivedRecordKey(itemData), count);
    OnItemReceivedRecordUpdated.Raise(itemData);
}

void GameplayRecords::ClearRecords()
{
    Records.clear();
    EnemyKillCountRecords.clear();
    // Goes through all kinds, also those without a counter. The tables are empty afterwards, so
    // updates are ignored until Initialize runs again.
    for (const RecordType type : EnumValues<RecordType>())
        SaveSystem::DeleteKey(GetRecordKey(type));
    for (const Ref<EnemyEntityData>& enemy : m_AllRecordedEnemyEntityCollection->Data)
        SaveSystem::DeleteKey(GetEnemyEntityTypeRecordKey(enemy));
}

std::string GameplayRecords::GetRecordKey(RecordType recordType)
{
    return CachedKey(_recordsSaveKey, recordType, EnumName(recordType));
}

std::string GameplayRecords::GetEnemyEntityTypeRecordKey(Ref<EnemyEntityData> enemyEntityData)
{
    // The name is fetched even when the key is already cached, so the enemy must not be null.
    return CachedKey(_enemyVariantKillRecordsSaveKey, enemyEntityData, enemyEntityData->GetDataName());
}

std::string GameplayRecords::GetItemReceivedRecordKey(Ref<ItemData> itemData)
{
    return CachedKey(_itemReceivedRecordsSaveKey, itemData, itemData->GetDataName());
}

} // namespace Pelanor
