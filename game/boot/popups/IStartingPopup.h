#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// A popup that may open by itself when the game starts.
struct IStartingPopup {
    virtual ~IStartingPopup() = default;

    Event<> OnPopupClosed;

    /// Whether it has something to show.
    virtual bool IsAvailableNow() = 0;
    /// Opens it; it raises `OnPopupClosed` once when the player closes it.
    virtual void ShowPopup() = 0;
    /// Shows only the feature's button.
    virtual void ShowButton() = 0;
};

} // namespace Pelanor
