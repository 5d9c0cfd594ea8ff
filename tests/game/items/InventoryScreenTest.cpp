/*
 * Drives the inventory screen in a running game: items go straight into the inventory, buttons and
 * cards are tapped by name, and the equipment, stats, purse and saved strings are checked
 * afterwards. Saved values are seeded before Start, and the test proper runs inside the function
 * given to it. Items get rising ids from 1 and their cards are named after them, so the order of
 * the Give calls decides what "Item 2" means. Of the equipment slots, 0 is the right claw, 1 the
 * armour, 2 the ring and 3 the left claw. Since the screen animates, waits stand between the taps,
 * and a shorter wait can make a tap miss.
 */
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/weapons/Weapon.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/data/stats/StatsManager.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/items/cards/ItemCardView.h"
#include "game/items/drops/InventoryItemCollectibleData.h"
#include "game/items/info/ItemInfoPanel.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/merge/MergedItemUI.h"
#include "game/items/preview/InventoryModel.h"
#include "game/items/screen/BestItemsHandler.h"
#include "game/items/screen/ItemsSection.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/slots/InventorySlotUnlocker.h"
#include "game/items/slots/WeaponSelectionPanel.h"
#include "game/items/tutorials/BestItemEquipTutorial.h"
#include "game/items/tutorials/InventoryUITutorial.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/feedback/PlayerStatDeltaUI.h"
#include "game/ui/widgets/ToasterButton.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

// Marks the inventory button as unlocked and two lessons as seen, so that no guiding hand holds
// the taps of an ordinary test. A test about those lessons seeds the same keys with 0 in its own
// body; that runs after SetUp, so the later value counts. The merge lesson is not marked here:
// tests that merge freely seed its key themselves.
class InventoryScreen : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (const char* key :
             {"SSK_InventoryButtonUnlock", "InventoryUnlockTutorialShown", "InventoryItemEquipTutorialShown"})
            Seed(key, "1");
    }

    // Relies on AddItem putting the new item at the end of the list. The handle returned is the
    // inventory's own item, so later changes to its level, rarity or equipped flag can be read
    // through it.
    static OwnedItem Give(std::string_view name, int level = 1, Rarity rarity = Rarity::Common)
    {
        ItemInventory::Instance->AddItem(Assets::Load<ItemData>(name), level, rarity);
        return ItemInventory::Instance->m_AvailableItems.back();
    }

    /// The lessons wait for the launch's starting popups.
    static void AwaitStartingPopups(Player& player)
    {
        // A failed ASSERT leaves this helper only, so after a timeout the calling test is marked
        // as failed but runs on.
        ASSERT_TRUE(player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30));
    }

    // Must be called with the inventory closed, as it goes through the bar's button. The wait
    // after the tap lets the screen come in before its cards are used.
    static void Open(Player& player)
    {
        AwaitStartingPopups(player);
        player.Advance(1);
        player.Tap("Inventory Button");
        player.Advance(0.5);
    }
};

// Follows one helmet through its whole cycle and closes the books at the end: what the upgrades
// cost must come back in full when it is dismantled.
TEST_F(InventoryScreen, EquipsUpgradesAndDismantles)
{
    Seed("Experience_save_data", "200");
    Start([](Player& player) {
        const OwnedItem helmet = Give("Coconut Helmet");
        const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        meat->AddToAccount(1'000'000);
        CurrencyManager::Instance->ScrollShieldCurrency->AddToAccount(500);
        // Read after the gifts and before any upgrade, so the purse must return to exactly this
        // sum.
        const int64_t funds = meat->CurrencyInAccount();
        const auto health = [] { return StatsManager::Instance->GetStatValue(StatsType::HEALTH); };
        const float bare = health();

        Open(player);
        player.Tap("Inventory/Item 1");
        player.Tap("Item Info/Equip");
        const float armoured = health();
        EXPECT_GT(armoured, bare);
        // The saved map is keyed by item id; the helmet is the first item given and so has id 1.
        EXPECT_EQ(SaveSystem::GetString("ItemInventory_equippedItems"), R"({"1":1})");

        player.Tap("Inventory/Armour/Card");
        player.Tap("Item Info/Upgrade Max");
        EXPECT_EQ(helmet->Level(), 10);
        player.Advance(1);
        player.Screenshot("item_info");

        player.Tap("Item Info/Dismantle");
        player.Advance(0.5);
        player.Screenshot("dismantle");
        player.Tap("Dismantle Screen/Confirm");
        EXPECT_FALSE(player.CanTap("Dismantle Screen/Confirm")) << "a second tap would pay the refund again";
        EXPECT_EQ(helmet->Level(), 1) << "before the refund is collected";
        // The first reading was taken with the helmet at level 1. Back at that level and still
        // worn, it must give the same health again, so the stats follow the dismantling at once.
        EXPECT_EQ(health(), armoured);
        player.Advance(2);
        player.Tap("Collect");
        // The refund is paid through this button and then flies in, so the purse is read three
        // seconds later.
        player.Advance(3);
        EXPECT_EQ(meat->CurrencyInAccount(), funds);
        EXPECT_TRUE(helmet->Equipped);
    });
}

// Reads the badges as numbers rather than as pictures, and checks that the one on the button
// equals the total of the three below it, both while items are new and after they are not.
TEST_F(InventoryScreen, TheBagsBadgeCountsNewItemsAndAPossibleMerge)
{
    Start([](Player& player) {
        player.Advance(1);
        const auto count = [](std::string_view path) {
            return SceneObject::Find(path)->GetComponent<INotificationBadge>()->NumberOfNotification();
        };
        // The parent's badge is compared with this sum rather than with a fixed number, so what
        // the game itself grants at the start does not matter.
        const auto sum = [&] {
            return count("Inventory Button/Upgrades Ready") + count("Inventory Button/New Items") +
                   count("Inventory Button/Merge Ready");
        };
        EXPECT_EQ(count("Inventory Button/Merge Ready"), 0);
        for (int i = 0; i < 3; ++i)
            Give("Kelp Boots");
        // One frame lets the badges take in the new items.
        player.Step();
        EXPECT_EQ(count("Inventory Button/New Items"), ItemInventory::Instance->GetTotalNewItems());
        // Three equal boots make up one merge, so this badge counts merges and not the pieces that
        // go into them.
        EXPECT_EQ(count("Inventory Button/Merge Ready"), 1);
        EXPECT_EQ(count("Inventory Button"), sum());

        // Once nothing is new any more, the merge still waits.
        ItemInventory::Instance->ClearAllNewFlags();
        player.Step();
        EXPECT_EQ(count("Inventory Button/New Items"), 0);
        EXPECT_EQ(count("Inventory Button/Merge Ready"), 1);
        EXPECT_EQ(count("Inventory Button"), sum());
    });
}

TEST_F(InventoryScreen, TheScoreNoteShowsTheChangeAsTheGearGoesOn)
{
    Start([](Player& player) {
        Give("Coconut Helmet", 5, Rarity::Rare);
        Give("Kelp Boots", 3, Rarity::Uncommon);
        // The note shows the difference between two overall scores, so the first has to be read
        // before any gear goes on.
        const int before = StatsManager::Instance->OverallStatScore;
        Open(player);
        player.Tap("Inventory/Equip Best");
        player.Advance(0.5);
        const int after = StatsManager::Instance->OverallStatScore;
        ASSERT_GT(after, before);
        // It plays under the screen, which covers it.
        EXPECT_TRUE(player.Sees("Stat Change/Plate"));
        EXPECT_EQ(player.Reads("Stat Change/Plate/Delta"), std::to_string(after - before));
        // Looks for the note among inactive objects too, since it may have been put away by the
        // time its arrow is read.
        const auto arrow = [] {
            const Ref<Transform> note = FindComponent<PlayerStatDeltaUI>(Inactive::Include)->GetTransform();
            return note->FindDescendant("Arrow")->GetComponent<Image>()->GetSprite();
        };
        EXPECT_EQ(arrow()->Name(), "arrow_gain");

        // Taking the gear off again: a drop, told by its size and a red arrow.
        player.Advance(3);
        // The first card in the list belongs to the piece that went on. Its id is read from the
        // item instead of being taken for 1.
        player.Tap("Inventory/Item " + std::to_string(ItemInventory::Instance->m_AvailableItems.front()->m_Id));
        player.Tap("Item Info/Unequip");
        player.Advance(0.5);
        // One piece comes off and the score is back where it began, so Equip Best had put on that
        // piece alone.
        EXPECT_EQ(StatsManager::Instance->OverallStatScore, before);
        // The number is the same as for the gain and has no minus sign; only the arrow tells a
        // loss from a gain.
        EXPECT_EQ(player.Reads("Stat Change/Plate/Delta"), std::to_string(after - before));
        EXPECT_EQ(arrow()->Name(), "arrow_loss");
    });
}

