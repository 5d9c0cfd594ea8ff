/*
 * Checks an insertion-ordered map and the file helpers. The map runs beside a plain vector of keys
 * through the same random changes and has to agree with it at each step. The file tests work in a
 * scratch folder of their own and bring about failures through a write hook, a full device and
 * files that are not regular, then look at what is left on disk.
 */
#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/platform/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Engine;

namespace {

TEST(OrderedMap, AgreesWithAPlainListThroughRandomChanges)
{
    OrderedMap<std::string, int> map;
    std::vector<std::string> keys;
    // The fixed seed makes a failure repeat with the same steps.
    RandomSource random(5);
    for (int step = 0; step < 3000; ++step) {
        // With 200 keys over 3000 steps, both known and unknown keys are written and erased many
        // times.
        const std::string key = std::to_string(random.Range(0, 200));
        const bool known = std::ranges::count(keys, key) > 0;
        ASSERT_EQ(map.contains(key), known);
        if (random.Value() < 0.2f) {
            // The vector holds a key at most once, so both sides return 0 or 1.
            ASSERT_EQ(map.erase(key), std::erase(keys, key));
        } else {
            map[key] = step;
            // Writing to a known key keeps its place, while a key that was erased comes back at
            // the end.
            if (!known)
                keys.push_back(key);
        }
        if (step % 500 == 0)
            map = OrderedMap(map);
    }
    EXPECT_EQ(map.Keys(), keys);
}

TEST(Files, AFailedReplaceKeepsTheOldFile)
{
    const ScratchFolder folder;
    const Path file = folder.path / "new/save";
    ASSERT_TRUE(Files::Replace(file, "old", Files::Sync::Yes));

    // The hook refuses the write to the target, and the symlink further down makes the temporary
    // file beside it land on a device that is out of space.
    Files::FailWrites([&](const Path& path) { return path == file; });
    EXPECT_FALSE(Files::Replace(file, "new"));
    Files::FailWrites({});
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_FALSE(Files::Replace(file, "new"));

    EXPECT_EQ(Files::Read(file), "old");
    // The listing also shows that the failed attempt left no temporary file behind.
    EXPECT_EQ(Files::List(folder.path, true), std::vector{file});
    EXPECT_FALSE(Files::Read(folder.path));
}

TEST(Files, ALogStaysBoundedAndKeepsItsNewestWholeLines)
{
    const ScratchFolder folder;
    const Path file = folder.path / "events.jsonl";
    // Each line takes five bytes with its newline, so at most 12 fit in 64.
    for (int line = 1000; line < 1100; ++line) {
        ASSERT_TRUE(Files::AppendLine(file, std::to_string(line), 64));
        ASSERT_LE(Files::Read(file)->size(), 64u);
    }
    const std::vector<std::string> lines = Files::ReadLines(file);
    ASSERT_GE(lines.size(), 5u);
    // This holds only if the lines kept are an unbroken run up to the newest: 12 of them would
    // start at 1088.
    EXPECT_EQ(lines.front(), std::to_string(1100 - lines.size()));
    EXPECT_EQ(lines.back(), "1099");
}

TEST(Files, ALogRecordIsWrittenWholeOrNotAtAll)
{
    const ScratchFolder folder;
    const Path file = folder.path / "events.jsonl";
    ASSERT_TRUE(Files::AppendLine(file, "first"));

    // The disk fills in the middle of the record: what was written of it goes again.
    Files::FailWrites([&](const Path& path) { return path == file; }, 3);
    EXPECT_FALSE(Files::AppendLine(file, "second"));
    EXPECT_EQ(Files::Read(file), "first\n");
    // An append that fails on its first bytes leaves the file as it was, too.
    EXPECT_FALSE(Files::AppendLine(file, "third"));
    Files::FailWrites({});

    // A record that a crash cut short keeps the next one off its line, also when the log is trimmed.
    ASSERT_TRUE(Files::Replace(file, "first\n{\"cut"));
    ASSERT_TRUE(Files::AppendLine(file, "fourth"));
    EXPECT_EQ(Files::Read(file), "first\n{\"cut\nfourth\n");
    // These are 27 bytes; the newline that ends the cut record and the new line add 7, which is
    // over 30. Dropping the oldest line brings it down to 13.
    ASSERT_TRUE(Files::Replace(file, std::string(20, 'a') + "\nbb\n{\"c"));
    ASSERT_TRUE(Files::AppendLine(file, "fifth", 30));
    EXPECT_EQ(Files::Read(file), "bb\n{\"c\nfifth\n");
}

TEST(Files, OnlyRegularFilesAreRead)
{
    const ScratchFolder folder;
    const Path pipe = folder.path / "pipe", zero = folder.path / "zero", small = folder.path / "small";
    // Opening a pipe that has no writer would normally block, and reading the zero device would
    // not end, so the kind of file has to be settled before its content is read.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", zero);
    ASSERT_TRUE(Files::Replace(small, "12345"));

    for (const Path& file : {pipe, zero, folder.path}) {
        EXPECT_FALSE(Files::Read(file)) << file;
        EXPECT_FALSE(Files::Copy(file, folder.path / "copy")) << file;
    }
    // The limit is inclusive: five bytes pass at 5 and fail at 4.
    EXPECT_EQ(Files::Read(small, 5), "12345");
    EXPECT_FALSE(Files::Read(small, 4));
    EXPECT_THAT(Files::LastError(), testing::HasSubstr("too large"));
    EXPECT_FALSE(Files::Exists(folder.path / "copy"));
}

} // namespace
