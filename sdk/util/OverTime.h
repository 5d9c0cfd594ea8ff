#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {

/// Calls `step` with the elapsed fraction once a frame of game time, starting with 0 and stopping short of 1.
inline Routine OverTime(float duration, std::function<void(float)> step)
{
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        step(timer / duration);
        co_await NextFrame();
    }
}

} // namespace Orvanta