// Goes through both lessons of a new player. The helmet leads through the opening of the inventory
// and the club through the claw, each with the same three steps: the bar's button, the item's card
// and Equip.
TEST_F(InventoryScreen, TheFirstFindsOpenTheInventoryAndTheClaw)
{
    for (const char* key :
         {"SSK_InventoryButtonUnlock", "InventoryUnlockTutorialShown", "InventoryItemEquipTutorialShown"})
        Seed(key, "0");
    Start([](Player& player) {
        // The inventory opens with the reward of Shelly's quest, once it is handed in.
        const Ref<BaseSideQuest> pearls = SceneObject::Find("Shelly")->GetComponent<SideQuestGiver>()->SideQuest();
        pearls->StartQuest(true);
        // The quest's only condition is marked as met directly, so that handing it in can be done
        // at a chosen moment.
        pearls->GetSubObjectiveAtIndex(0)->SetAsReadyToCollect();
        for (const char* name : {"Coconut Helmet", "Driftwood Club"}) {
            const OwnedItem item = Give(name);
            // Only the helmet's round hands in the quest. The item is already in the bag when the
            // inventory opens, so the lesson finds something to point at.
            if (item->ItemDataReference->m_ItemType != ItemTypes::WEAPON)
                pearls->CompleteQuest();
            const std::string card = fmt::format("Item {}", item->m_Id);
            for (const std::string& step : {std::string("Inventory Button"), card, std::string("Equip")}) {
                // The hand can point at a button before that button takes taps, so the name and
                // CanTap must hold in the same frame.
                ASSERT_TRUE(player.StepUntil([&] {
                    const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
                    return target && target->Name() == step && player.CanTap(step);
                })) << name
                    << ": " << step;
                player.Tap(step);
            }
            EXPECT_TRUE(item->Equipped);
            // Closed after each round, because the next lesson begins at the bar's button again.
            player.Tap("Inventory/Close");
        }
        Open(player);
        player.Advance(3);
        player.Tap("Inventory/Scrolls/Reward Card");
        player.Advance(0.5);
        player.Screenshot("reward_bubble");
    });
}

TEST_F(InventoryScreen, TheFirstFindsLessonPutsAwayAnotherItemOpenedBeforeItsHand)
{
    for (const char* key :
         {"SSK_InventoryButtonUnlock", "InventoryUnlockTutorialShown", "InventoryItemEquipTutorialShown"})
        Seed(key, "0");
    Start([](Player& player) {
        const OwnedItem ring = Give("Pearl Ring");
        // The ring serves here because it cannot be put on: if the lesson left its panel open, the
        // Equip in front would lead nowhere.
        ASSERT_FALSE(PlayerEquipment().IsSlotUnlocked(ItemTypes::RING));
        const Ref<BaseSideQuest> pearls = SceneObject::Find("Shelly")->GetComponent<SideQuestGiver>()->SideQuest();
        pearls->StartQuest(true);
        pearls->GetSubObjectiveAtIndex(0)->SetAsReadyToCollect();
        const OwnedItem helmet = Give("Coconut Helmet");
        pearls->CompleteQuest();
        const std::string card = fmt::format("Item {}", helmet->m_Id);
        // Returns whether the hand came to rest on a tappable step in time, so that the caller can
        // assert it and name the step.
        const auto pointsAt = [&](const std::string& step) {
            return player.StepUntil([&] {
                const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
                return target && target->Name() == step && player.CanTap(step);
            });
        };
        ASSERT_TRUE(pointsAt("Inventory Button"));
        player.Tap("Inventory Button");
        // Waits for the screen alone and not for the hand, to get in before the hand reaches the
        // helmet's card.
        ASSERT_TRUE(player.StepUntil([] { return PlayerInventoryUI::Instance()->IsVisible(); }));
        // As the ring's card tapped just before the hand reaches the helmet's: its slot is locked, so its Equip
        // would only say so.
        ItemInfoPanel::Instance->ShowItemInfo(ring, false, ItemInfoPanel::OwnedItemSortingOrder);
        // The next target has to be the helmet's card, which cannot be tapped with the ring's
        // panel in front, so the lesson must have put that panel away.
        for (const std::string& step : {card, std::string("Equip")}) {
            ASSERT_TRUE(pointsAt(step)) << step;
            player.Tap(step);
        }
        // Shows that the Equip just tapped belonged to the helmet's panel.
        EXPECT_TRUE(helmet->Equipped);
        player.Tap("Inventory/Close");
    });
}

TEST_F(InventoryScreen, TheClawsLessonWaitsForItsBossAndStartsInsideAnOpenInventory)
{
    // Only the item lesson is opened again. The inventory's own lesson stays marked as seen and
    // cannot get in first.
    Seed("InventoryItemEquipTutorialShown", "0");
    Start([](Player& player) {
        const Ref<InventoryUITutorial> lesson = FindComponents<InventoryUITutorial>(Inactive::Include).front();
        const Ref<SaveSystemBoolKey> boss = Assets::Load<SaveSystemBoolKey>("KingLobsterKilled");
        // The lesson's item and boss are set here, so the test does not depend on which ones the
        // scene has chosen. This has to come before the items are given, as it is their arrival
        // that starts the lesson.
        lesson->m_ItemForLeftSlotUnlockTutorial = Assets::Load<ItemData>("Driftwood Club");
        lesson->m_BossKillKeyForLeftSlotTutorial = boss;
        // The handler may keep a target while it is hidden, so a hidden hand is reported as an
        // empty name.
        const auto target = [] {
            const Ref<Transform> at = WorldUITutorialHandler::Instance->Target();
            return at && WorldUITutorialHandler::Instance->IsVisible() ? at->Name() : std::string();
        };

        // Before the boss, neither the weapon nor another one starts the lesson.
        for (const char* name : {"Driftwood Club", "Coconut Helmet"})
            Give(name);
        // Four seconds give a lesson that wrongly started time to show its hand.
        player.Advance(4);
        EXPECT_FALSE(SaveSystem::GetBool("InventoryItemEquipTutorialShown"));
        EXPECT_EQ(target(), "");

        // The boss down, another of the weapon does, and with the inventory open it skips the bar's button.
        boss->SetValue(true);
        Open(player);
        const OwnedItem club = Give("Driftwood Club");
        // The flag is already set when Give returns, before the lesson has been walked through.
        EXPECT_TRUE(SaveSystem::GetBool("InventoryItemEquipTutorialShown"));
        const std::string card = fmt::format("Item {}", club->m_Id);
        // Both flags gather what the hand pointed at over the frames until it reaches the card.
        // Looking at the end alone would miss a short stop on the bar's button.
        bool pointedAtTheBar = false, pointedAtTheClaw = false;
        ASSERT_TRUE(player.StepUntil([&] {
            pointedAtTheBar = pointedAtTheBar || target() == "Inventory Button";
            // Matching the end of the name accepts either claw's slot.
            pointedAtTheClaw = pointedAtTheClaw || target().ends_with("Claw");
            return target() == card && player.CanTap(card);
        }));
        EXPECT_FALSE(pointedAtTheBar);
        EXPECT_TRUE(pointedAtTheClaw);
        EXPECT_TRUE(PlayerInventoryUI::Instance()->IsVisible());
        player.Screenshot("claws_lesson_card");
        player.Tap(card);
        ASSERT_TRUE(player.StepUntil([&] { return target() == "Equip" && player.CanTap("Equip"); }));
        player.Screenshot("claws_lesson_equip");
        player.Tap("Equip");
        player.Advance(1);
        EXPECT_TRUE(club->Equipped);
        // The lesson must let go of the taps when it is over, or the whole interface would stay
        // held.
        EXPECT_FALSE(WorldUITutorialHandler::Instance->IsUiBlocked());
    });
}

