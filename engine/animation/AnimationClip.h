#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Curve.h"

#include <string>
#include <vector>

namespace Engine {

/// How far a limb is from its rest pose. Offsets add up, which is all that blends and layers need.
struct LimbOffset {
    Vec3 position;
    /// Degrees.
    Vec3 rotation;
    /// The scale factor less one.
    Vec3 growth;
};

/// Moves one number of one limb's offset over the clip, whose time runs from 0 to 1.
struct AnimationTrack {
    enum class Channel { Position, Rotation, Scale, Squash };

    std::string limb;
    Channel channel = Channel::Position;
    int axis = 0;
    /// Set on the left limb of a pair.
    bool mirrored = false;
    Curve keys;
    float wave = 0;
    float cycles = 1;
    float phase = 0;

    void AddTo(LimbOffset& offset, float time, float weight, bool mirror) const;
};

/// A movement of rigid limbs relative to their rest pose, so that one clip fits every model with those limb names.
class AnimationClip : public Asset {
    ENGINE_TYPE(AnimationClip, Asset)

public:
    struct TrackList : std::vector<AnimationTrack> {
        void ReadFrom(const Node& node, LoadContext& context);
    };

    /// Seconds.
    float Length = 1;
    bool Loop = false;
    TrackList Tracks;

    void Validate(Problems& problems) const override;
};

} // namespace Engine
