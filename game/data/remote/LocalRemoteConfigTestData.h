#pragma once

#include "framework/singletons/ResetTasks.h"
#include "game/data/remote/RemoteConfigDataField.h"

namespace Pelanor {

/// Names a remote value, by its field asset or by its key.
struct RemoteConfigLocalTestKey {
    std::string GetKey() const { return CheckIfFieldIsNull() ? Key : Field->GetKey(); }
    bool CheckIfFieldIsNull() const { return !Field; }

    std::string Key;
    OptionalRef<BaseRemoteConfigDataField> Field;

    FIELDS(Key, Field)
};

struct RemoteConfigOverrideData {
    RemoteConfigLocalTestKey Key;
    /// Blank for no override.
    std::string Value;

    FIELDS(Key, Value)
};

struct ABTestDataSets {
    /// Counts from 1.
    int Index = 0;
    std::vector<RemoteConfigOverrideData> RemoteConfigDataList;

    FIELDS(Index, RemoteConfigDataList)
};

/// Numbered sets of overrides, with which a tester forces one arm of an A/B test.
class LocalRemoteConfigTestData : public Asset, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(LocalRemoteConfigTestData, Asset)

public:
    OrderedMap<std::string, std::string> GetCurrentTestDataSet() const;
    /// 0 chooses no set.
    void SetCurrentTestDataIndex(int index) { _currentTestIndex = index; }
    void PrintCurrentTestDataValues() const;

    // Authoring

    void AddNewItem();
    void RefreshLevelDataList();
    void Validate(Problems& problems) const override;
    /// Gives every set exactly the listed keys.
    void FixDataIntegrity();
    /// Forgets the remote values of the listed field assets.
    void Cleanup() override;

private:
    void OnEnable() override;

private:
    int _currentTestIndex = 0;

public:
    std::vector<RemoteConfigLocalTestKey> m_RemoteConfigDataFields;
    std::vector<ABTestDataSets> TestDataSets;
};

} // namespace Pelanor
