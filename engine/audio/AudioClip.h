#pragma once

#include "engine/audio/Samples.h"
#include "engine/content/Asset.h"

#include <functional>

namespace Engine {

/// Something that can be heard: a `Sound` or a piece of `Music`. It is synthesised when a device first plays it.
class AudioClip : public Asset {
    ENGINE_TYPE(AudioClip, Asset)

public:
    /// In seconds; known without synthesising.
    virtual float Length() const = 0;
    /// Whether its end runs smoothly into its start.
    virtual bool IsSeamless() const = 0;
    /// A function that makes the samples from its own copy of the recipe, so any thread may call it.
    virtual std::function<Samples()> Synthesiser() const = 0;

    /// Has the samples made in the background, ahead of the first play.
    void Preload();
    /// Frees the samples and ends the voices that play them.
    void Unload();
};

} // namespace Engine
