/*
 * Copies a set of 3D sound settings onto an audio source, limiting Doppler level and spread on the
 * way, and compares two such sets.
 */
#include "sdk/audio/PlayOption3D.h"

namespace Orvanta {

const PlayOption3D PlayOption3D::Empty;

PlayOption3D PlayOption3D::GenerateDefaultOption() { return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500}; }

bool PlayOption3D::ApplyOption(const Ref<AudioSource>& source) const
{
    if (!source)
        return false;
    source->GetTransform()->SetPosition(WorldPosition);
    // A Doppler level of 7 becomes 5 and a spread of -10 becomes 0; the distances pass through as
    // given.
    source->Spatial = {.spatialBlend = SpatialBlend,
                       .dopplerLevel = Math::Clamp(DopplerLevel, 0, 5),
                       .spread = static_cast<float>(Math::Clamp(Spread, 0, 360)),
                       .rolloff = RolloffMode,
                       .minDistance = MinDistance,
                       .maxDistance = MaxDistance};
    return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const
{
    // Only the position is compared with a tolerance; the other values must match exactly.
    return Math::Approximately(WorldPosition, other.WorldPosition) && SpatialBlend == other.SpatialBlend &&
           DopplerLevel == other.DopplerLevel && Spread == other.Spread && RolloffMode == other.RolloffMode &&
           MinDistance == other.MinDistance && MaxDistance == other.MaxDistance;
}

} // namespace Orvanta
