#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Utilities {

/// A text that several assets share.
class ScriptableString : public Asset {
    ENGINE_TYPE(ScriptableString, Asset)

public:
    const std::string& Value() const { return m_Value; }

    std::string m_Value;
};

} // namespace Utilities

using Utilities::ScriptableString;

/// Its text, or the empty one when there is no asset.
inline std::string ToString(const OptionalRef<ScriptableString>& text) { return text ? text->Value() : std::string(); }

} // namespace Pelanor