TEST_F(InventoryScreen, TheClawsLessonFromAClosedInventoryGoesThroughTheBarsButton)
{
    Seed("InventoryItemEquipTutorialShown", "0");
    Start([](Player& player) {
        AwaitStartingPopups(player);
        const Ref<InventoryUITutorial> lesson = FindComponents<InventoryUITutorial>(Inactive::Include).front();
        lesson->m_ItemForLeftSlotUnlockTutorial = Assets::Load<ItemData>("Driftwood Club");
        // With no boss key set, the lesson starts as soon as the weapon is found.
        lesson->m_BossKillKeyForLeftSlotTutorial = nullptr;
        const auto target = [] {
            const Ref<Transform> at = WorldUITutorialHandler::Instance->Target();
            return at && WorldUITutorialHandler::Instance->IsVisible() ? at->Name() : std::string();
        };
        const OwnedItem club = Give("Driftwood Club");
        ASSERT_TRUE(
            player.StepUntil([&] { return target() == "Inventory Button" && player.CanTap("Inventory Button"); }));
        player.Tap("Inventory Button");
        // From the moment the screen has shown, the slots' steps hold every tap.
        ASSERT_TRUE(player.StepUntil([] {
            // Both conditions are needed: the screen counts as visible while it is still coming
            // in, and the hold on the taps is checked from the moment it has settled.
            return PlayerInventoryUI::Instance()->IsVisible() && !PlayerInventoryUI::Instance()->IsAnimating();
        }));
        // With the taps held, the player cannot open something else between the steps while the
        // hand is on its way.
        EXPECT_TRUE(WorldUITutorialHandler::Instance->IsUiBlocked());
        const std::string card = fmt::format("Item {}", club->m_Id);
        ASSERT_TRUE(player.StepUntil([&] { return target() == card && player.CanTap(card); }));
        player.Tap(card);
        ASSERT_TRUE(player.StepUntil([&] { return target() == "Equip" && player.CanTap("Equip"); }));
        player.Tap("Equip");
        player.Advance(1);
        EXPECT_TRUE(club->Equipped);
        EXPECT_FALSE(WorldUITutorialHandler::Instance->IsUiBlocked());
    });
}

TEST_F(InventoryScreen, LeadsToTheBestArmourSortsAndTurnsTheCrab)
{
    Start([](Player& player) {
        Give("Coconut Helmet");
        const OwnedItem plate = Give("Turtle Plate", 1, Rarity::Rare);
        const OwnedItem ring = Give("Pearl Ring", 1, Rarity::Epic);
        player.Advance(3);
        // Asks for the armour lesson with the inventory closed, so the first step is the bar's
        // button and the screen is opened by the lesson itself.
        PlayerInventoryUI::Instance()->StartBestEquipTutorial(true, ItemTypes::ARMOR);
        // The plate was given second, so its card is Item 2, and being rare it beats the common
        // helmet.
        for (const char* step : {"Inventory Button", "Item 2", "Item Info/Equip"}) {
            player.Advance(1.5);
            // While the hand leads, other buttons are held. Being able to close the screen here
            // would strand the lesson halfway.
            EXPECT_FALSE(player.CanTap("Inventory/Close"));
            player.Tap(step);
        }
        EXPECT_TRUE(plate->Equipped);

        const Ref<Transform> ringCard = ring->View->GetSceneObject()->GetTransform();
        // Sibling indices count from 0, and before sorting the cards lie in the order they were
        // given, so the third item stands at 2.
        EXPECT_EQ(ringCard->SiblingIndex(), 2);
        player.Tap("Inventory/Sort");
        EXPECT_EQ(ringCard->SiblingIndex(), 1);

        // Its left claw is not found yet, so the preview has none.
        EXPECT_EQ(SceneObject::Find("Inventory Preview/Turntable/Preview Crab")
                      ->GetTransform()
                      ->FindDescendant("ClawL")
                      ->LocalScale(),
                  Vec3(0));
        const Ref<Transform> crab = SceneObject::Find("Turntable")->GetTransform();
        player.Drag("Inventory/Stage/Crab", {100, 0});
        player.Advance(0.5);
        EXPECT_GT(Math::Angle(crab->LocalRotation(), Math::Identity), 5);
        // Compared exactly, so the turntable has to end on the identity itself and not merely come
        // near it.
        EXPECT_TRUE(player.StepUntil([&] { return crab->LocalRotation() == Math::Identity; }));
        // A quick flick to the right keeps its whole turn, as one to the left does.
        player.Drag("Inventory/Stage/Crab", {100, 0}, 0.02);
        player.Advance(0.5);
        // The same 100 units drawn in 0.02 s must turn the crab further than the slow drag's 5
        // degrees: speed counts as well as distance.
        EXPECT_GT(Math::Angle(crab->LocalRotation(), Math::Identity), 15);
    });
}

// Works on the handler that picks the best items. Pairs of items that differ in one respect at a
// time show the order of the rules, and then the claws are opened one by one to see how many
// weapons are asked for.
TEST_F(InventoryScreen, BestItemsRankRarityThenLevelThenWornAndAskForEveryOpenClaw)
{
    Seed("SSK_RightClawSlotUnlocked", "1");
    Start([](Player& player) {
        const OwnedItem low = Give("Anchor Hammer", 3, Rarity::Rare);
        const OwnedItem high = Give("Urchin Spear", 5, Rarity::Rare);
        const OwnedItem epic = Give("Driftwood Club", 1, Rarity::Epic);
        const OwnedItem boots = Give("Coconut Helmet", 2, Rarity::Uncommon);
        const OwnedItem worn = Give("Coconut Helmet", 2, Rarity::Uncommon);
        Open(player);
        PlayerEquipment().EquipItem(worn);
        BestItemsHandler& best = *PlayerInventoryUI::Instance()->m_BestItemsHandler;
        best.CalculateBestItems();

        // The epic club of level 1 comes before the rare spear of level 5, so rarity outweighs
        // level; between the two rare weapons level 5 beats level 3. Two weapons are listed
        // although one claw is open.
        EXPECT_EQ(best.BestWeapons, (std::vector{epic, high}));
        EXPECT_EQ(best.BestOthers.ValueOr(ItemTypes::ARMOR), worn);
        EXPECT_FALSE(best.IsBestInCategory(low));
        // In spite of the variable's name this is a second helmet, equal to the worn one in rarity
        // and level. Being worn is all that decides between them.
        EXPECT_FALSE(best.IsBestInCategory(boots));
        EXPECT_TRUE(best.IsBestItemEquipped(ItemTypes::ARMOR));
        EXPECT_TRUE(best.IsBestItemEquipped(ItemTypes::AMULET)); // none owned

        // One open claw asks only for the first; a second open claw asks for both.
        EXPECT_FALSE(best.IsBestItemEquipped(ItemTypes::WEAPON));
        // The club is first in the list, so wearing it satisfies the one open claw.
        PlayerEquipment().EquipItem(epic);
        EXPECT_TRUE(best.IsBestItemEquipped(ItemTypes::WEAPON));
        PlayerEquipment().SetLeftWeaponSlotUnlockState(true);
        // Nothing was taken off; opening the second claw alone makes the answer change, as the
        // spear is now wanted too.
        EXPECT_FALSE(best.IsBestItemEquipped(ItemTypes::WEAPON));

        // Weapons have no lesson, and none shows while the weapon's own lesson stands in front.
        player.Tap("Inventory/Close");
        player.Advance(1);
        PlayerInventoryUI::Instance()->StartBestEquipTutorial(true, ItemTypes::WEAPON);
        player.Advance(1);
        EXPECT_EQ(WorldUITutorialHandler::Instance->Target(), nullptr);
        PlayerEquipment().EquipItem(boots);
        PlayerInventoryUI::Instance()->m_BestItemEquipTutorial->AllowWeaponTutorialToSkip(true);
        PlayerInventoryUI::Instance()->StartBestEquipTutorial(false, ItemTypes::ARMOR);
        player.Tap("Inventory Button");
        player.Advance(1.5);
        EXPECT_EQ(WorldUITutorialHandler::Instance->Target(), nullptr);
    });
}

