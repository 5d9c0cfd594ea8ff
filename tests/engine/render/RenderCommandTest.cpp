/*
 * Runs the render command as a separate process and checks its exit code and whether it left a
 * picture behind.
 */
#include "tests/support/Process.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(RenderCommand, DrawsEachKindOfContentAndRefusesMistakes)
{
    const ScratchFolder folder;
    const std::string file = folder.path / "sheet.png";
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"effects/hit", "icons/coin", "Gallery", "--size", "64x64"}, 0},
        {{"no_such_thing"}, 1},
        {{"effects/hit", "--colour", "red"}, 2},
    };
    for (auto [arguments, exitCode] : cases) {
        arguments.insert(arguments.begin(), {"pelanor-content", "render", "--out", file});
        Process process(arguments);
        EXPECT_EQ(process.Wait(), exitCode) << process.Output();
        // Removal reports whether the file existed, so this checks the output and also clears it
        // for the next case.
        EXPECT_EQ(std::filesystem::remove(file), exitCode == 0);
    }
}
