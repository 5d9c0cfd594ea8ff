#include "game/data/time/SavedTicks.h"

#include "engine/core/DateTime.h"
#include "framework/save/SaveSystem.h"
#include "game/Prelude.h"

namespace Pelanor {

int64_t SavedTicks::Read(std::string_view key) { return Read(key, Clock::UtcNow().ticks); }

int64_t SavedTicks::Read(std::string_view key, int64_t fallback)
{
    if (!SaveSystem::HasKey(key))
        return fallback;
    const std::optional<int64_t> ticks = SaveSystem::FindLong(key);
    // No point in time comes before the calendar's start; the upper bound keeps differences from overflowing.
    if (ticks && *ticks >= 0 && *ticks <= DateTime::MaxTicks)
        return *ticks;
    Log::Warning("The saved time '{}' is malformed: '{}'", key, SaveSystem::GetString(key));
    return fallback;
}

void SavedTicks::Write(std::string_view key, int64_t ticks) { SaveSystem::SetLong(key, ticks); }

} // namespace Pelanor
