#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// A text that several assets share.
class ScriptableString : public Asset {
    ENGINE_TYPE(ScriptableString, Asset)

public:
    std::string Value;
};

} // namespace Pelanor
