#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/platform/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(OrderedMap, AgreesWithAPlainListThroughRandomChanges)
{
    OrderedMap<std::string, int> map;
    std::vector<std::string> keys;
    RandomSource random(5);
    for (int step = 0; step < 3000; ++step) {
        const std::string key = std::to_string(random.Range(0, 200));
        const bool known = std::ranges::count(keys, key) > 0;
        ASSERT_EQ(map.contains(key), known);
        if (random.Value() < 0.2f) {
            ASSERT_EQ(map.erase(key), std::erase(keys, key));
        } else {
            map[key] = step;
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

    Files::FailWrites([&](const Path& path) { return path == file; });
    EXPECT_FALSE(Files::Replace(file, "new"));
    Files::FailWrites({});
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_FALSE(Files::Replace(file, "new"));

    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Files::List(folder.path, true), std::vector{file});
    EXPECT_FALSE(Files::Read(folder.path));
}

TEST(Files, ALogStaysBoundedAndKeepsItsNewestWholeLines)
{
    const ScratchFolder folder;
    const Path file = folder.path / "events.jsonl";
    for (int line = 1000; line < 1100; ++line) {
        ASSERT_TRUE(Files::AppendLine(file, std::to_string(line), 64));
        ASSERT_LE(Files::Read(file)->size(), 64u);
    }
    const std::vector<std::string> lines = Files::ReadLines(file);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), std::to_string(1100 - lines.size()));
    EXPECT_EQ(lines.back(), "1099");
}

} // namespace
