#pragma once

#include "tests/support/Driver.h"

/// Plays one launch of the real game, through real input only.
class Player : public Driver {
public:
    // Getting about, by the joystick and along the navigation mesh. Objects of the world go by name or path.

    Engine::Vec3 Position() const;
    /// Says whether the crab got that close in time.
    [[nodiscard]] bool TryWalkTo(Engine::Vec3 position, float within = 1, double seconds = 60);
    /// These fail the test when it does not.
    void WalkTo(Engine::Vec3 position, float within = 1);
    void WalkTo(std::string_view object, float within = 1);

    /// Goes after the zone's creatures and what they drop until the condition holds; says whether it did in time.
    [[nodiscard]] bool HuntUntil(std::string_view zone, const std::function<bool()>& done, double seconds = 120);
    /// Fails the test when the hold does not fill.
    void HuntUntilCargoFull(std::string_view zone);
    /// Picks up what lies near, until nothing is left in reach or the time is up.
    void CollectLoot(double seconds = 10);
    /// Runs one frame of the way there, or of standing still once that close.
    void Approach(Engine::Vec3 goal, float within);

    /// Ends the process on the spot, as the system would: no quit hook runs and nothing is saved.
    [[noreturn]] void Kill();
    /// Quits cleanly, as happens anyway when the launch's function returns.
    [[noreturn]] void Quit();
};
