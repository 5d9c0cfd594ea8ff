#pragma once

#include "sdk/Prelude.h"

#include <string_view>

namespace Orvanta::Statics {

class IParser {
public:
    virtual ~IParser() = default;
    /// `key` is the table's name.
    virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

/// Files each known table in the `DataBase` under its row type, and ignores the rest. Start-up finds it by its name.
class Parser : public Serializable, public IParser {
    ENGINE_TYPE(Parser, Serializable)

public:
    void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

} // namespace Orvanta::Statics