TEST_F(InventoryScreen, ALessonThatComesDuringAMergeWaitsForItsEnd)
{
    // Marks the merge lesson as seen, so that the hand in this test can only come from the armour
    // lesson.
    Seed("InventoryItemMergeTutorialKey", "1");
    Start([](Player& player) {
        const OwnedItem helmet = Give("Coconut Helmet");
        Give("Coconut Helmet");
        const OwnedItem plate = Give("Turtle Plate", 1, Rarity::Rare);
        Open(player);
        player.Tap("Inventory/Merge");
        player.Advance(1);
        // Puts the helmet into the merge, so the lesson is asked for while a merge is under way.
        player.Tap(helmet->View->GetSceneObject()->Name());
        PlayerInventoryUI::Instance()->StartBestEquipTutorial(false, ItemTypes::ARMOR);
        player.Advance(1.5);
        // The plate cannot join a helmet's merge, so a hand on it would leave nothing to press.
        EXPECT_FALSE(WorldUITutorialHandler::Instance->IsVisible());
        // Leaves merge mode. The lesson is not asked for again, so it must have been kept and
        // start by itself.
        player.Tap("Inventory/Back");
        player.Advance(1.5);
        EXPECT_TRUE(WorldUITutorialHandler::Instance->IsVisible());
        player.Tap(plate->View->GetSceneObject()->Name());
        player.Advance(1);
        player.Tap("Item Info/Equip");
        EXPECT_TRUE(plate->Equipped);
    });
}

TEST_F(InventoryScreen, TheTrinketsTitleShowsOnlyWithATrinketAndSurvivesAMerge)
{
    Seed("InventoryItemMergeTutorialKey", "1");
    Start([](Player& player) {
        Give("Coconut Helmet");
        Give("Coconut Helmet");
        Open(player);
        // Stays empty if no section of that name is active, which the assertion below turns into a
        // clear failure.
        Ref<ItemsSection> trinkets;
        for (const Ref<ItemsSection>& section : FindComponents<ItemsSection>())
            if (section->GetSceneObject()->Name() == "Trinkets")
                trinkets = section;
        ASSERT_TRUE(trinkets);
        // Asks for the state in the hierarchy, so a title under a switched-off parent counts as
        // hidden too.
        const auto titleShown = [&] { return trinkets->m_HeaderParent->GetSceneObject()->IsActiveInHierarchy(); };
        EXPECT_FALSE(titleShown());
        // Leaving merge mode turns the section back on; it must still have nothing to show.
        player.Tap("Inventory/Merge");
        player.Advance(1);
        player.Tap("Inventory/Back");
        player.Advance(1);
        // The section itself must be back on, otherwise the hidden title below would prove
        // nothing.
        EXPECT_TRUE(trinkets->GetSceneObject()->IsActiveInHierarchy());
        EXPECT_FALSE(titleShown());
        // The compass is the first trinket owned, and the title has to appear without the screen
        // being opened again.
        CurrencyManager::Instance->GetCurrency("Compass")->AddToAccount(1);
        player.Advance(0.2);
        EXPECT_TRUE(titleShown());
    });
}

// Compares each card with its currency by position, in two sections with different rules for an
// empty balance.
TEST_F(InventoryScreen, CurrencyCardsAtZeroShowForScrollsAndListedResourcesOnly)
{
    Start([](Player& player) {
        // Empties the three kinds of currency first, so that what the game grants at the start
        // does not leave cards showing.
        for (const Ref<Currency>& currency : CurrencyManager::Instance->Currencies())
            if (currency->CurrencyType == CurrencyType::Default || currency->CurrencyType == CurrencyType::ChestKey ||
                currency->CurrencyType == CurrencyType::Scrolls)
                currency->DeductFromAccount(currency->CurrencyInAccount());
        // Added after the emptying, so that at least one chest key has a balance and its card can
        // be expected to show.
        CurrencyManager::Instance->GetCurrency("SilverKey")->AddToAccount(1);
        Open(player);
        // Hidden cards are collected as well, because the test is about which ones are hidden. An
        // unknown section gives an empty list, which the size check then reports.
        const auto cardsOf = [](std::string_view name) {
            for (const Ref<ItemsSection>& section : FindComponents<ItemsSection>())
                if (section->GetSceneObject()->Name() == name)
                    return section->m_ContentParent->GetComponentsInChildren<CardViewBase>(Inactive::Include);
            return std::vector<Ref<CardViewBase>>{};
        };
        // Keeps the manager's order. The cards must stand in that same order, since the two lists
        // are compared index by index.
        const auto ofTypes = [](std::initializer_list<CurrencyType> types) {
            std::vector<Ref<Currency>> selected;
            for (const Ref<Currency>& currency : CurrencyManager::Instance->Currencies())
                if (std::ranges::find(types, currency->CurrencyType) != types.end())
                    selected.push_back(currency);
            return selected;
        };
        const Ref<Currency> meat = CurrencyManager::Instance->GetCurrency("Meat");
        ASSERT_TRUE(meat);
        struct Row {
            const char* section;
            std::vector<Ref<Currency>> currencies;
            bool hideAtZero;
        };
        for (const Row& row : {Row{"Scrolls", ofTypes({CurrencyType::Scrolls}), false},
                               Row{"Resources", ofTypes({CurrencyType::Default, CurrencyType::ChestKey}), true}}) {
            const std::vector<Ref<CardViewBase>> cards = cardsOf(row.section);
            ASSERT_EQ(cards.size(), row.currencies.size()) << row.section;
            for (std::size_t i = 0; i < cards.size(); ++i) {
                const Ref<Currency>& currency = row.currencies[i];
                // An empty scroll shows because its row never hides. Among the resources empty
                // meat shows by exception and the silver key because there is one of it, while
                // another key with a balance of zero is hidden.
                const bool expected = !row.hideAtZero || currency == meat || !currency->IsEmpty();
                EXPECT_EQ(cards[i]->GetSceneObject()->IsActiveSelf(), expected)
                    << row.section << ": " << currency->CurrencyName;
            }
        }
    });
}

TEST_F(InventoryScreen, AMergeLessonWhoseCardsAreGreyedOutStandsAside)
{
    Start([](Player& player) {
        for (int i = 0; i < 3; ++i)
            Give("Coconut Helmet");
        // A single plate has no partners to merge with, so choosing it makes the helmets
        // unsuitable.
        const OwnedItem plate = Give("Turtle Plate");
        Open(player);
        player.Tap("Inventory/Merge");
        player.Advance(3);
        ASSERT_TRUE(WorldUITutorialHandler::Instance->IsVisible());
        // As when the grid moves the plate under the hand's opening: pressed, it greys out the helmets.
        ItemCardView::Of(plate)->GetComponentInChildren<Button>()->OnClick.Raise();
        // The click was raised on the button directly, so it went through although the lesson
        // holds the taps. The lesson now has a second to notice that its targets are gone.
        player.Advance(1);
        EXPECT_FALSE(WorldUITutorialHandler::Instance->IsVisible());
        player.Tap("Inventory/Back");
        // A lesson that stood aside is not marked as seen, so it can come back at the next merge.
        EXPECT_FALSE(SaveSystem::GetBool("InventoryItemMergeTutorialKey"));
    });
}

TEST_F(InventoryScreen, AMergeLessonLeavesTheConfirmButtonOnceASourceIsTakenBackOut)
{
    Start([](Player& player) {
        for (int i = 0; i < 3; ++i)
            Give("Coconut Helmet");
        AwaitStartingPopups(player);
        // These are the steps the merge lesson points at, in its order; 1.2 s between them gives
        // the hand time to move on.
        for (const char* step : {"Inventory Button", "Inventory/Merge", "Item 1", "Item 2", "Item 3"}) {
            player.Advance(1.2);
            player.Tap(step);
        }
        // As a source tapped in the moment the hand leaves the cards for the button.
        const Ref<ItemMergePanel> panel = FindComponents<ItemMergePanel>().front();
        // Goes to the panel directly instead of through a tap. Two of the three sources stay,
        // which is too few to confirm.
        panel->RemoveItemFromMergeSlot(panel->SourceItems().front());
        player.Advance(1);
        EXPECT_FALSE(player.CanTap("Inventory/Confirm"));
        EXPECT_FALSE(WorldUITutorialHandler::Instance->IsVisible());
        // These taps would fail if the lesson still held the interface.
        player.Tap("Inventory/Back");
        player.Tap("Inventory/Close");
    });
}

