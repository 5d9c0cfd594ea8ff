/*
 * Adds up frame time against a delay that each reset draws anew.
 */
#include "framework/utilities/Timer.h"

#include "engine/core/Random.h"

namespace Kestra {

bool Timer::Wait()
{
    // Lets the first poll work without a reset.
    if (_currentDelay == 0)
        Reset();
    _timer += Time::Delta();
    return _timer < _currentDelay;
}

void Timer::Reset()
{
    _timer = 0;
    _currentDelay = m_Delay + Random::Range(-m_RandomOffset, m_RandomOffset);
}

} // namespace Kestra
