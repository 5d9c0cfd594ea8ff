#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Something that wants the screen for a while after a level-up.
struct ILevelUpAction {
    virtual ~ILevelUpAction() = default;

    Event<> OnLevelUpActionCompleted;

    /// It raises `OnLevelUpActionCompleted` once when it is done, which may be at once.
    virtual void StartAction() = 0;
};

} // namespace Pelanor
