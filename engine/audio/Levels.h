#pragma once

#include "engine/audio/Samples.h"

namespace Engine {

/// What a clip or a mix measures: enough to judge it without listening.
struct Levels {
    double seconds = 0;
    float peak = 0;
    /// Decibels below full scale, over the whole clip.
    double rms = -120;
    /// The loudest tenth of a second as the ear weighs it, in decibels.
    double loudness = -120;
    /// The median tenth of a second, which says more of music and ambience than the loudest.
    double usual = -120;
    /// Samples that reach full scale, where 16 bits cut them off.
    size_t fullScale = 0;
    /// The mean of the channel that strays furthest from 0.
    double offset = 0;
    /// Seconds below -60 dB before the first sound and after the last.
    double leadingSilence = 0, trailingSilence = 0;
    /// The jump from the last sample to the first, and the steepest step near either end to weigh it against.
    float seam = 0, steepestNearSeam = 0;
};

namespace AudioLevels {

Levels Measure(const Samples& samples);
/// The ear's loudness of each stretch of that many seconds, in decibels; they begin a quarter of it apart.
std::vector<double> LoudnessOver(const Samples& samples, double seconds);

} // namespace AudioLevels
} // namespace Engine
