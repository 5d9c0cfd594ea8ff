#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

void Give(std::string_view name, int level, Rarity rarity)
{
    ItemInventory::Instance->AddItem(Assets::Load<ItemData>(name), level, rarity);
}

void OpenInventory(Player& player)
{
    player.Tap("Inventory Button");
    player.Advance(1);
}

void CloseAll(Player& player)
{
    for (const char* close :
         {"Dismantle Screen/Close", "Item Info/Close", "Merge Result/Done", "Inventory/Back", "Inventory/Close"})
        if (player.CanTap(close)) {
            player.Tap(close);
            player.Advance(0.6);
        }
}

} // namespace

SCREEN_SHEET(Items)
{
    return {
        {"inventory",
         [](Player& player) {
             Give("Anchor Hammer", 4, Rarity::Rare);
             Give("Urchin Spear", 2, Rarity::Uncommon);
             Give("Turtle Plate", 6, Rarity::Legendary);
             Give("Kelp Boots", 1, Rarity::Common);
             for (const int level : {2, 3, 4})
                 Give("Pearl Ring", level, Rarity::Uncommon);
             OpenInventory(player);
         },
         CloseAll},
        {"item info", Taps(OpenInventory, {"Inventory/Item 1"}, 0.8), CloseAll},
        {"total stats", Taps(OpenInventory, {"Inventory/Stats"}, 0.8), CloseAll},
        {"claw chooser",
         [](Player& player) {
             OpenInventory(player);
             player.Tap("Inventory/Equip Best");
             player.Advance(0.5);
             // A third weapon, with both claws full, asks which one it replaces.
             for (const char* weapon : {"Inventory/Item 4", "Inventory/Item 3", "Inventory/Item 2"}) {
                 player.Tap(weapon);
                 player.Advance(0.6);
                 if (player.CanTap("Item Info/Equip")) {
                     player.Tap("Item Info/Equip");
                     player.Advance(0.8);
                     return;
                 }
                 player.Tap("Item Info/Close");
                 player.Advance(0.6);
             }
         },
         CloseAll},
        {"merge", Taps(OpenInventory, {"Inventory/Merge"}, 1), CloseAll},
        {"merge preview",
         [](Player& player) {
             for (int i = 0; i < 3; ++i)
                 Give("Diver Flippers", 3, Rarity::Rare);
             OpenInventory(player);
             player.Tap("Inventory/Merge");
             player.Advance(1);
             player.Tap("Inventory/Auto Fill");
             player.Advance(1);
         },
         CloseAll},
        {"dismantle", Taps(OpenInventory, {"Inventory/Item 2", "Item Info/Dismantle"}, 0.8), CloseAll},
    };
}
