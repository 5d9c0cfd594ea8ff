/*
 * Describes the chest and reward screens for a screen sheet, from the slot station to the card
 * reveals and reward panels. The reveal entries hand fixed reward lists straight to the screens,
 * so the same cards appear on every run without opening a real chest. Each entry pairs an opening
 * step with one that collects or closes, since a reward left uncollected would lie over the next
 * entry. Some openings also take screenshots of their own partway through an animation.
 */
#include "game/chests/reveal/ShopTreasureRewardUI.h"
#include "game/chests/reveal/TreasureChestRewardReceiveUI.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/chests/slots/ChestManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/items/catalogue/ItemData.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

const Vec3 Station{9, 0, -13};
const Vec3 Nest{0, 0, -11};

// Puts a golden chest into the first slot before going there, so the station never shows empty and
// "Slot 0" has something to open.
void OpenStation(Player& player)
{
    ChestManager::Instance->TreasureChestSlots()[0].AssignChest(ChestManager::Instance->GetTreasureChestByID("golden"));
    GameTest::Teleport(player, Station);
    player.Advance(2);
    PutAwayPopups();
}

void LeaveStation(Player& player)
{
    // The popup is opened from the chest screen, so it is closed first. A button that cannot be
    // tapped is passed over, which lets both station entries share this step.
    for (const char* close : {"Chest Popup/Close", "Chest Screen/Close"})
        if (player.CanTap(close)) {
            player.Tap(close);
            player.Advance(0.6);
        }
    GameTest::Teleport(player, Nest);
    player.Advance(1);
}

/// A spread of finds, from a common pair of boots to a legendary trident.
void Reveal(Player& player)
{
    PutAwayPopups();
    const auto item = [](const char* name, Rarity rarity) {
        return std::make_shared<ItemRewardData>(Assets::Load<ItemData>(name), 1, rarity);
    };
    // The rarities are deliberately out of order, and a currency stands among the items, so one
    // reveal covers both kinds of card.
    const RewardList rewards{item("Kelp Boots", Rarity::Common), item("Pearl Ring", Rarity::Rare),
                             item("Tide Trident", Rarity::Legendary), item("Frost Locket", Rarity::Epic),
                             std::make_shared<CurrencyRewardData>(CurrencyManager::Instance->MeatCurrency, 120)};
    TreasureChestRewardReceiveUI::TreasureInstance->Init(
        rewards, ChestManager::Instance->GetTreasureChestByID("golden"), "Sheet");
    // Gives the reveal time to play in before the step returns.
    player.Advance(3.2);
}

// Taps until the collect button is gone. It can be in sight before it can be tapped, so sight
// keeps the loop going and CanTap guards the tap; 40 rounds of 0.5 bound the wait at 20 seconds.
void Collect(Player& player)
{
    // The first tap turns the cards, the last collects them.
    for (int i = 0; i < 40 && player.Sees("Treasure Reveal/Collect"); ++i) {
        if (player.CanTap("Treasure Reveal/Collect"))
            player.Tap("Treasure Reveal/Collect");
        player.Advance(0.5);
    }
    player.Advance(1);
}

} // namespace

SCREEN_SHEET(Chests)
{
    return {
        {"station", OpenStation, LeaveStation},
        {"chest popup",
         [](Player& player) {
             OpenStation(player);
             player.Tap("Chest Screen/Slot 0");
             player.Advance(1);
         },
         LeaveStation},
        {"reveal", Reveal, Collect},
        {"cards",
         [](Player& player) {
             // Builds on the plain reveal: one tap turns the cards, and the entry then stops
             // before the tap that would collect them.
             Reveal(player);
             if (player.CanTap("Treasure Reveal/Collect"))
                 player.Tap("Treasure Reveal/Collect");
             // Looks again every 0.1 seconds, for at most 10, so the picture follows the bonus
             // closely however long the cards take to turn.
             for (int i = 0; i < 100 && !player.Sees("Treasure Reveal/Bonus"); ++i)
                 player.Advance(0.1);
             player.Advance(1);
         },
         Collect},
        {"reward panel",
         [](Player& player) {
             PutAwayPopups();
             const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
             CollectRewardUI::Instance->Init(
                 RewardList{std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Pearl Ring"), 1, Rarity::Rare),
                            std::make_shared<CurrencyRewardData>(meat, 120)},
                 "Sheet", RewardProcessType::GiveSecretlyAtBeginning);
             // Very short on purpose: the title is caught on its own picture before the panel has
             // played on for another 1.5 seconds.
             player.Advance(0.12);
             player.Screenshot("sheet_reward_panel_title");
             player.Advance(1.5);
         },
         [](Player& player) {
             // Guarded, so a panel that is already gone does not make the closing step fail.
             if (player.CanTap("Reward Panel/Collect"))
                 player.Tap("Reward Panel/Collect");
             player.Advance(1);
         }},
        {"reward item info",
         [](Player& player) {
             PutAwayPopups();
             CollectRewardUI::Instance->Init(
                 RewardList{std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Pearl Ring"), 2, Rarity::Rare),
                            std::make_shared<CurrencyRewardData>(CurrencyManager::Instance->MeatCurrency, 120)},
                 "Sheet", RewardProcessType::GiveSecretlyAtBeginning);
             player.Advance(1.5);
             // Card 0 is the first reward in the list, the ring; the currency has the second
             // place.
             player.Tap("Reward Panel/Card 0");
             player.Advance(0.8);
         },
         [](Player& player) {
             // The item info was opened from the reward panel, so it has to go before the panel's
             // own button is tried.
             for (const char* button : {"Item Info/Close", "Reward Panel/Collect"})
                 if (player.CanTap(button)) {
                     player.Tap(button);
                     player.Advance(1);
                 }
         }},
        {"shop reveal",
         [](Player& player) {
             PutAwayPopups();
             const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
             // The three amounts of the same currency are separate rewards and are not added up
             // beforehand, giving five entries in the list.
             const RewardList rewards{
                 std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Kelp Boots"), 1, Rarity::Common),
                 std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Tide Trident"), 1, Rarity::Legendary),
                 std::make_shared<CurrencyRewardData>(meat, 40), std::make_shared<CurrencyRewardData>(meat, 60),
                 std::make_shared<CurrencyRewardData>(meat, 80)};
             ShopTreasureRewardUI::Instance->Init(rewards, "Sheet", RewardProcessType::GiveSecretlyAtBeginning);
             // The pictures follow the reveal's stages: 0.45 seconds in for the drop, 1.95 for the
             // cards face down, then 1.2 after the tap for the card in focus. A change to the
             // animation's timing means changing these waits too.
             player.Advance(0.45);
             player.Screenshot("sheet_shop_reveal_dropping");
             player.Advance(1.5);
             player.Screenshot("sheet_shop_reveal_face_down");
             player.Tap("Shop Chest Reveal/Continue");
             player.Advance(1.2);
             player.Screenshot("sheet_shop_reveal_focus");
             // Lets the remaining cards turn, so that the entry ends on the finished screen and
             // the closing step can find its collect button.
             player.Advance(4);
         },
         [](Player& player) {
             if (player.CanTap("Shop Chest Reveal/Collect"))
                 player.Tap("Shop Chest Reveal/Collect");
             player.Advance(1);
         }},
    };
}