TEST_F(InventoryScreen, WornPerksReachTheFight)
{
    Start([](Player& player) {
        // Opens the right claw without its key or its animation, so that the hammer has somewhere
        // to go.
        PlayerEquipment().SetUnlockState(0, true);
        PlayerEquipment().EquipItem(Give("Coconut Helmet", 1, Rarity::Epic));
        PlayerEquipment().EquipItem(Give("Anchor Hammer", 1, Rarity::Uncommon));
        Teleport(player, {-10, 0, -8});
        // The test needs one enemy to strike and one to stand by, and they may appear only after
        // the crab has arrived.
        ASSERT_TRUE(player.StepUntil([] { return FindComponents<EnemyEntity>().size() >= 2; }));
        const std::vector<Ref<EnemyEntity>> enemies = FindComponents<EnemyEntity>();
        const Ref<EnemyEntity> struck = enemies[0], bystander = enemies[1];
        // A round and ample health, so that losses can be read off and neither enemy dies of them.
        struck->Health()->SetHealth(1000);
        bystander->Health()->SetHealth(1000);

        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        crab->TakeDamageFromEntity(struck, 20, HealthComponent::DamageType::Normal);
        // The crab is hit for 20 and the one who struck it loses 3 of its 1000: the worn gear
        // hurts the attacker.
        EXPECT_EQ(struck->Health()->Health, 997);

        const Ref<Weapon> hammer = crab->GetComponent<WeaponLoadout>()->RightClawWeapon();
        // The hammer is aimed at the other enemy only. Standing where the hammer is, this one can
        // lose health solely through the blow's spread.
        bystander->GetTransform()->SetPosition(hammer->GetTransform()->Position());
        hammer->DealDamageToEnemies(struck, false, false);
        EXPECT_LT(bystander->Health()->Health, 1000);
    });
}

TEST_F(InventoryScreen, TheTutorialMergesThreeIntoOne)
{
    Start([](Player& player) {
        // The levels are out of order on purpose: with 7 in the middle, keeping the first or the
        // last source's level would be noticed.
        for (const int level : {3, 7, 5})
            Give("Coconut Helmet", level);
        Give("Kelp Boots");
        AwaitStartingPopups(player);
        for (const char* step : {"Inventory Button", "Inventory/Merge", "Item 1", "Item 2", "Item 3"}) {
            player.Advance(1.2);
            player.Tap(step);
        }
        player.Advance(1);
        player.Screenshot("merge");
        player.Tap("Inventory/Confirm");
        player.Advance(3);
        player.Screenshot("merge_result");
        player.Tap("Merge Result/Done");

        // A reference to the live list, so the filter checks further down use the items as they
        // are after the merge.
        const std::vector<OwnedItem>& items = ItemInventory::Instance->m_AvailableItems;
        // Four items went in: three helmets become one, and the boots are left over.
        ASSERT_EQ(items.size(), 2u);
        // The merged helmet keeps the highest of the three levels, 7, rather than their average or
        // sum.
        EXPECT_EQ(items[0]->Level(), 7);
        EXPECT_EQ(items[0]->m_Rarity, Rarity::Uncommon);
        // Carrying the merge through marks the lesson as learnt, unlike leaving it halfway.
        EXPECT_EQ(SaveSystem::GetString("InventoryItemMergeTutorialKey"), "1");
        player.Tap("Inventory/Filter/Choice");
        player.Tap("Inventory/Options/BOOTS");
        // The filter switches the helmet's card off and leaves the item itself in the bag.
        EXPECT_FALSE(items[0]->View->GetSceneObject()->IsActiveSelf());
        player.Tap("Inventory/Back");
        EXPECT_TRUE(items[0]->View->GetSceneObject()->IsActiveSelf());
        player.Tap("Inventory/Close");
    });
}

// First lets Equip Best choose two weapons out of three, then puts on the third by hand, which has
// to ask for a claw because both are taken.
TEST_F(InventoryScreen, EquipBestFillsTheClawsAndAThirdWeaponAsksWhich)
{
    Seed("SSK_RightClawSlotUnlocked", "1");
    Seed("SSK_LeftClawSlotUnlocked", "1");
    Seed("SSK_LeftClawCollected", "1");
    Start([](Player& player) {
        const OwnedItem rare = Give("Anchor Hammer", 5, Rarity::Rare);
        const OwnedItem second = Give("Urchin Spear", 2, Rarity::Epic);
        const OwnedItem best = Give("Swordfish Blade", 9, Rarity::Epic);
        for (const char* name : {"Turtle Plate", "Pearl Ring", "Kelp Boots"})
            Give(name, 1, Rarity::Uncommon);
        Open(player);
        player.Tap("Inventory/Equip Best");
        // Both epic weapons beat the rare one in spite of its level 5, and the higher of the two,
        // level 9, goes to the right claw.
        EXPECT_EQ(PlayerEquipment().GetRightClawEquippedItemRuntimeData(), best);
        EXPECT_EQ(PlayerEquipment().GetLeftClawEquippedItemRuntimeData(), second);
        player.Advance(0.5);
        player.Screenshot("inventory");

        // The ring has no open slot yet: new and best, it wears only the best tag, and only in the grid.
        const auto ring = std::ranges::find(ItemInventory::Instance->m_AvailableItems, std::string("Pearl Ring"),
                                            [](const OwnedItem& item) { return item->ItemDataReference->Name(); });
        // Must hold before the iterator is used to build the card's name.
        ASSERT_NE(ring, ItemInventory::Instance->m_AvailableItems.end());
        const std::string card = fmt::format("Inventory/Item {}", (*ring)->m_Id);
        EXPECT_TRUE(player.Sees(card + "/Best"));
        EXPECT_FALSE(player.Sees(card + "/New"));
        player.Tap(card);
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Item Info/Card/Best"));
        player.Tap("Item Info/Close");
        player.Advance(0.5);

        // Item 1 is the rare hammer, the first weapon given and the one left in the bag.
        player.Tap("Inventory/Item 1");
        player.Tap("Item Info/Equip");
        player.Advance(0.5);
        player.Screenshot("claw_chooser");
        int recalculations = 0;
        // Subscribed after the chooser has opened, so the count covers the change of weapon alone.
        StatsManager::Instance->OnStatsUpdated.Subscribe(SceneObject::Find("Stage"),
                                                         [&recalculations] { ++recalculations; });
        player.Tap("Inventory/Right Claw");
        // The second tap comes when the right claw has already been chosen and has to be ignored.
        // The left weapon checked below shows that it was.
        player.Tap("Inventory/Left Claw");
        player.Advance(0.5);
        EXPECT_EQ(recalculations, 1) << "once, as the new weapon lands";
        EXPECT_EQ(PlayerEquipment().GetLeftClawEquippedItemRuntimeData(), second);
        // This is the loadout of the crab in the preview, not that of the crab in the level, so
        // the two have to be kept in step.
        const Ref<Weapon> shown = FindComponent<InventoryWeaponLoadout>()->RightClawWeapon();
        EXPECT_EQ(shown->ItemRuntimeData, rare);
        EXPECT_EQ(shown->GetSceneObject()->Layer(), GameLayerTag::Instance->UIPreviewLayer());
        // In the preview a weapon has a scale of its own, applied evenly on all three axes.
        EXPECT_EQ(shown->GetTransform()->LocalScale(), Vec3(shown->InventoryPreviewScale()));
        EXPECT_FALSE(best->Equipped) << "the weapon it replaced is back in the bag";

        player.Tap("Inventory/Stats");
        player.Advance(0.5);
        player.Screenshot("total_stats");
    });
}

