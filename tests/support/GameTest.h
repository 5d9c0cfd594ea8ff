#pragma once

#include "game/Prelude.h"
#include "tests/support/Playtest.h"

/// Plays the real game from the moment the player has control.
class GameTest : public Playtest {
public:
    /// Runs until a level has loaded and the joystick is on; also after a switch that has just been asked for.
    static void WaitForControl(Player& player);
    /// Puts the crab there at once, and lets triggers and the camera catch up.
    static void Teleport(Player& player, Engine::Vec3 position);

protected:
    /// Launches past the cut scenes and the first lessons, on whatever earlier launches saved.
    void Start(const Play& play);
    /// Launches past the cut scenes only.
    void StartInTutorial(const Play& play);
    /// Writes a value into the profile, for the next launch to find. A flag is "1".
    void Seed(const std::string& key, std::string_view value);

    /// Keeps the timed offers and the pass from opening or pointing by themselves at the start, as most tests want.
    bool offersAway = true;
};
