#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

struct Playback;

/// One playing of a clip. Dropping the handle leaves it playing; an empty or stale one is harmless.
class Voice {
public:
    Voice() = default;
    explicit Voice(const std::shared_ptr<Playback>& playback);

    /// Also true while it waits for its start.
    bool IsPlaying() const { return Get() != nullptr; }
    explicit operator bool() const { return IsPlaying(); }
    /// The clip's seconds at pitch 1.
    float Length() const;
    /// Seconds of the clip played so far, counting every round of a loop.
    double Elapsed() const;
    /// How loud it is now, after fades, distance, its bus and mutes.
    float Gain() const;

    void Stop() const;
    void FadeOut(float seconds) const;

    /// For the engine's own players; null once it has ended.
    Playback* Get() const;

private:
    std::weak_ptr<Playback> m_Playback;
    /// Ended playbacks are reused; this tells whether it is still the one this handle was given.
    std::uint32_t m_Generation = 0;
};

} // namespace Engine