// Calls the loadout directly and checks that a preview is a loan: the worn weapon is set aside
// while it lasts and comes back when it ends.
TEST_F(InventoryScreen, AWeaponPreviewStandsInForTheRightClawsWeaponUntilItIsHidden)
{
    Seed("SSK_RightClawSlotUnlocked", "1");
    Start([](Player& player) {
        Give("Anchor Hammer", 1, Rarity::Rare);
        Open(player);
        player.Tap("Inventory/Equip Best");
        player.Advance(0.5);
        const Ref<InventoryWeaponLoadout> loadout = FindComponent<InventoryWeaponLoadout>();
        const Ref<Weapon> worn = loadout->RightClawWeapon();
        ASSERT_TRUE(worn);

        const Ref<Weapon> weaponRef =
            Assets::Load<ItemData>("Swordfish Blade")->GetWeapon(ItemData::WeaponHand::RightHand);
        // Filled in by ShowWeaponPreview with the weapon it switched off, and handed back later so
        // that the same weapon can be switched on again.
        Ref<Weapon> hidden;
        Ref<Weapon> preview = loadout->ShowWeaponPreview(weaponRef, worn->GetTransform()->Parent(), hidden);
        EXPECT_EQ(hidden, worn);
        EXPECT_FALSE(worn->GetSceneObject()->IsActiveSelf());
        EXPECT_EQ(preview->GetTransform()->LocalScale(), Vec3(preview->InventoryPreviewScale()));
        const int previewLayer = GameLayerTag::Instance->UIPreviewLayer();
        std::vector<Ref<Transform>> parts{preview->GetTransform()};
        // Walks the whole tree below the weapon with a growing list. It has to go by index,
        // because appending can move the vector's storage and would leave iterators dangling.
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->GetSceneObject()->Layer(), previewLayer) << parts[i]->GetSceneObject()->Name();
            std::ranges::copy(parts[i]->Children(), std::back_inserter(parts));
        }
        // With the weapon's own transform alone the loop would pass without having looked at a
        // child.
        EXPECT_GT(parts.size(), 1u) << "the children follow the weapon onto the layer";

        // A second handle to the preview's object. HideWeaponPreview clears the two references it
        // is given, so this one is needed to see that the object itself is gone.
        const Ref<SceneObject> shown = preview->GetSceneObject();
        InventoryWeaponLoadout::HideWeaponPreview(preview, hidden);
        player.Step();
        EXPECT_FALSE(shown);
        EXPECT_FALSE(preview);
        EXPECT_FALSE(hidden);
        EXPECT_TRUE(worn->GetSceneObject()->IsActiveSelf());
    });
}

TEST_F(InventoryScreen, AnyHideBringsTheWorldBackAndTheSlotsAndStatsFollowTheEquipment)
{
    Seed("SSK_RightClawSlotUnlocked", "1");
    Seed("SSK_LeftClawSlotUnlocked", "1");
    Seed("SSK_LeftClawCollected", "1");
    Seed("InventoryItemMergeTutorialKey", "1");
    Start([](Player& player) {
        const OwnedItem spear = Give("Urchin Spear");
        // The weapon is put into the left claw by naming the slot; left to itself, the equipment
        // would choose.
        PlayerEquipment().EquipItem(spear, &PlayerEquipment().EquipSlots[3]);
        std::vector<OwnedItem> helmets;
        for (const int level : {3, 7, 5})
            helmets.push_back(Give("Coconut Helmet", level));
        // Starts with the weakest helmet, level 3, so that Equip Best has a reason to change it
        // for the one of level 7.
        PlayerEquipment().EquipItem(helmets[0]);
        PlayerEquipment().SaveEquippedItems();

        Open(player);
        player.Advance(0.5);
        // The mask is read while the screen is open, so that its return at the end proves
        // something.
        EXPECT_NE(Camera::Main()->CullingMask, LayerMask::All()) << "the world is not drawn behind the screen";
        // A lone weapon moves from the left claw to the right, and leaves the left one empty.
        player.Tap("Inventory/Equip Best");
        EXPECT_EQ(PlayerEquipment().GetRightClawEquippedItemRuntimeData(), spear);
        EXPECT_TRUE(player.Sees("Inventory/Right Claw/Card"));
        EXPECT_FALSE(player.Sees("Inventory/Left Claw/Card"));

        // Merging the worn helmet, now the level-7 one, raises health at once.
        const OwnedItem worn = PlayerEquipment().EquipSlots[1].EquippedItemRuntimeData;
        // The armour slot is slot 1, and helmets[1] is the one of level 7.
        ASSERT_EQ(worn, helmets[1]);
        const auto health = [] { return StatsManager::Instance->GetStatValue(StatsType::HEALTH); };
        const float before = health();
        player.Tap("Inventory/Merge");
        for (const OwnedItem& helmet : helmets)
            player.Tap(fmt::format("Item {}", helmet->m_Id));
        player.Tap("Inventory/Confirm");
        player.Advance(3);
        player.Tap("Merge Result/Done");
        // The same item object carries the new rarity, so merging changes the worn piece in place
        // and leaves it on.
        ASSERT_EQ(worn->m_Rarity, Rarity::Uncommon);
        EXPECT_TRUE(worn->Equipped);
        // The level does not rise above 7, so the gain comes from the rarity, and nothing has to
        // be put on again for it to count.
        EXPECT_GT(health(), before);

        // Hidden by anything but its close button, the screen still gives the world back.
        PlayerInventoryUI::Instance()->PlayHide();
        player.Advance(1);
        EXPECT_EQ(Camera::Main()->CullingMask, LayerMask::All());
    });
}

// Runs the game twice on the same save: the first run picks up an item from the ground, the second
// looks at what was kept.
TEST_F(InventoryScreen, AFirstFindFliesIntoTheBagAndIsStillOwnedAfterARestart)
{
    Start([](Player& player) {
        const Ref<ItemData> boots = Assets::Load<ItemData>("Kelp Boots");
        // Close enough to the crab that no walking is needed; the item is dropped from this point
        // onto the same point.
        const Vec3 at = player.Position() + Vec3(0, 0, 1.5f);
        const Ref<BaseCollectible> pickup =
            InventoryItemCollectibleData::Of(boots, Rarity::Common, 1)->GetCollectible();
        pickup->SetValue(1, {});
        pickup->Drop(at, at);
        // The item belongs to the player as soon as it is picked up. The picture of it flying to
        // the bag comes after, which is why the screenshot is taken later.
        ASSERT_TRUE(player.StepUntil([&] { return ItemInventory::Instance->HasItem(boots); }, 10));
        player.Advance(0.6);
        player.Screenshot("first_find_flight");
        // The last id handed out is saved as well, so that a restart does not give the same id to
        // another item.
        EXPECT_EQ(SaveSystem::GetString("ItemInventory_idGeneratorStartValue"), "1");
        EXPECT_TRUE(ItemInventory::Instance->m_AvailableItems.front()->IsNew);
        player.Advance(3);
    });
    Start([](Player&) {
        ASSERT_EQ(ItemInventory::Instance->m_AvailableItems.size(), 1u);
        const OwnedItem boots = ItemInventory::Instance->m_AvailableItems.front();
        EXPECT_EQ(boots->ItemDataReference->Name(), "Kelp Boots");
        // New in the first run and not in the second, although nothing in this test clears the
        // flag.
        EXPECT_FALSE(boots->IsNew);
    });
}

TEST_F(InventoryScreen, AOnePriceTierShowsOneLineAndARefundBeyondTheTiersIsPaidWhole)
{
    Seed("Experience_save_data", "200");
    Start([](Player& player) {
        // The tiers are written into the content at run time, with a single currency and three
        // easily told prices. Both files must be added before the item is loaded.
        Content::AddFile("test/Meat Tiers.yaml", R"(asset: ItemUpgradeTierConfig
m_BaseUpgradeTiers:
  m_Currencies: [Meat Currency]
  m_Upgrades:
    - {m_Value: 5, m_Prices: [{Currency: Meat Currency, Price: 10}]}
    - {m_Value: 7, m_Prices: [{Currency: Meat Currency, Price: 20}]}
    - {m_Value: 9, m_Prices: [{Currency: Meat Currency, Price: 30}]}
)");
        // Takes everything from the ordinary helmet and replaces the price tiers alone.
        Content::AddFile("test/Shell Helmet.yaml",
                         "asset: ItemData\nextends: Coconut Helmet\nm_UpgradeTierConfig: test/Meat Tiers\n");
        const Ref<ItemData> shell = Assets::Load<ItemData>("test/Shell Helmet");
        ItemInventory::Instance->AddItem(shell, 1, Rarity::Common);
        const OwnedItem helmet = ItemInventory::Instance->m_AvailableItems.back();
        Open(player);
        player.Tap(fmt::format("Inventory/Item {}", helmet->m_Id));
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Item Info/First Price"));
        // The tiers know one currency, so the line for a second price must be hidden rather than
        // left empty or stale.
        EXPECT_FALSE(player.Sees("Item Info/Second Price"));
        player.Tap("Item Info/Close");
        player.Advance(0.5);

        // Saved beyond its three tiers: the prices of tiers 1 and 2 come back.
        helmet->SetLevel(6);
        const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        // Setting the level cost nothing, so this is the sum before any refund.
        const int64_t before = meat->CurrencyInAccount();
        player.Tap(fmt::format("Inventory/Item {}", helmet->m_Id));
        player.Tap("Item Info/Dismantle");
        player.Advance(0.5);
        player.Tap("Dismantle Screen/Confirm");
        player.Advance(2);
        player.Tap("Collect");
        player.Advance(3);
        // The tiers count from 0, and the first, with its 10, belongs to level 1, which nobody
        // pays for. The levels above the third have no price and add nothing, so 20 + 30 = 50
        // comes back instead of a failure.
        EXPECT_EQ(meat->CurrencyInAccount(), before + 20 + 30);
        EXPECT_EQ(helmet->Level(), 1);
    });
}

