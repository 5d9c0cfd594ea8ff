#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Pieces that play in turn, round and round. A single one loops without a break.
class Playlist : public Asset {
    ENGINE_TYPE(Playlist, Asset)

public:
    void Validate(Problems& problems) const override;

    std::vector<Ref<AudioClip>> Tracks;
    /// The seconds over which a piece fades before the next begins.
    float Fade = 3;
};

} // namespace Engine
