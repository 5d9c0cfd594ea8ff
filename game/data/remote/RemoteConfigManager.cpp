/*
 * Gathers the remote values of the listed assets and fills them from the remote store or, in local
 * test mode, from a tester's chosen overrides. LoadRemoteValues is the main path: it binds the
 * values, applies the save mappings and then announces the update. Test mode and the chosen sets
 * live in the save system and are read again on every bind, so they outlast a restart.
 */
#include "game/data/remote/RemoteConfigManager.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"
#include "game/data/remote/LocalRemoteConfigTestData.h"

namespace Pelanor {
namespace {

// For index 2 this is the constant's text followed by _2. The index is the test's place in the
// list, so reordering the list hands stored choices to other tests.
std::string ChosenSetKey(int testIndex)
{
    return fmt::format("{}_{}", RemoteConfigManager::LOCAL_REMOTE_CONFIG_TEST, testIndex);
}

} // namespace

REGISTER(RemoteConfigToSaveSystemBase);
REGISTER(RemoteConfigManager, m_RemoteConfigDataList, m_RemoteConfigDataFields, m_LocalRemoteConfigTestDataList,
         m_RemoteToSaveMappings);

// Field assets come before data assets, and empty slots are skipped. The pointers lead into the
// assets, so they are collected anew for each use.
std::vector<IRemoteData*> RemoteConfigManager::AllValues() const
{
    std::vector<IRemoteData*> values;
    for (const Ref<BaseRemoteConfigDataField>& field : m_RemoteConfigDataFields)
        if (field)
            values.push_back(&field->GetData());
    for (const Ref<RemoteConfigData>& asset : m_RemoteConfigDataList)
        if (asset)
            std::ranges::copy(asset->GetValues(), std::back_inserter(values));
    return values;
}

void RemoteConfigManager::LoadRemoteValues()
{
    Bind();
    IsUpdatedFromRemote = true;
    ApplyMappings();
    // Raised last, so listeners find the values bound, the flag set and the mappings applied.
    OnRemoteConfigUpdated.Raise();
}

void RemoteConfigManager::ResetAll() const
{
    for (IRemoteData* value : AllValues())
        value->ResetRemoteValue();
}

void RemoteConfigManager::Bind()
{
    // The test state comes first because it decides where the loop takes its values from. The
    // reset then clears what an earlier bind left, so a value without an override falls back to
    // its default instead of keeping an old text.
    LoadLocalRemoteConfigTestStates();
    ResetAll();
    for (IRemoteData* value : AllValues()) {
        if (_enableLocalRemoteConfigTest) {
            Log::Info("setting local value for {}", value->GetKey());
            // Without an override the default stands; the SDK's store is not asked.
            if (const std::string text = _localRemoteConfigGeneratedData.ValueOr(value->GetKey()); !text.empty())
                value->SetRemoteValue(text);
        } else {
            value->SetValueFromRemote();
        }
        value->DebugPrint();
    }
}

void RemoteConfigManager::ApplyMappings() const
{
    for (const auto& mapping : m_RemoteToSaveMappings)
        if (mapping)
            mapping->Apply();
}

void RemoteConfigManager::SendRemoteValuesForAnalytics() const
{
    for (const IRemoteData* value : AllValues())
        AnalyticsController::SendRemoteConfigValue(*value);
}

bool RemoteConfigManager::ContainsRemoteConfigData(const RemoteConfigData* asset) const
{
    return Contains(m_RemoteConfigDataList, static_cast<const Object*>(asset));
}

bool RemoteConfigManager::ContainsRemoteConfigDataField(const BaseRemoteConfigDataField* fieldAsset) const
{
    return Contains(m_RemoteConfigDataFields, static_cast<const Object*>(fieldAsset));
}

void RemoteConfigManager::EnableLocalRemoteTestConfig(bool on)
{
    // Values that are already bound stay as they are until the next Bind.
    _enableLocalRemoteConfigTest = on;
    SaveSystem::SetBool(LOCAL_REMOTE_CONFIG_TEST, on);
}

void RemoteConfigManager::SetLocalRemoteTestConfigValue(int abTestIndex, int abTestValue)
{
    EnableLocalRemoteTestConfig(true);
    if (!InRange(m_LocalRemoteConfigTestDataList, abTestIndex)) {
        Log::Warning("Local remote config test index is out of range: {}", abTestIndex);
        return;
    }
    // Stored before Bind runs, because Bind reads the choices back from the save system and would
    // replace one set only on the test asset.
    SaveSystem::SetInt(ChosenSetKey(abTestIndex), abTestValue);
    SaveSystem::Save();

    const Ref<LocalRemoteConfigTestData> test = m_LocalRemoteConfigTestDataList[abTestIndex];
    test->SetCurrentTestDataIndex(abTestValue);
    test->PrintCurrentTestDataValues();
    // Unlike LoadRemoteValues this raises no event, so listeners are not told of the new values.
    Bind();
    ApplyMappings();
    Log::Info("{} - {}. \nData is set. You should restart the game!", abTestIndex, test->Name());
}

void RemoteConfigManager::LoadLocalRemoteConfigTestStates()
{
    _enableLocalRemoteConfigTest = SaveSystem::GetBool(LOCAL_REMOTE_CONFIG_TEST);
    if (!_enableLocalRemoteConfigTest)
        return;

    // A test without a stored choice keeps the index it already has.
    for (int i = 0; i < Count(m_LocalRemoteConfigTestDataList); ++i)
        if (SaveSystem::HasKey(ChosenSetKey(i)))
            m_LocalRemoteConfigTestDataList[i]->SetCurrentTestDataIndex(SaveSystem::GetInt(ChosenSetKey(i)));

    // Rebuilt from nothing, so overrides of a set that is no longer chosen drop out.
    _localRemoteConfigGeneratedData.clear();
    // The earlier test keeps a key that both override.
    for (const Ref<LocalRemoteConfigTestData>& test : m_LocalRemoteConfigTestDataList)
        for (const auto& [key, text] : test->GetCurrentTestDataSet())
            _localRemoteConfigGeneratedData.try_emplace(key, text);
}

void RemoteConfigManager::InitializeDefaultValues()
{
    // Does nothing once the defaults are set or a remote load has come first. DebugInitialValues
    // clears both flags to force another run.
    if (IsInitialized || IsUpdatedFromRemote)
        return;
    IsInitialized = true;
    for (IRemoteData* value : AllValues())
        value->InitializeDefault();
}

void RemoteConfigManager::DebugInitialValues()
{
    IsInitialized = IsUpdatedFromRemote = false;
    InitializeDefaultValues();
}

void RemoteConfigManager::Cleanup()
{
    IsUpdatedFromRemote = false;
    ResetAll();
}

void RemoteConfigManager::PrintAllData() const
{
    // Walks the two lists itself instead of using AllValues, so that the name of a data asset can
    // be printed ahead of its values.
    for (const Ref<BaseRemoteConfigDataField>& field : m_RemoteConfigDataFields)
        if (field)
            field->GetData().DebugPrint();
    for (const Ref<RemoteConfigData>& asset : m_RemoteConfigDataList) {
        if (!asset)
            continue;
        Log::Info("RemoteConfigData: {}", asset->Name());
        for (const IRemoteData* value : asset->GetValues())
            value->DebugPrint();
    }
}

void RemoteConfigManager::PrintAllToCSV() const
{
    std::string table;
    // Key and value are separated by a tab, not a comma, with one pair to a line.
    for (const IRemoteData* value : AllValues())
        table += fmt::format("{}\t{}\n", value->GetKey(), value->GetValueAsString());
    Log::Info(table);
}

void RemoteConfigManager::PrintAllRemoteTestConfigValues()
{
    LoadLocalRemoteConfigTestStates();
    for (const auto& [key, text] : _localRemoteConfigGeneratedData)
        Log::Info("{}: {}", key, text);
}

void RemoteConfigManager::Validate(Problems& problems) const
{
    std::vector<std::string> keys, duplicates;
    // AddUnique gives false for a key already in the list, so each repeated key is reported once:
    // a, b, a, a yields just a.
    for (const IRemoteData* value : AllValues())
        if (!AddUnique(keys, value->GetKey()))
            AddUnique(duplicates, value->GetKey());
    if (!duplicates.empty())
        problems.Error("Duplicate keys found!\n{}", Strings::Join(duplicates, ", "));
}

} // namespace Pelanor