TEST_F(InventoryScreen, TheRingSlotOpensAndSparklesOnTheLevelUpThatReachesIt)
{
    Seed("Experience_save_data", "235");
    Start([](Player& player) {
        Open(player);
        EXPECT_TRUE(player.Sees("Inventory/Ring/Padlock"));
        // The level is shown on the slot for as long as it is locked.
        EXPECT_EQ(player.Reads("Inventory/Ring/Unlock Level"), "Level 5");
        const auto sparkles = SceneObject::Find("Slots/Ring/Sparkles")->GetComponent<ParticleSystem>();
        EXPECT_FALSE(sparkles->IsPlaying());

        // 235 and 10 make 245 points, enough for level 5. The start is chosen just below the step,
        // so that a small gain crosses it.
        CurrencyManager::Instance->XpCurrency->AddToAccount(10);
        player.Step(3);
        // Slot 2 is the ring's. It is the equipment that is asked here; the padlock below shows
        // that the screen followed.
        EXPECT_TRUE(PlayerEquipment().IsSlotUnlocked(2));
        EXPECT_FALSE(player.Sees("Inventory/Ring/Padlock"));
        // The sparkles belong to the moment of opening, so they have to be off before the level-up
        // and running right after it.
        EXPECT_TRUE(sparkles->IsPlaying());
        player.Advance(0.3);
        player.Screenshot("ring_slot_opens");
    });
}

TEST_F(InventoryScreen, AClawSlotSpringsOpenOnceFollowsItsKeyAndEndsWhereItBegan)
{
    Start([](Player& player) {
        Open(player);
        const Ref<SceneObject> claw = SceneObject::Find("Slots/Right Claw");
        const Ref<InventorySlotUnlocker> unlocker = claw->GetComponent<InventorySlotUnlocker>();
        const Ref<SaveSystemBoolKey> key = Assets::Load<SaveSystemBoolKey>("RightClawSlotUnlocked");
        ASSERT_FALSE(PlayerEquipment().IsSlotUnlocked(0));
        EXPECT_TRUE(player.Sees("Inventory/Right Claw/Padlock"));
        // Counts how often the key is written. The slot's opening and the key's change set each
        // other off, and a loop between them would show as a second write.
        int writes = 0;
        key->OnValueChanged.Subscribe(claw, [&writes] { ++writes; });

        // Taken before the animation, because the shake moves the slot itself and has to bring it
        // back.
        const Vec3 rest = claw->GetTransform()->LocalPosition();
        unlocker->UnlockSlot();
        // Long enough to be in the middle of the shake and too short for it to have ended.
        player.Advance(0.45);
        EXPECT_NE(claw->GetTransform()->LocalPosition(), rest) << "it shakes";
        player.Advance(0.2);
        player.Screenshot("claw_unlock");
        player.Advance(1.3);
        // An exact comparison: a shake that ended a little off would push the slot further with
        // each opening.
        EXPECT_EQ(claw->GetTransform()->LocalPosition(), rest);
        EXPECT_TRUE(PlayerEquipment().IsSlotUnlocked(0));
        EXPECT_TRUE(key->GetValue());
        EXPECT_EQ(writes, 1);
        EXPECT_FALSE(player.Sees("Inventory/Right Claw/Padlock"));
        // An open claw takes its taps without saying it is locked.
        EXPECT_TRUE(claw->GetComponent<ToasterButton>()->IsActive);

        // Switched off, it stops following the key; switched on, it reads the slot again.
        unlocker->SetEnabled(false);
        // The slot is locked while the unlocker is off, so the padlock still hidden below is out
        // of date on purpose.
        PlayerEquipment().SetUnlockState(0, false);
        EXPECT_FALSE(player.Sees("Inventory/Right Claw/Padlock"));
        // Switching it on must read the current state, since the change was missed.
        unlocker->SetEnabled(true);
        EXPECT_TRUE(player.Sees("Inventory/Right Claw/Padlock"));
        EXPECT_FALSE(claw->GetComponent<ToasterButton>()->IsActive);
    });
}

// Interrupts the change of a weapon between taking the old one off and putting the new one on, and
// checks that the equipment, the screen's mode and the save all agree on the half-done result.
TEST_F(InventoryScreen, AChooserCutShortLeavesTheClawEmptyAndTheNewWeaponInTheBag)
{
    Seed("SSK_RightClawSlotUnlocked", "1");
    Seed("SSK_LeftClawSlotUnlocked", "1");
    Seed("SSK_LeftClawCollected", "1");
    Start([](Player& player) {
        const OwnedItem right = Give("Anchor Hammer"), left = Give("Urchin Spear"), spare = Give("Swordfish Blade");
        // Both claws are filled with named slots, so the third weapon cannot be put on without
        // asking.
        PlayerEquipment().EquipItem(right, &PlayerEquipment().EquipSlots[0]);
        PlayerEquipment().EquipItem(left, &PlayerEquipment().EquipSlots[3]);
        Open(player);
        // Asked for a weapon already worn, it only redraws that weapon.
        const Ref<WeaponSelectionPanel> chooser = PlayerInventoryUI::Instance()->m_WeaponSelectionPanel;
        chooser->Init(right);
        // The mode is a static flag shared by all who ask for it, so it must not be left on by a
        // call that had nothing to choose.
        EXPECT_FALSE(WeaponSelectionPanel::IsSelectionMode);
        EXPECT_FALSE(player.Sees("Inventory/Chooser"));

        player.Tap(fmt::format("Inventory/Item {}", spare->m_Id));
        player.Tap("Item Info/Equip");
        player.Advance(0.5);
        EXPECT_TRUE(WeaponSelectionPanel::IsSelectionMode);
        player.Tap("Inventory/Left Claw");
        // A tenth of a second falls inside the change: the old weapon is off by then and the new
        // one has not landed.
        player.Advance(0.1);
        chooser->SetEnabled(false);
        player.Advance(0.5);
        // Switched off, the panel has to end the selection itself, or the screen would stay in
        // that mode with no panel to leave it by.
        EXPECT_FALSE(WeaponSelectionPanel::IsSelectionMode);
        EXPECT_FALSE(left->Equipped);
        EXPECT_FALSE(spare->Equipped);
        EXPECT_EQ(PlayerEquipment().GetLeftClawEquippedItemRuntimeData(), nullptr);
        EXPECT_EQ(PlayerEquipment().GetRightClawEquippedItemRuntimeData(), right);
        const std::string saved = SaveSystem::GetString("ItemInventory_equippedItems");
        // The id is searched with its quotes, as the keys are written, so that id 2 is not found
        // inside 12 or among the values.
        for (const OwnedItem& item : {left, spare})
            EXPECT_EQ(saved.find(fmt::format("\"{}\"", item->m_Id)), std::string::npos) << saved;
    });
}

