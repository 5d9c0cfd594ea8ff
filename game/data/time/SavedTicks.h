#pragma once

#include <cstdint>
#include <string_view>

/// Points in time in the save, where they are UTC ticks as decimal text.
namespace Pelanor::SavedTicks {

/// The current time when the key is missing. A malformed or negative value gives the same, with a warning.
int64_t Read(std::string_view key);
int64_t Read(std::string_view key, int64_t fallback);
/// In memory, like every setter of the store.
void Write(std::string_view key, int64_t ticks);

} // namespace Pelanor::SavedTicks
