#pragma once

#include "engine/core/Type.h"

#include <string>

namespace Orvanta::Statics {

/// A row of a built-in table. A row type's `FIELDS` lists all that is decoded into it, inherited fields too.
struct Data {
    virtual ~Data() = default;
    /// Runs after the row was decoded.
    virtual void ParseJson() {}

    std::string key;
    FIELDS(key)
};

struct DISWPData : Data {};
struct DynamicIntervalIsInfo : Data {};
struct Locale : Data {};

/// A remote key's built-in value, which a fetched one replaces.
struct RemoteConfig : Data {
    std::string value;
    FIELDS(key, value)
};

} // namespace Orvanta::Statics
