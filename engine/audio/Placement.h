#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Type.h"

namespace Engine {

ENGINE_ENUM(AudioRolloff, Logarithmic = 0, Linear = 1);

/// How a sound's place in the world colours what the listener hears.
struct Placement {
    /// 0 ignores the place; 1 follows it fully.
    float spatialBlend = 0;
    float dopplerLevel = 1;
    /// In degrees: 0 is a point, 180 comes from all around, 360 mirrors the sides.
    float spread = 0;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    /// It is at its loudest within the first distance, and gets no quieter beyond the second.
    float minDistance = 1;
    float maxDistance = 500;

    FIELDS(spatialBlend, dopplerLevel, spread, rolloff, minDistance, maxDistance)
};

} // namespace Engine
