#pragma once

#include "tests/support/Player.h"

#include <string>
#include <string_view>

/// Fights bosses and dungeons as a player would: by the joystick and the buttons on the screen, with no purchase,
/// rewarded ad or cheat. Each call starts and ends with the crab free to steer.
namespace Fighter {

struct Outcome {
    bool won = false;
    /// Attempts made, the winning one included.
    int tries = 0;
    /// Unscaled game time from the first step toward the fight to its end, retries and walks home included.
    double seconds = 0;
    int deaths = 0;
    /// Why the last attempt failed, for the test's message; empty after a win.
    std::string failure;
};

/// Walks into the named boss zone ("King Lobster Zone"), watches the intro, presses Fight and fights by the joystick
/// until the boss falls, then picks up what it dropped. A fallen crab gives up the revive offer, walks back from the
/// nest and tries again, `tries` times at most. A boss already beaten wins at once, with no try.
Outcome FightBoss(Player& player, std::string_view zone, int tries = 3, double secondsPerTry = 240);

/// Walks to the named dungeon's gate ("Glowcap Grotto"), enters the tier from its screen, clears it room by room,
/// claims the reward and comes back out into the chapter. A failed run is left by its screen and tried again, `tries`
/// times at most.
Outcome ClearDungeon(Player& player, std::string_view dungeon, int tier = 0, int tries = 3, double secondsPerTry = 300);

/// Gives up the revive offer of a fallen crab and waits until it stands again; says whether it stands, settled.
bool GiveUp(Player& player);

} // namespace Fighter
