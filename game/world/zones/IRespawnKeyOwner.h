#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// A component whose respawn times are saved under its area and its place among its siblings.
class IRespawnKeyOwner {
public:
    virtual ~IRespawnKeyOwner() = default;
    virtual bool HasRespawnKey() const { return true; }
};

/// For an owner's `Validate`: reports another one in its area that would overwrite its saved times.
void ValidateRespawnKey(const Component& owner, Problems& problems);

} // namespace Pelanor
