/*
 * Holds a list of remote keys and numbered sets of override texts for them, and hands out the
 * overrides of the chosen set. The authoring methods keep the sets in step with the key list, and
 * Validate reports those that differ from it. Keys are compared through GetKey, so an entry may
 * name a value by text where the list names it by field asset.
 */
#include "game/data/remote/LocalRemoteConfigTestData.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Pelanor {
namespace {

bool Overrides(const ABTestDataSets& set, const RemoteConfigLocalTestKey& key)
{
    return std::ranges::any_of(set.RemoteConfigDataList,
                               [&](const auto& entry) { return entry.Key.GetKey() == key.GetKey(); });
}

} // namespace

REGISTER(LocalRemoteConfigTestData, m_RemoteConfigDataFields, TestDataSets);

OrderedMap<std::string, std::string> LocalRemoteConfigTestData::GetCurrentTestDataSet() const
{
    OrderedMap<std::string, std::string> overrides;
    // The index counts from 1: with three sets, 1 to 3 pick TestDataSets[0] to [2], and 0 or 4
    // gives an empty map.
    if (_currentTestIndex < 1 || _currentTestIndex > Count(TestDataSets))
        return overrides;
    for (const RemoteConfigOverrideData& entry : TestDataSets[_currentTestIndex - 1].RemoteConfigDataList)
        if (!Strings::IsBlank(entry.Value))
            overrides[entry.Key.GetKey()] = entry.Value;
    return overrides;
}

void LocalRemoteConfigTestData::PrintCurrentTestDataValues() const
{
    for (const auto& [key, text] : GetCurrentTestDataSet())
        Log::Info("{}: {}", key, text);
}

void LocalRemoteConfigTestData::AddNewItem()
{
    ABTestDataSets& set = TestDataSets.emplace_back();
    // The texts start blank, so a new set overrides nothing until it is filled in.
    for (const RemoteConfigLocalTestKey& key : m_RemoteConfigDataFields)
        set.RemoteConfigDataList.push_back({key, {}});
    RefreshLevelDataList();
}

void LocalRemoteConfigTestData::RefreshLevelDataList()
{
    // Numbers follow the position in the list, so Index matches what SetCurrentTestDataIndex
    // expects.
    int number = 0;
    for (ABTestDataSets& set : TestDataSets)
        set.Index = ++number;
}

void LocalRemoteConfigTestData::FixDataIntegrity()
{
    const auto isUnlisted = [this](const RemoteConfigOverrideData& entry) {
        return std::ranges::count(m_RemoteConfigDataFields, entry.Key.GetKey(), &RemoteConfigLocalTestKey::GetKey) == 0;
    };
    for (ABTestDataSets& set : TestDataSets) {
        // Entries whose key is still listed keep their text; the loop below adds missing keys with
        // a blank one.
        std::erase_if(set.RemoteConfigDataList, isUnlisted);
        for (const RemoteConfigLocalTestKey& key : m_RemoteConfigDataFields)
            if (!Overrides(set, key))
                set.RemoteConfigDataList.push_back({{key.GetKey(), key.Field}, {}});
    }
}

void LocalRemoteConfigTestData::Cleanup()
{
    for (const RemoteConfigLocalTestKey& key : m_RemoteConfigDataFields)
        if (key.Field)
            key.Field->ResetRemoteValue();
}

void LocalRemoteConfigTestData::OnEnable()
{
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
}

void LocalRemoteConfigTestData::Validate(Problems& problems) const
{
    bool anyMismatch = false;
    for (const ABTestDataSets& set : TestDataSets) {
        const auto isInSet = [&](const RemoteConfigLocalTestKey& key) { return Overrides(set, key); };
        // The size check catches surplus entries: a set with keys a, b and c against a list of a
        // and b fails on 3 versus 2.
        if (set.RemoteConfigDataList.size() == m_RemoteConfigDataFields.size() &&
            std::ranges::all_of(m_RemoteConfigDataFields, isInSet))
            continue;
        problems.Error("\"{}\" has some mismatch with remote config fields", set.Index);
        anyMismatch = true;
    }
    if (anyMismatch)
        problems.Error("Mismatch found!");
}

} // namespace Pelanor
