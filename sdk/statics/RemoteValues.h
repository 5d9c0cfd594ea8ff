#pragma once

#include "engine/core/Numbers.h"
#include "sdk/statics/DataBase.h"

/// Reads the rows of the "RemoteConfig" table; fetched values that have no row are not seen here.
namespace Orvanta::RemoteValues {

inline bool Has(std::string_view key) { return Statics::DataBase::ContainsKey<Statics::RemoteConfig>(key); }

inline std::string Text(std::string_view key, std::string_view missing = {})
{
    const auto row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    return row ? row->value : std::string(missing);
}

inline int Int(std::string_view key, int fallback = 0) { return Numbers::Parse<int>(Text(key)).value_or(fallback); }

/// The advertising layer's reading: the row's value while the table has the key, else a fetched value that has no
/// row, an empty one counting as none.
namespace WithFetched {

inline std::optional<std::string> Find(std::string_view key)
{
    if (const auto row = Statics::DataBase::Get<Statics::RemoteConfig>(key))
        return row->value;
    std::optional<std::string> fetched = Statics::DataBase::GetRemoteConfigValue(key);
    return fetched && !fetched->empty() ? fetched : std::nullopt;
}

inline bool Has(std::string_view key) { return Find(key).has_value(); }
inline std::string Text(std::string_view key) { return Find(key).value_or(""); }
inline int Int(std::string_view key, int fallback = 0) { return Numbers::Parse<int>(Text(key)).value_or(fallback); }

} // namespace WithFetched
} // namespace Orvanta::RemoteValues
