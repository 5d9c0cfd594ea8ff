#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

SCREEN_SHEET(Hud)
{
    return {
        {"play", [](Player& player) { player.Advance(0.5); }},
        {"settings",
         [](Player& player) {
             player.Tap("Pause Button");
             player.Advance(0.6);
         },
         [](Player& player) { player.TapAt({5, 5}); }},
    };
}
