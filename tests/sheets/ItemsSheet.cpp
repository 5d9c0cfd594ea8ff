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

/// Opens the card of the first owned item of that name.
void OpenItem(Player& player, std::string_view name)
{
    OpenInventory(player);
    for (const OwnedItem& item : ItemInventory::Instance->m_AvailableItems)
        if (item->ItemDataReference->Name() == name) {
            player.Tap(fmt::format("Inventory/Item {}", item->m_Id));
            player.Advance(0.8);
            return;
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

// A player of level 4, whose boots' slot is still shut, with the first finds of the chests and no farm yet.
SHEET_SEEDS(EarlyGame, {{"Experience_save_data", "130"}});

SCREEN_SHEET(EarlyGame)
{
    return {
        // Below the unbuilt farm, off its ring, which would take the price at a step: the price stays apart from the
        // way
        // home.
        {"meat farm's price",
         [](Player& player) {
             ScreenSheet::Teleport(player, SceneObject::Find("Meat Farm")->GetTransform()->Position() - Vec3{0, 0, 5});
             player.Advance(2);
             PutAwayPopups();
         }},
        {"first finds",
         [](Player& player) {
             Give("Swordfish Blade", 3, Rarity::Common);
             Give("Coconut Helmet", 2, Rarity::Uncommon);
             Give("Kelp Boots", 1, Rarity::Common);
             OpenInventory(player);
         },
         CloseAll},
        {"boots refused",
         [](Player& player) {
             OpenItem(player, "Kelp Boots");
             player.Tap("Item Info/Equip");
             player.Advance(0.2);
         },
         CloseAll},
        {"after equip best", Taps(OpenInventory, {"Inventory/Equip Best"}, 0.8), CloseAll},
        // The blade adds to the critical chance; the totals must agree.
        {"first totals", Taps(OpenInventory, {"Inventory/Stats"}, 0.8), CloseAll},
    };
}
