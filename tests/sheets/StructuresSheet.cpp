#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

const Vec3 Nest{0, 0, -11};

/// Walks up to a structure of the coast and taps its button.
Play Visit(std::string structure, std::string button)
{
    return [=](Player& player) {
        const Vec3 front = SceneObject::Find(structure)->GetTransform()->Position() - Vec3{0, 0, 1.8f};
        GameTest::Teleport(player, front);
        player.Advance(2);
        PutAwayPopups();
        player.Tap(button);
        player.Advance(1.2);
    };
}

void Leave(Player& player)
{
    for (const char* close : {"Market Screen/Close", "Farm Screen/Close", "Bot Screen/Close", "Chapter Map/Close"})
        if (player.CanTap(close)) {
            player.Tap(close);
            player.Advance(0.6);
        }
    GameTest::Teleport(player, Nest);
    player.Advance(1);
}

} // namespace

SHEET_SEEDS(Structures, {{"SSK_BlackMarketUnlocked", "1"},
                         {"SSK_BlackMarketRevealed", "1"},
                         {"SSK_FarmUnlocked", "1"},
                         {"SSK_BotShopUnlocked", "1"}});

SCREEN_SHEET(Structures)
{
    return {
        {"black market", Visit("Black Market/Stall", "Stall/Interaction/Button"), Leave},
        {"meat farm", Visit("Meat Farm", "Meat Farm/Interaction/Button"), Leave},
        // At the south edge of the farm's zone the view sits lowest under it: its button and stock stay below the HUD.
        {"meat farm from its edge",
         [](Player& player) {
             GameTest::Teleport(player, SceneObject::Find("Meat Farm")->GetTransform()->Position() - Vec3{0, 0, 3.5f});
             player.Advance(2);
             PutAwayPopups();
         },
         Leave},
        {"delivery bots", Visit("Bot Shop", "Bot Shop/Interaction/Button"), Leave},
    };
}
