/*
 * Checks that saved tick counts are read strictly, with a fallback for text that is not a whole,
 * non-negative 64-bit number.
 */
#include "game/data/time/SavedTicks.h"
#include "engine/core/DateTime.h"
#include "framework/save/SaveSystem.h"
#include "tests/game/data/DataTest.h"

namespace Pelanor {
namespace {

using SavedTimes = DataTest;

TEST_F(SavedTimes, ADamagedTimeReadsAsTheFallbackAndOnlyAWholeOneAsItself)
{
    const int64_t now = Clock::UtcNow().ticks;
    const std::pair<const char*, int64_t> cases[] = {
        {"638752183632289461", 638752183632289461}, {"0", 0}, {"-987654321", 5}, {"seaweed", 5}, {"", 5},
        {"98765432109876543210987654321", 5},
    };
    for (const auto& [stored, read] : cases) {
        SaveSystem::SetString("Saved Time", stored);
        EXPECT_EQ(SavedTicks::Read("Saved Time", 5), read) << stored;
    }
    // Two of the six texts are valid, zero among them; the other four each leave a warning.
    EXPECT_EQ(Logged(LogLevel::Warning, "The saved time 'Saved Time' is malformed"), 4);
    SaveSystem::DeleteKey("Saved Time");
    // A missing key without a given fallback reads as the current time.
    EXPECT_EQ(SavedTicks::Read("Saved Time"), now);
}

} // namespace
} // namespace Pelanor
