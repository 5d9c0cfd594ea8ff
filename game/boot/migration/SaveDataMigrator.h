#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"

namespace Pelanor {

struct SaveKeyRename {
    std::string OldKey, NewKey;

    FIELDS(OldKey, NewKey)
};

struct SaveValueReplacement {
    std::string Key, Find, Replace;

    FIELDS(Key, Find, Replace)
};

struct MigrationStep {
    int Version = 0;
    std::vector<SaveKeyRename> KeyRenames;
    std::vector<std::string> KeyDeletes;
    std::vector<SaveValueReplacement> ValueReplacements;

    FIELDS(Version, KeyRenames, KeyDeletes, ValueReplacements)
};

/// Brings an older save up to date. It runs after the singletons have loaded, so it is for keys that levels read.
class SaveDataMigrator : public ScriptableSingletonBase<SaveDataMigrator> {
    ENGINE_TYPE(SaveDataMigrator, Asset)

public:
    static constexpr std::string_view MigrationVersionKey = "SaveDataMigrationVersion";

    /// A version whose steps throw is undone, and it and all later ones wait for the next start.
    void RunMigrations(const std::function<void(const MigrationStep&)>& apply = ApplyStep) const;
    std::vector<MigrationStep> GetStepsSortedByVersion() const;

    static void ApplyStep(const MigrationStep& step);
    static void TryCreateBackup();
    static bool IsValidRename(const SaveKeyRename& rename);
    static bool IsValidReplacement(const SaveValueReplacement& replacement);

    std::vector<MigrationStep> m_Migrations;
};

} // namespace Pelanor
