#pragma once

#include "sdk/Prelude.h"

namespace Orvanta::Util {

/// A signal that releases one wait, whether that began before it or begins after.
class CoroutineWaiter : public Lifetime {
public:
    void Signal() { _isWait = false; }

    Routine Wait()
    {
        while (_isWait)
            co_await NextFrame();
        _isWait = true;
    }

private:
    bool _isWait = true;
};

} // namespace Orvanta::Util

namespace Orvanta {
using Util::CoroutineWaiter;
} // namespace Orvanta
