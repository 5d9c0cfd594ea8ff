/*
 * Keeps a saved count per key and sets it back to zero once it reaches a given limit. Enabling the
 * singleton loads the saved record into a dictionary; from then on reads come from memory, and
 * each change hands a new record to SaveSystem. The record holds two parallel arrays, so their
 * order ties each key to its count.
 */
#include "game/data/chance/PityManager.h"

#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "framework/save/SaveSystem.h"

namespace Pelanor {

REGISTER(PityManager);

void PityManager::Initialize()
{
    if (SaveSystem::HasKey(PitySaveKey))
        Load();
    Log::Info("Pity Manager Initialized");
}

void PityManager::Load()
{
    const Json record = Json::Parse(SaveSystem::GetString(PitySaveKey)).value_or(Json());
    const Json& keys = record["PityKey"];
    const Json& values = record["PityValue"];
    if (!keys.IsArray() || !values.IsArray() || keys.Size() != values.Size())
        Log::Warning("[PityManager] The saved record is malformed; keeping its complete pairs.");
    // Only complete pairs are kept, so that a damaged record cannot pair a key with another's count.
    Wrapper wrapper;
    // Types are checked pair by pair: keys a and b with values 4 and true keep only a.
    for (size_t i = 0; i < keys.Items().size(); ++i)
        if (keys[i].IsString() && values[i].IsNumber()) {
            wrapper.PityKey.push_back(keys[i].AsString());
            wrapper.PityValue.push_back(values[i].AsInt());
        }

    // Replaces whatever was counted before the load. A key that appears twice in the record ends
    // with its later count.
    _pityDictionary.clear();
    for (size_t i = 0; i < wrapper.PityKey.size(); ++i)
        _pityDictionary[wrapper.PityKey[i]] = wrapper.PityValue[i];
}

void PityManager::SetPityValue(std::string_view key, int value)
{
    _pityDictionary[key] = value;
    // The whole record is rebuilt on each change, because all counts are stored as one string
    // under one save key.
    Wrapper wrapper;
    for (const auto& [pityKey, count] : _pityDictionary) {
        wrapper.PityKey.push_back(pityKey);
        wrapper.PityValue.push_back(count);
    }
    const Json record =
        Json::Object({{"PityKey", Json::ArrayOf(wrapper.PityKey)}, {"PityValue", Json::ArrayOf(wrapper.PityValue)}});
    SaveSystem::SetString(PitySaveKey, record.Dump(4));
}

int PityManager::IncrementPityValue(std::string_view key)
{
    // Saturates here and below: a count at the top of the range must not wrap to a negative one.
    const int count = Numbers::SaturatingAdd(GetPityValue(key), 1);
    SetPityValue(key, count);
    return count;
}

bool PityManager::CheckAndProcessPity(std::string_view key, int pityValue)
{
    const int count = Numbers::SaturatingAdd(GetPityValue(key), 1);
    // With a pityValue of 3 and a stored count of 0, three calls give false, false, true, and the
    // third stores 0 again. From 0, a pityValue of 1 or less fires at once.
    const bool fires = count >= pityValue;
    SetPityValue(key, fires ? 0 : count);
    return fires;
}

} // namespace Pelanor
