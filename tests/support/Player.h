#pragma once

#include "tests/support/Driver.h"

/// Plays one launch of the real game, through real input only.
class Player : public Driver {
public:
    /// Ends the process on the spot, as the system would: no quit hook runs and nothing is saved.
    [[noreturn]] void Kill();
    /// Quits cleanly, as happens anyway when the launch's function returns.
    [[noreturn]] void Quit();
};
