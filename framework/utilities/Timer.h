#pragma once

#include "framework/Prelude.h"

namespace Kestra {

/// A delay with a random offset, which its owner polls once a frame.
class Timer {
public:
    Timer() = default;
    Timer(float delay, float randomOffset) : m_Delay(delay), m_RandomOffset(randomOffset) {}

    /// True until the delay has run out, then false until `Reset`.
    bool Wait();
    void Reset();

    FIELDS(m_Delay, m_RandomOffset)

private:
    float _timer = 0;
    float m_Delay = 0;
    float m_RandomOffset = 0;
    /// 0 until it is drawn.
    float _currentDelay = 0;
};

} // namespace Kestra
