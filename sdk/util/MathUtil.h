#pragma once

#include "engine/core/Math.h"

namespace Orvanta::Util::MathUtil {

inline constexpr double PHI = 1.618033988749895;
inline constexpr double SQRT2 = 1.4142135623730951;

/// Where `factor` lies from `a` to `b`, within 0 and 1. An empty range is a step.
inline float Calc_Percent_Between_A_and_B(float a, float b, float factor)
{
    if (Engine::Math::Approximately(a, b))
        return factor < a ? 0 : 1;
    return Engine::Math::InverseLerp(a, b, factor);
}

inline float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue)
{
    return Engine::Math::Lerp(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

} // namespace Orvanta::Util::MathUtil

namespace Orvanta {
namespace MathUtil = Util::MathUtil;
} // namespace Orvanta
