#pragma once

#include "engine/core/Random.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

/// What a restless player does, one action at a time: walks and taps mostly; now and then scrolls, waits, leaves the
/// game or sets the device's clock somewhere else.
class RandomPlay {
public:
    explicit RandomPlay(uint64_t seed) : m_Random(seed) {}

    void Act(Player& player);
    /// Acts until that many seconds of frames have run in this launch; time spent minimised does not count.
    void PlayFor(Player& player, double seconds);

    RandomSource& Random() { return m_Random; }
    int ClockJumps() const { return m_ClockJumps; }
    int Minimised() const { return m_Minimised; }

private:
    RandomSource m_Random;
    int m_ClockJumps = 0;
    int m_Minimised = 0;
};

/// The seed of a soak: its own, moved by `$PELANOR_SOAK_SEED` when set, so that a fault seen once can be hunted with
/// other runs of the same profile and then replayed.
[[nodiscard]] uint64_t SoakSeed(uint64_t own);

/// Whether a tap there would reach the game rather than the developers' console.
[[nodiscard]] bool ReachesTheGame(Vec2 point);
/// Whether the stick moves the crab now.
[[nodiscard]] bool CanSteer(Player& player);
/// By taps alone, closes whatever is in the way until the stick moves the crab again; fails the test if it cannot.
void RecoverSteering(Player& player, const std::string& where);

} // namespace Pelanor
