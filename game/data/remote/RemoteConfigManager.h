#pragma once

#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/remote/RemoteConfigData.h"
#include "game/data/remote/RemoteConfigDataField.h"

namespace Pelanor {

class LocalRemoteConfigTestData;

/// A step that runs once the remote values are bound.
class RemoteConfigToSaveSystemBase : public Serializable {
    ENGINE_TYPE(RemoteConfigToSaveSystemBase, Serializable)

public:
    virtual void Apply() = 0;
};

/// Binds every remote value of the game, from the SDK's store or from local test sets.
class RemoteConfigManager : public ScriptableSingletonBase<RemoteConfigManager>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(RemoteConfigManager, Asset)

public:
    void LoadRemoteValues();
    void SendRemoteValuesForAnalytics() const;
    /// Once, unless the values were bound already.
    void InitializeDefaultValues();
    /// For the developer console: as if nothing were bound yet.
    void DebugInitialValues();

    bool ContainsRemoteConfigData(const RemoteConfigData* asset) const;
    bool ContainsRemoteConfigDataField(const BaseRemoteConfigDataField* fieldAsset) const;
    // Appended only when not listed yet: an asset listed twice would be bound twice.
    void AddRemoteConfigData(Ref<RemoteConfigData> asset) { AddUnique(m_RemoteConfigDataList, asset); }
    void AddRemoteConfigDataField(Ref<BaseRemoteConfigDataField> fieldAsset)
    {
        AddUnique(m_RemoteConfigDataFields, fieldAsset);
    }

    // Local test sets. While they are on, the SDK's store is ignored.

    void EnableLocalRemoteTestConfig(bool on);
    /// Chooses set `abTestValue` of the test at `abTestIndex`, for good.
    void SetLocalRemoteTestConfigValue(int abTestIndex, int abTestValue);
    void PrintAllRemoteTestConfigValues();
    void LoadLocalRemoteConfigTestStates();

    // For the developer console

    void PrintAllData() const;
    void PrintAllValues() const { PrintAllData(); }
    void PrintAllToCSV() const;

    void Validate(Problems& problems) const override;
    void Cleanup() override;

protected:
    void OnSingletonEnabled() override { InitializeDefaultValues(); }

private:
    std::vector<IRemoteData*> AllValues() const;
    void ResetAll() const;
    void Bind();
    void ApplyMappings() const;

    std::vector<Ref<RemoteConfigData>> m_RemoteConfigDataList;
    std::vector<Ref<BaseRemoteConfigDataField>> m_RemoteConfigDataFields;

public:
    static constexpr std::string_view LOCAL_REMOTE_CONFIG_TEST = "LocalRemoteConfigTest";

private:
    bool _enableLocalRemoteConfigTest = false;
    std::vector<Ref<LocalRemoteConfigTestData>> m_LocalRemoteConfigTestDataList;
    OrderedMap<std::string, std::string> _localRemoteConfigGeneratedData;

public:
    bool IsInitialized = false;
    bool IsUpdatedFromRemote = false;
    /// After `LoadRemoteValues`. Static, so that assets which load earlier can subscribe.
    static inline Event<> OnRemoteConfigUpdated;

private:
    std::vector<std::shared_ptr<RemoteConfigToSaveSystemBase>> m_RemoteToSaveMappings;
};

} // namespace Pelanor
