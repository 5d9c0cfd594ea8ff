/*
 * Drives the stores behind the save tab without its interface: named slots, the share history, the
 * summary read from a save, and the actions that replace the live save and quit. Results are
 * checked mostly through the files left behind, with write failures injected where a half-done
 * step would lose data. The actions build on the slots, since the backup taken before a load is
 * itself a slot under a reserved name. The write filter and the description hook outlive a
 * statement, so each test that sets one also puts it back.
 */
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "framework/save/SaveSystem.h"
#include "tests/support/EngineTest.h"
#include "tools/savetab/SaveTabStores.h"

namespace Pelanor::DevTools::SaveTab {
namespace {

// The two saves differ in their number of items, two against one, so a summary or a file
// comparison tells which of them was stored.
const std::string Save = R"({"dataItems":{"meat":"7","level":"3"}})";
const std::string Other = R"({"dataItems":{"meat":"900"}})";

class SaveTabStores : public EngineTest {
protected:
    Path SlotFile(std::string_view name) const { return SaveSlotStore::Directory() / (std::string(name) + ".json"); }
    std::vector<std::string> SlotNames() const
    {
        std::vector<std::string> names;
        for (const SaveSlot& slot : SaveSlotStore::List())
            names.push_back(slot.Name);
        return names;
    }
};

TEST_F(SaveTabStores, NamesAreCutToSafeFileNames)
{
    // Each row holds the typed text and the wanted name, nullopt meaning refused. Slashes become
    // dashes and the ends lose dots and spaces: "../../up" turns into "..-..-up" and then
    // "-..-up". The long rows show the cut at 40 characters: 38 x and two spaces are trimmed back
    // to 38 after the cut, while 39 x and a dot keep the dot.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"  Boss fight.  ", "Boss fight"},
        {"a/b", "a-b"},
        {"../../up", "-..-up"},
        {"a\\b", "a\\b"},
        {"...", std::nullopt},
        {"   ", std::nullopt},
        {std::string(38, 'x') + "  yyyyy", std::string(38, 'x')},
        {std::string(39, 'x') + ".yyyyy", std::string(39, 'x') + "."},
        {"Case Stays", "Case Stays"},
    };
    for (const auto& [typed, wanted] : cases)
        EXPECT_EQ(SaveSlotStore::SanitizeName(typed), wanted) << typed;
}

TEST_F(SaveTabStores, WritingReplacesSafelyAndRenamingGoesThroughATemporaryName)
{
    // Listing a folder that does not exist gives an empty list and does not create the folder.
    EXPECT_TRUE(SaveSlotStore::List().empty());
    EXPECT_FALSE(Files::Exists(SaveSlotStore::Directory()));

    ASSERT_TRUE(SaveSlotStore::Write("Boss", Save).ok);
    // Slots match without regard to case, so "boss" takes the place of "Boss": one slot remains,
    // with the new spelling and the new content.
    ASSERT_TRUE(SaveSlotStore::Write("boss", Other).ok);
    EXPECT_EQ(SlotNames(), std::vector<std::string>{"boss"});
    EXPECT_EQ(Files::Read(SlotFile("boss")), Other);

    // A failed write leaves the slot it would have replaced.
    Files::FailWrites([](const Path& path) { return path.string().find("SaveSlots") != std::string::npos; });
    EXPECT_FALSE(SaveSlotStore::Write("BOSS", Save).ok);
    Files::FailWrites({});
    EXPECT_EQ(Files::Read(SlotFile("boss")), Other);

    ASSERT_TRUE(SaveSlotStore::Write("Beach", Save).ok);
    // These names reach Write without passing SanitizeName first, and it has to refuse a path that
    // would leave the slot folder, or no name at all.
    for (const char* escape : {"../up", "/tmp/x", "..", ""})
        EXPECT_FALSE(SaveSlotStore::Write(escape, Save).ok) << escape;
    EXPECT_FALSE(SaveSlotStore::Rename(*SaveSlotStore::Find("Beach"), "../Beach").ok);
    const SaveSlot boss = *SaveSlotStore::Find("BOSS");
    EXPECT_EQ(SaveSlotStore::Rename(boss, "Beach").error, "A slot named \"Beach\" already exists.");
    // Renaming to the same name succeeds, and a change of case alone must not count as a clash
    // with the slot itself, although Find ignores case.
    EXPECT_TRUE(SaveSlotStore::Rename(boss, "boss").ok);
    EXPECT_TRUE(SaveSlotStore::Rename(boss, "Boss").ok);
    EXPECT_TRUE(Files::Exists(SlotFile("Boss")));
    EXPECT_FALSE(Files::Exists(SlotFile("boss")));
    // Other holds a single item, and the count has no singular form, hence "1 keys".
    EXPECT_EQ(SaveSlotStore::Find("boss")->Summary.Describe(), "1 keys");

    ASSERT_TRUE(Files::Replace(SlotFile("Broken"), "{not json"));
    // A file that does not parse is still listed, only without a summary, so it can be found and
    // deleted.
    const SaveSlot broken = *SaveSlotStore::Find("broken");
    EXPECT_FALSE(broken.HasSummary);
    EXPECT_TRUE(SaveSlotStore::Delete(broken).ok);
    EXPECT_FALSE(SaveSlotStore::Find("broken"));
}

TEST_F(SaveTabStores, ADescriptionHookNamesTheSaveAndItsFailureOnlyCostsTheDescription)
{
    SaveSummary summary;
    // The hook receives the items of the save: "3" under "level" gives "Level 3", which goes in
    // front of the key count.
    SaveDebugTab::DescribeSave = [](const Kestra::DataItems& items) { return "Level " + items.at("level"); };
    ASSERT_TRUE(SaveSummary::TryRead(Save, summary));
    EXPECT_EQ(summary.Describe(), "Level 3 \u00b7 2 keys");

    ExpectError("[SaveTab] The save description failed: no level");
    SaveDebugTab::DescribeSave = [](const Kestra::DataItems&) -> std::string { throw std::runtime_error("no level"); };
    ASSERT_TRUE(SaveSummary::TryRead(Save, summary));
    EXPECT_EQ(summary.Describe(), "2 keys");

    // Something thrown that is no standard exception costs no more.
    ExpectError("[SaveTab] The save description failed.");
    SaveDebugTab::DescribeSave = [](const Kestra::DataItems&) -> std::string { throw 42; };
    ASSERT_TRUE(SaveSummary::TryRead(Save, summary));
    EXPECT_EQ(summary.Describe(), "2 keys");
    // The hook is static state and no member of the fixture, so the test resets it by hand.
    SaveDebugTab::ResetStatics();
}

TEST_F(SaveTabStores, TheShareHistoryKeepsFiftyAndSurvivesABrokenFile)
{
    // The JSON text null counts as an empty history and logs nothing. Only text that does not
    // parse gives the warning.
    ASSERT_TRUE(Files::Replace(SaveShareStore::FilePath(), "null"));
    EXPECT_TRUE(SaveShareStore::List().empty());
    EXPECT_EQ(Logged(LogLevel::Warning, "share history"), 0);
    ASSERT_TRUE(Files::Replace(SaveShareStore::FilePath(), "[{"));
    EXPECT_TRUE(SaveShareStore::List().empty());
    EXPECT_EQ(Logged(LogLevel::Warning, "Could not read the share history"), 1);

    // Fifty-one adds, CODE00 to CODE50, push out one entry. The newest comes first, so the front
    // is CODE50 and the back CODE01, CODE00 being dropped. Only the last add brings a save, so the
    // entry after it has no summary.
    for (int i = 0; i < 51; ++i)
        ASSERT_TRUE(SaveShareStore::Add(fmt::format("CODE{:02}", i), "Current progress", i == 50 ? Save : "").ok);
    const std::vector<SaveShare> shares = SaveShareStore::List();
    ASSERT_EQ(Count(shares), 50);
    EXPECT_EQ(shares.front().Code, "CODE50");
    EXPECT_EQ(shares.front().Summary, "2 keys");
    EXPECT_EQ(shares[1].Summary, std::nullopt);
    EXPECT_EQ(shares.back().Code, "CODE01");

    const std::string before = *Files::Read(SaveShareStore::FilePath());
    // An entry without a summary is stored with an explicit null; the key is not left out.
    EXPECT_THAT(before, testing::HasSubstr(R"("Summary": null)"));
    // Codes are compared with case. Removing an unknown one still succeeds and leaves the file's
    // content as it was.
    EXPECT_TRUE(SaveShareStore::Remove("code50").ok);
    EXPECT_EQ(Files::Read(SaveShareStore::FilePath()), before);
    EXPECT_TRUE(SaveShareStore::Remove("CODE50").ok);
    EXPECT_EQ(SaveShareStore::List().front().Code, "CODE49");

    EXPECT_EQ(SaveShareStore::FormatTime(DateTime::FromDate(2025, 1, 15, 12, 0, 5)), "2025-01-15T12:00:05+00:00");
    // A tick is 100 nanoseconds, so 1,230,000 of them make 0.123 seconds. The fraction is written
    // only when there is one, as the whole second above shows.
    EXPECT_EQ(SaveShareStore::FormatTime(DateTime::FromTicks(DateTime::FromDate(2025, 1, 15).ticks + 1'230'000)),
              "2025-01-15T00:00:00.123+00:00");
}

TEST_F(SaveTabStores, ALoadBacksUpFirstAndNeverReplacesWithoutTheBackup)
{
    // Well-formed JSON without any data items is refused too, as an empty save.
    EXPECT_EQ(SaveTabActions::ReplaceAndQuit(R"({"dataItems":{}})").error, "That save is empty or not valid.");

    // An empty live save leaves the old automatic slot in place.
    ASSERT_TRUE(SaveSlotStore::Write(std::string(SaveSlot::AutoName), Other).ok);
    EXPECT_TRUE(SaveTabActions::BackUpCurrent().ok);
    EXPECT_EQ(SaveSlotStore::Read(*SaveSlotStore::Find(SaveSlot::AutoName)), Other);

    Kestra::SaveSystem::SetInt("meat", 12);
    Kestra::SaveSystem::Save();
    // Compared twice below: a refused load must leave the live save equal to this, and an accepted
    // one must leave this text in the backup slot.
    const std::string live = Kestra::SaveSystem::GetRawJson();
    Files::FailWrites([](const Path& path) { return path.string().find("SaveSlots") != std::string::npos; });
    const Result refused = SaveTabActions::ReplaceAndQuit(Save);
    Files::FailWrites({});
    EXPECT_FALSE(refused.ok);
    EXPECT_THAT(refused.error, testing::StartsWith("The backup failed"));
    EXPECT_EQ(Kestra::SaveSystem::GetRawJson(), live);
    EXPECT_FALSE(Application::IsQuitRequested());

    EXPECT_TRUE(SaveTabActions::ReplaceAndQuit(Save).ok);
    EXPECT_TRUE(SaveTabActions::IsRestartPending());
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Kestra::SaveSystem::GetRawJson(), Save);
    EXPECT_EQ(SaveSlotStore::Read(*SaveSlotStore::Find(SaveSlot::AutoName)), live);
    // Quitting has only been requested, so code still runs after the load. The pending restart
    // makes both actions refuse, which keeps the save just put in place from being changed again.
    EXPECT_EQ(SaveTabActions::ReplaceAndQuit(Other).error, "Restart the game first.");
    EXPECT_EQ(SaveTabActions::DeleteAllAndQuit().error, "Restart the game first.");
}

} // namespace
} // namespace Pelanor::DevTools::SaveTab
