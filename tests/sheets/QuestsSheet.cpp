/*
 * Draws the bottles screen, the main quest list opened from it, and the chapter map opened at its
 * boat. All three share one closing step, which also returns the player to the nest.
 */
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

const Vec3 Nest{0, 0, -11};
const Vec3 MapBoat{10.5f, 0, 14};

void Leave(Player& player)
{
    // The list opens from the bottles screen, so it is closed first; whatever cannot be tapped is
    // skipped.
    for (const char* close : {"Main Quests/Close", "Bottles Screen/Close", "Treasure Map/Close"})
        if (player.CanTap(close)) {
            player.Tap(close);
            player.Advance(1);
        }
    GameTest::Teleport(player, Nest);
    player.Advance(1);
}

} // namespace

// Draw seeds these after SeedMidGame, which already gives the other three keys these values;
// TM-Bootle-0 is the addition.
SHEET_SEEDS(Quests, {{"MQ_Bottle1", "3"}, {"MQ_Bottle2", "3"}, {"TM-Bootle-0", "0"}, {"TM-Bootle-1", "1"}});

SCREEN_SHEET(Quests)
{
    return {
        {"bottles",
         [](Player& player) {
             player.Tap("Bottles Button");
             player.Advance(1.2);
         },
         Leave},
        {"main quest list",
         [](Player& player) {
             player.Tap("Bottles Button");
             player.Advance(1.2);
             player.Tap("Bottles Screen/List");
             player.Advance(1.2);
         },
         Leave},
        {"chapter map",
         [](Player& player) {
             GameTest::Teleport(player, MapBoat);
             player.Advance(1.5);
             PutAwayPopups();
             player.Tap("Map Boat/Interaction/Button");
             player.Advance(1.5);
         },
         Leave},
    };
}