// Follows the panel through what it can refuse: an upgrade too dear, one beyond the top level, and
// gear whose slot is closed. The texts are compared through the localization, so the wording can
// change.
TEST_F(InventoryScreen, TheInfoPanelRefusesAnUpgradeItCannotPayAndSaysWhenItIsMaxed)
{
    Seed("Experience_save_data", "200");
    Start([](Player& player) {
        const OwnedItem helmet = Give("Coconut Helmet");
        const auto price = [] { return SceneObject::Find("Prices/First Price")->GetComponent<Text>()->GetText(); };
        // How many labels show the text; a toast adds one.
        const auto shown = [](std::string_view key) {
            const std::string text = Localization::Get(key);
            // Counts labels that are switched on, because an old toast may still exist while
            // hidden.
            return std::ranges::count_if(FindComponents<Text>(), [&](const Ref<Text>& label) {
                return label->IsActiveAndEnabled() && label->GetText() == text;
            });
        };
        Open(player);
        player.Tap(fmt::format("Inventory/Item {}", helmet->m_Id));
        player.Advance(0.5);
        EXPECT_NE(price().find("<color=red>"), std::string::npos) << price();
        EXPECT_TRUE(player.Sees("Item Info/Dismantle"));
        EXPECT_FALSE(player.CanTap("Item Info/Dismantle")) << "nothing to take back at level 1";
        // The button takes the tap although the price cannot be paid, so the refusal comes from
        // the panel, which leaves the level alone and says why.
        player.Tap("Item Info/Upgrade");
        player.Advance(0.1);
        EXPECT_EQ(helmet->Level(), 1);
        EXPECT_EQ(shown("inventory/info/short"), 1);

        CurrencyManager::Instance->MeatCurrency->AddToAccount(1'000'000);
        CurrencyManager::Instance->ScrollShieldCurrency->AddToAccount(500);
        // The panel is closed and opened again so that it shows the price against the new funds.
        player.Tap("Item Info/Close");
        player.Advance(0.5);
        player.Tap(fmt::format("Inventory/Item {}", helmet->m_Id));
        player.Advance(0.5);
        EXPECT_NE(price().find("<color=white>"), std::string::npos) << price();
        // The card swells and holds while the shines run, then all is back where it was.
        const Ref<Transform> panel = ItemInfoPanel::Instance->GetTransform();
        const Ref<Transform> card = panel->FindDescendant("Card");
        const Ref<RectTransform> shine = RectOf(panel->FindDescendant("Shine Right"));
        // The shine's place is read before it runs, as it has to return there for the next
        // upgrade.
        const Vec2 rest = shine->AnchoredPosition();
        player.Tap("Item Info/Upgrade Max");
        player.Advance(0.4);
        EXPECT_NEAR(card->LocalScale().x, 1.1f, 0.01f);
        EXPECT_TRUE(shine->GetSceneObject()->IsActiveSelf());
        EXPECT_NE(shine->AnchoredPosition(), rest);
        player.Advance(0.6);
        EXPECT_NEAR(card->LocalScale().x, 1, 0.01f);
        EXPECT_FALSE(shine->GetSceneObject()->IsActiveSelf());
        // Compared exactly, so that repeated upgrades cannot make the shine wander.
        EXPECT_EQ(shine->AnchoredPosition(), rest);
        EXPECT_EQ(price(), Localization::Get("inventory/info/maxed"));
        EXPECT_FALSE(player.Sees("Item Info/Second Price"));
        // The price line already shows this text, so the toast is told by one more label and not
        // by the text being there at all.
        const auto before = shown("inventory/info/maxed");
        player.Tap("Item Info/Upgrade");
        player.Advance(0.1);
        EXPECT_EQ(shown("inventory/info/maxed"), before + 1);

        // Boots before their slot opens: the grey Equip says when it will.
        const OwnedItem boots = Give("Kelp Boots");
        player.Tap("Item Info/Close");
        player.Advance(0.5);
        player.Tap(fmt::format("Inventory/Item {}", boots->m_Id));
        player.Advance(0.5);
        player.Tap("Item Info/Equip");
        player.Advance(0.1);
        EXPECT_FALSE(boots->Equipped);
        const std::string when = LocalizationManager::Instance->CommonFields.UnlockAtLevel.Get(7);
        // Gives the label that shows the text just now, or an empty reference once it is gone. It
        // searches anew each time, so the loop below ends with the notice.
        const auto notice = [&]() -> Ref<Text> {
            for (const Ref<Text>& label : FindComponents<Text>())
                if (label->IsActiveAndEnabled() && label->GetText() == when)
                    return label;
            return {};
        };
        ASSERT_TRUE(notice()) << when;
        // For all its life the notice floats clear of the price it would otherwise hide.
        for (double age = 0.1; notice() && age < 1.4; age += 0.2) {
            // This rectangle hides the counting function of the same name, and the loop's price
            // hides the function that reads the price. Neither function can be called inside the
            // loop.
            const Rect shown = RectOf(notice()->GetTransform())->ScreenRect();
            for (const char* price : {"First Price", "Second Price"})
                EXPECT_FALSE(shown.Overlaps(RectOf(panel->FindDescendant(price))->ScreenRect()))
                    << price << " at " << age;
            // Samples fall at ages 0.1, 0.3 and so on up to 1.3 s, since a notice that rises could
            // cross a price partway.
            player.Advance(0.2);
        }
    });
}

TEST_F(InventoryScreen, MergingBothClawsKeepsTheFirstPickedInItsClawAndEmptiesTheOther)
{
    Seed("SSK_RightClawSlotUnlocked", "1");
    Seed("SSK_LeftClawSlotUnlocked", "1");
    Seed("SSK_LeftClawCollected", "1");
    Seed("InventoryItemMergeTutorialKey", "1");
    Start([](Player& player) {
        // The spare is made first and has the lowest level, so neither age nor level could make it
        // the survivor by chance.
        const OwnedItem spare = Give("Urchin Spear", 2), right = Give("Urchin Spear", 6),
                        left = Give("Urchin Spear", 4);
        PlayerEquipment().EquipItem(right, &PlayerEquipment().EquipSlots[0]);
        PlayerEquipment().EquipItem(left, &PlayerEquipment().EquipSlots[3]);
        PlayerEquipment().SaveEquippedItems();
        Open(player);
        player.Tap("Inventory/Merge");
        // The spare is picked first but is not worn. Of the two in the claws the right one is
        // picked before the left, and it is the one that stays.
        for (const OwnedItem& item : {spare, right, left})
            player.Tap(fmt::format("Item {}", item->m_Id));
        player.Tap("Inventory/Confirm");

        // A second show in the middle of the first starts from where the sources were designed.
        player.Advance(0.7);
        const Ref<Transform> panel = MergedItemUI::Instance->GetTransform();
        const Ref<RectTransform> first = RectOf(panel->FindDescendant("First"));
        // Makes sure that the first show has moved the source, otherwise its return to the start
        // below would prove nothing.
        ASSERT_GT(glm::distance(first->AnchoredPosition(), Vec2(0, 320)), 1);
        // Calls the display alone, with the merge already done; it shows the sources again and
        // merges nothing a second time.
        MergedItemUI::Instance->Show(std::make_shared<ItemRewardData>(right->ItemDataReference, 6, Rarity::Uncommon),
                                     {spare, right, left}, {Rarity::Common, Rarity::Common, Rarity::Common});
        // Read without a step in between, so the place has to be reset by Show itself and not by
        // the animation's first frame.
        EXPECT_EQ(first->AnchoredPosition(), Vec2(0, 320));
        EXPECT_FALSE(player.Sees("Merge Result/Card"));
        EXPECT_FALSE(player.Sees("Merge Result/Done"));
        player.Advance(3);
        EXPECT_TRUE(player.Sees("Merge Result/Card"));
        player.Tap("Merge Result/Done");

        // Compares handles, so the survivor is the very item that was in the right claw and not a
        // new one like it.
        ASSERT_EQ(ItemInventory::Instance->m_AvailableItems, std::vector<OwnedItem>{right});
        EXPECT_EQ(right->m_Rarity, Rarity::Uncommon);
        EXPECT_EQ(right->Level(), 6);
        EXPECT_EQ(PlayerEquipment().GetRightClawEquippedItemRuntimeData(), right);
        EXPECT_EQ(PlayerEquipment().GetLeftClawEquippedItemRuntimeData(), nullptr);
        // Now the crab in the level is asked, since a change made on the screen has to reach it
        // too.
        const Ref<WeaponLoadout> claws = LevelController::Instance->PlayerEntity->GetComponent<WeaponLoadout>();
        EXPECT_EQ(claws->RightClawWeapon()->ItemRuntimeData, right);
        // An empty claw still has a weapon object of its own; what marks it as bare is that no
        // item stands behind it.
        EXPECT_EQ(claws->LeftClawWeapon()->ItemRuntimeData, nullptr) << "the left claw is bare again";
        EXPECT_FALSE(player.Sees("Inventory/Left Claw/Card"));
    });
}

} // namespace

} // namespace Pelanor
