#pragma once

#include "engine/audio/AudioSource.h"
#include "sdk/Prelude.h"

namespace Orvanta {

/// Where an effect sounds from, and how that is heard.
struct PlayOption3D {
    static PlayOption3D GenerateDefaultOption();

    /// False without a source.
    bool ApplyOption(const Ref<AudioSource>& source) const;
    bool operator==(const PlayOption3D& other) const;

    Vec3 WorldPosition{0};
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    /// In degrees.
    int Spread = 0;
    AudioRolloff RolloffMode = AudioRolloff::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;

    /// All zero, which stands for the default option.
    static const PlayOption3D Empty;
};

} // namespace Orvanta
