/*
 * Applies the migration steps newer than the version recorded in the save, in ascending order, to
 * the data SaveSystem holds in memory. Steps that share a version succeed or fail together: an
 * exception brings back the snapshot taken before them and ends the run. Only when at least one
 * version has succeeded are the old file backed up, the new version recorded and the data saved,
 * in that order.
 */
#include "game/boot/migration/SaveDataMigrator.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"

#include <algorithm>

namespace Pelanor {
namespace {

void Rename(const SaveKeyRename& rename)
{
    // With the old key gone there is nothing to do, so a rename that has already happened has no
    // effect.
    if (!SaveDataMigrator::IsValidRename(rename) || !SaveSystem::HasKey(rename.OldKey))
        return;
    // The value under the new key wins, and the old key goes in either case.
    if (SaveSystem::HasKey(rename.NewKey))
        Log::Warning("SaveDataMigrator: both '{0}' and '{1}' exist; keeping the '{1}' value and discarding '{0}'",
                     rename.OldKey, rename.NewKey);
    else
        SaveSystem::SetString(rename.NewKey, SaveSystem::GetString(rename.OldKey));
    SaveSystem::DeleteKey(rename.OldKey);
    Log::Info("SaveDataMigrator: renamed save key '{}' to '{}'", rename.OldKey, rename.NewKey);
}

void Delete(const std::string& key)
{
    if (key.empty() || !SaveSystem::HasKey(key))
        return;
    SaveSystem::DeleteKey(key);
    Log::Info("SaveDataMigrator: deleted retired save key '{}'", key);
}

void Replace(const SaveValueReplacement& replacement)
{
    const std::string value = SaveSystem::GetString(replacement.Key);
    if (!SaveDataMigrator::IsValidReplacement(replacement) || value.find(replacement.Find) == std::string::npos)
        return;
    SaveSystem::SetString(replacement.Key, Strings::Replace(value, replacement.Find, replacement.Replace));
    Log::Info("SaveDataMigrator: replaced '{}' with '{}' inside save key '{}'", replacement.Find, replacement.Replace,
              replacement.Key);
}

} // namespace

REGISTER(SaveDataMigrator, m_Migrations);

bool SaveDataMigrator::IsValidRename(const SaveKeyRename& rename)
{
    // Equal names must be refused: Rename would find both keys present and then delete the only
    // value.
    return !rename.OldKey.empty() && !rename.NewKey.empty() && rename.OldKey != rename.NewKey;
}

bool SaveDataMigrator::IsValidReplacement(const SaveValueReplacement& replacement)
{
    // An empty search text is found at position 0 of any string, so it would pass the test in
    // Replace.
    return !replacement.Key.empty() && !replacement.Find.empty() && replacement.Find != replacement.Replace;
}

std::vector<MigrationStep> SaveDataMigrator::GetStepsSortedByVersion() const
{
    // Sorts a copy, leaving the asset's list alone. The sort is stable, so steps of one version
    // keep their listed order: versions 3, 1, 3 become 1, 3, 3 with the first 3 still ahead.
    std::vector<MigrationStep> steps = m_Migrations;
    std::ranges::stable_sort(steps, {}, &MigrationStep::Version);
    return steps;
}

void SaveDataMigrator::ApplyStep(const MigrationStep& step)
{
    // Renames come first, so deletes and replacements in the same step must use the new key names.
    std::ranges::for_each(step.KeyRenames, Rename);
    std::ranges::for_each(step.KeyDeletes, Delete);
    std::ranges::for_each(step.ValueReplacements, Replace);
}

// A failed backup is only logged; the migration goes on and saves.
void SaveDataMigrator::TryCreateBackup()
{
    // A fresh install has no file to keep.
    if (Files::Exists(SaveSystem::GetPath()) && !SaveSystem::CreateBackup())
        Log::Warning("SaveDataMigrator: could not back up save file before migration: {}", Files::LastError());
}

void SaveDataMigrator::RunMigrations(const std::function<void(const MigrationStep&)>& apply) const
{
    // Every start records a version, so a save without one has been damaged: it must not replace the backup, which
    // may still hold what it lost.
    const bool keepBackup = !SaveSystem::FindLong(MigrationVersionKey) && !SaveSystem::IsNewGame() &&
                            Files::Exists(SaveSystem::GetBackupPath());
    if (keepBackup) {
        Log::Warning("SaveDataMigrator: the save has no valid '{}'; the backup is kept as it is", MigrationVersionKey);
        SaveSystem::KeepBackup();
    }
    const int saved = SaveSystem::GetInt(MigrationVersionKey);
    const std::vector<MigrationStep> steps = GetStepsSortedByVersion();
    int reached = saved;

    // Starts at the first version above the saved one: with 2 saved and steps 1, 2, 3, 3, 5 it
    // begins at the first 3. The header has no increment because the inner loop moves the iterator
    // past the whole version.
    for (auto step = std::ranges::upper_bound(steps, saved, {}, &MigrationStep::Version); step != steps.end();) {
        const int version = step->Version;
        const DataState before = SaveSystem::Instance->Data;
        try {
            for (; step != steps.end() && step->Version == version; ++step)
                apply(*step);
        } catch (const std::exception& error) {
            // Half a version left in memory would be saved, and run again over itself at the next start.
            Log::Error("SaveDataMigrator: version {} failed and was undone: {}", version, error.what());
            SaveSystem::Instance->Data = before;
            break;
        }
        // Set only once the whole version is through. If 3 succeeds and 5 throws, 3 is what gets
        // recorded.
        reached = version;
    }
    if (reached == saved)
        return;

    // Steps change memory only, so the file still holds the old data.
    if (!keepBackup)
        TryCreateBackup();
    // Goes into the same save as the changed data; without it the next start would run these steps
    // again over migrated values.
    SaveSystem::SetInt(MigrationVersionKey, reached);
    SaveSystem::Save();
    Log::Info("SaveDataMigrator: migrated save data from version {} to {}", saved, reached);
}

} // namespace Pelanor
