/*
 * Runs lists of migration steps over a save and checks the keys, the stored version and the backup
 * file afterwards. The cases write the save first, then hand the steps to the migrator and run it.
 * Those that compare stored keys reload the data before reading, so that they see what reached the
 * disk and not what was left in memory.
 */
#include "framework/save/SaveSystem.h"
#include "game/boot/migration/SaveDataMigrator.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

using testing::HasSubstr;

class Migration : public EngineTest {
protected:
    Ref<SaveDataMigrator> migrator = Assets::Create<SaveDataMigrator>();
};

TEST_F(Migration, RunsTheNewerStepsInOrderAndKeepsTheOldFile)
{
    // At version 3 the step for version 2 counts as done, so its deletion of "kept" must not
    // happen.
    SaveSystem::SetInt("SaveDataMigrationVersion", 3);
    for (const char* key : {"a", "old", "retired", "kept"})
        SaveSystem::SetString(key, "cat cat");
    SaveSystem::SetString("taken", "mine");
    SaveSystem::Save();
    const auto before = Files::Read(SaveSystem::GetPath());

    // Listed as 2, 5, 4 but run as 4, then 5. Version 4 renames "a" to "b" and drops "old",
    // because "taken" already has a value. Version 5 renames "b" to "c", deletes "retired" and
    // turns "cat cat" into "crab crab". Renaming "kept" to itself must not lose it, and "Cat" does
    // not match its lower-case text.
    migrator->m_Migrations = {
        {2, {}, {"kept"}, {}},
        {5, {{"b", "c"}, {"kept", "kept"}}, {"retired"}, {{"c", "cat", "crab"}, {"kept", "Cat", "x"}}},
        {4, {{"a", "b"}, {"old", "taken"}}, {}, {}},
    };
    migrator->RunMigrations();
    SaveSystem::Instance->ForceReloadData();

    EXPECT_EQ(SaveSystem::GetString("c"), "crab crab");
    EXPECT_EQ(SaveSystem::GetString("taken"), "mine");
    EXPECT_EQ(SaveSystem::GetString("kept"), "cat cat");
    for (const char* key : {"a", "b", "old", "retired"})
        EXPECT_FALSE(SaveSystem::HasKey(key)) << key;
    EXPECT_EQ(SaveSystem::GetInt("SaveDataMigrationVersion"), 5);

    // A second run finds version 5 stored and does nothing: the log line is still there once, and
    // the backup still holds the bytes from before the first run.
    migrator->RunMigrations();
    EXPECT_EQ(Logged("migrated save data"), 1);
    EXPECT_EQ(Files::Read(SaveSystem::GetBackupPath()), before);
}

TEST_F(Migration, UndoesOnlyTheVersionThatThrows)
{
    ExpectError("version 2 failed");
    for (const char* key : {"one", "two", "throws", "three"})
        SaveSystem::SetBool(key, true);
    SaveSystem::Save();

    // Version 2 has two steps, and the second throws after it has been applied. Both are undone,
    // so "two" and "throws" come back, while version 1 stays done and version 3 is not begun.
    migrator->m_Migrations = {
        {1, {}, {"one"}, {}}, {2, {}, {"two"}, {}}, {2, {}, {"throws"}, {}}, {3, {}, {"three"}, {}}};
    migrator->RunMigrations([](const MigrationStep& step) {
        SaveDataMigrator::ApplyStep(step);
        if (step.KeyDeletes[0] == "throws")
            throw std::runtime_error("out of shells");
    });
    SaveSystem::Instance->ForceReloadData();

    EXPECT_FALSE(SaveSystem::HasKey("one"));
    EXPECT_TRUE(SaveSystem::HasKey("two") && SaveSystem::HasKey("throws") && SaveSystem::HasKey("three"));
    EXPECT_EQ(SaveSystem::GetInt("SaveDataMigrationVersion"), 1);
    // The backup still has "one", so it was taken before the first version ran.
    EXPECT_THAT(*Files::Read(SaveSystem::GetBackupPath()), HasSubstr("\"one\""));
}

TEST_F(Migration, ARefusedBackupSaysWhyItWasRefused)
{
    Files::Replace(DataFolder() / "Profile.bin.backup", R"({"dataItems":{"SaveDataMigrationVersion":"1"}})");
    // These bytes are no readable save, so copying them over the good backup is refused.
    Files::Replace(DataFolder() / "Profile.bin", "\xff\x01garbage");
    AllowError("Could not load save file: ");
    migrator->m_Migrations = {{2, {}, {"old"}, {}}};
    // An unrelated failure that a refusal must not be blamed on.
    EXPECT_FALSE(Files::Read(DataFolder() / "missing"));

    migrator->RunMigrations();
    EXPECT_EQ(Logged(LogLevel::Warning, "could not back up save file before migration: " +
                                            SaveSystem::GetBackupPath().string() + ": the save file is damaged"),
              1);
    EXPECT_EQ(Logged("missing"), 0);
}

// Each parameter is the text of a save whose version cannot be used: one holds a word in place of
// the number, the other has no version at all.
class DamagedVersion : public Migration, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedVersion, KeepsTheBackupForTheWholeRun)
{
    const std::string backup = R"({"dataItems":{"Meat_save_data":"5000","SaveDataMigrationVersion":"2"}})";
    // Written before anything opens the store.
    Files::Replace(DataFolder() / "Profile.bin.backup", backup);
    Files::Replace(DataFolder() / "Profile.bin", GetParam());
    // Without a usable version both steps run, which brings the stored version to 2. The migrated
    // save is then valid again, yet the older backup must still not be replaced.
    migrator->m_Migrations = {{1, {}, {"retired"}, {}}, {2, {}, {"old"}, {}}};

    migrator->RunMigrations();
    EXPECT_EQ(SaveSystem::GetInt("SaveDataMigrationVersion"), 2);
    EXPECT_EQ(Logged(LogLevel::Warning, "the backup is kept as it is"), 1);
    // A later backup of the same run, as on entering a base, is refused too.
    EXPECT_FALSE(SaveSystem::CreateBackup());
    EXPECT_EQ(Files::Read(SaveSystem::GetBackupPath()), backup);
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedVersion,
                         testing::Values(R"({"dataItems":{"Meat_save_data":"seaweed","SaveDataMigrationVersion":"x"}})",
                                         R"({"dataItems":{"Meat_save_data":"12"}})"));

} // namespace
} // namespace Pelanor
