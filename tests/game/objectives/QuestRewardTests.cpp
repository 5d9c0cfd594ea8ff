/*
 * Plays Shelly's and Coral's side quests through the game's own controls, from walking up to a
 * giver to taking the reward. A test seeds save values, then calls Start, whose lambda drives the
 * player; a second Start goes on from the same save plus whatever was seeded in between. Visit
 * handles a giver and its popup, Settle clears what follows an acceptance, and hunting makes the
 * progress. Seeds must precede the Start that reads them, and Shelly's and Coral's quests can be
 * accepted only once their conditions are met.
 */
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/experience/XpPanelUI.h"
#include "game/world/cargo/CargoStorage.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;
using Status = BaseSideQuest::Status;

namespace {

class QuestRewards : public GameTest {
protected:
    // Looks the giver up by scene name on every call and dereferences the result unchecked, so the
    // scene must be loaded and the named object must carry a SideQuestGiver.
    static Ref<BaseSideQuest> QuestOf(std::string_view giver)
    {
        return SceneObject::Find(giver)->GetComponent<SideQuestGiver>()->SideQuest();
    }

    /// Walks up to the giver and taps its button, then the popup's.
    static void Visit(Player& player, const std::string& giver, std::string_view button)
    {
        Opening::Settle(player);
        const Vec3 at = SceneObject::Find(giver)->GetTransform()->Position();
        // The stop seven units off makes the next teleport a real arrival, even if the player
        // already stood beside the giver, as when coming back to hand a quest in.
        Teleport(player, at + Vec3{0, 0, 7});
        Teleport(player, at + Vec3{-1.3f, 0, -0.5f});
        player.Advance(1.5);
        Opening::Settle(player);
        player.Screenshot("visit " + giver);
        player.Tap(giver + "/Interaction/Button");
        // A failed ASSERT returns from this helper only, which is also why it must return void.
        // The calling test carries on, so callers check the quest's status themselves.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap(button); }, 3)) << button;
        player.Tap(button);
    }

    /// Takes what is offered, and lets the camera come back from a newly found target.
    static void Settle(Player& player)
    {
        // No banner within the limit is not a failure: the tap is skipped and only the general
        // settling is done.
        if (player.StepUntil([&] { return player.CanTap("Target Detected/Continue"); }, 3))
            player.Tap("Target Detected/Continue");
        Opening::Settle(player);
    }

    static bool IsHandOn(std::string_view name)
    {
        const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
        return WorldUITutorialHandler::Instance->IsVisible() && target &&
               target->Path().find(name) != std::string::npos;
    }
};

} // namespace

TEST_F(QuestRewards, ShellysPearlsComeFromTheHermitsAndHerRingOpensTheInventoryLesson)
{
    // 200 experience gives at least level 4, as the last test here asserts, so the unfinished
    // quest of Waddles is all that holds Shelly back.
    Seed("Experience_save_data", "200");
    Seed("ZodeClawQuestIntrodion", "1");
    for (const char* stat : {"PlayerHealth", "PlayerDamage", "PlayerCargo"})
        Seed(stat, "12");
    Start([&](Player& player) {
        // Waddles's quest comes first.
        EXPECT_EQ(QuestOf("Shelly")->CurrentStatus(), Status::Deactivated);
        // Uses the same spot beside the giver as Visit, but not Visit itself, which would fail
        // because there is no quest to accept yet.
        Teleport(player, SceneObject::Find("Shelly")->GetTransform()->Position() + Vec3{-1.3f, 0, -0.5f});
        player.Advance(3);
        EXPECT_EQ(player.Reads("Shelly/Speech/Label"),
                  "Finish \"Noisy Neighbours\" first: the penguin across the path needs your help.");
        // The name can be read from the quest only while the game runs, so it is stored here and
        // recalled between the two runs to build a save key.
        Remember("frogs", QuestOf("Waddles")->Name());
        player.Quit();
    });
    // Marks Waddles's quest as done in the save without playing it. The key is the quest's name
    // between "SQ_" and "_", and it has to be written before the next Start.
    Seed("SQ_" + Recall("frogs") + "_", "4");
    Start([](Player& player) {
        // Waddles, his quest done, says his line to passers-by and offers nothing more.
        Opening::Settle(player);
        Teleport(player, SceneObject::Find("Waddles")->GetTransform()->Position() + Vec3{-1.3f, 0, -0.5f});
        player.Advance(2);
        EXPECT_EQ(player.Reads("Waddles/Speech/Label"), "Listen. Nothing. Lovely.");
        EXPECT_FALSE(player.CanTap("Waddles/Interaction/Button"));
        player.Screenshot("idle_line");

        const Ref<BaseSideQuest> pearls = QuestOf("Shelly");
        Visit(player, "Shelly", "Quest Popup/Accept");
        Settle(player);
        ASSERT_EQ(pearls->CurrentStatus(), Status::InProgress);
        // The pearls are a currency belonging to this quest, and there may be none, hence the
        // check before the balance is read.
        const Ref<QuestCurrency> currency = pearls->GetQuestCurrencyIfAvailable();
        ASSERT_TRUE(currency);
        EXPECT_EQ(currency->CurrencyInAccount(), 0);

        // The hermits drop the pearls, which do not fill the hold.
        for (int trip = 0; trip < 4 && !pearls->IsReadyToCollect(); ++trip) {
            (void)player.HuntUntil("Hermit Zone", [&] { return pearls->IsReadyToCollect(); }, 60);
            // Clears whatever came up during the hunt, so that the next trip starts with the
            // player in control.
            Opening::Settle(player);
        }
        // The result of each hunt is dropped in the loop, so this is where four trips without
        // enough pearls fail the test.
        ASSERT_TRUE(pearls->IsReadyToCollect());
        EXPECT_EQ(currency->CurrencyInAccount(), 3);
        player.Screenshot("pearls_ready");

        Visit(player, "Shelly", "Quest Popup/Complete");
        // The tap on Complete need not finish the quest at once. Twenty rounds of 0.5 allow 10 in
        // all, and each round takes a reward if one is waiting.
        for (int i = 0; i < 20 && !pearls->IsCompleted(); ++i) {
            player.Advance(0.5);
            Opening::TakeReward(player);
        }
        ASSERT_TRUE(pearls->IsCompleted());
        // Handing the quest in must also remove its pearls from storage.
        EXPECT_FALSE(CargoStorage::Instance->HasQuestItem(currency));
        // The gear button is unlocked first, with its animation.
        const bool unlocked = player.StepUntil([] { return SaveSystem::GetBool("InventoryUnlockTutorialShown"); }, 15);
        // The result of the wait is kept in a variable and checked afterwards, so the picture is
        // taken whether or not the unlock came.
        player.Screenshot("inventory_unlocked");
        EXPECT_TRUE(unlocked);

        // The lesson leads to the gear button, the ring's card and its equip button.
        for (const char* step : {"Gear", "Helmet", "Equip"}) {
            // The step names only label failures and screenshots. What gets tapped is whatever the
            // tutorial hand points at, so the order comes from the lesson itself.
            ASSERT_TRUE(player.StepUntil([] { return WorldUITutorialHandler::Instance->IsVisible(); }, 6)) << step;
            player.Advance(0.5);
            player.Screenshot(fmt::format("inventory_lesson_{}", step));
            player.TapAt(RectOf(WorldUITutorialHandler::Instance->Target())->ScreenCenter());
            // Gives the lesson time to move on. Without it the next round could find the hand
            // still visible on the button just tapped.
            player.Advance(0.8);
        }
        bool worn = false;
        // An empty slot has no runtime data, so both links are checked before the name is read.
        // Matching the end of the name allows for a prefix.
        for (const EquipSlotConfig& slot : PlayerEquipment().EquipSlots)
            worn = worn || (slot.EquippedItemRuntimeData && slot.EquippedItemRuntimeData->ItemDataReference &&
                            slot.EquippedItemRuntimeData->ItemDataReference->Name().ends_with("Coconut Helmet"));
        EXPECT_TRUE(worn);
    });
}

TEST_F(QuestRewards, CoralWaitsForExperienceAndHerSpringHealsOnceTheSmallCrabsAreGone)
{
    // 30 experience is too little for Coral. The 20 added later bring it to 50, which is enough
    // for her to offer the quest.
    Seed("Experience_save_data", "30");
    Seed("ZodeClawQuestIntrodion", "1");
    // A roomy hold, since a full one stops the crab from fighting.
    for (const char* stat : {"PlayerHealth", "PlayerDamage", "PlayerCargo"})
        Seed(stat, "8");
    Start([](Player& player) {
        const Ref<BaseSideQuest> spring = QuestOf("Coral");
        // The pool must be absent before the quest, or finding it at the end would prove nothing.
        EXPECT_FALSE(SceneObject::Find("Healing Pool 1"));
        Opening::Settle(player);
        Teleport(player, SceneObject::Find("Coral")->GetTransform()->Position() + Vec3{-1.3f, 0, -0.5f});
        player.Advance(1);
        EXPECT_EQ(player.Reads("Coral/Speech/Label"), "You look a little green, dear. Hunt a while first!");
        player.Screenshot("coral_too_small");
        EXPECT_FALSE(player.CanTap("Coral/Interaction/Button"));

        // Added in the running game rather than seeded, so Coral has to notice the change without
        // a restart.
        CurrencyManager::Instance->XpCurrency->AddToAccount(20);
        Opening::Settle(player);
        Visit(player, "Coral", "Quest Popup/Accept");
        Settle(player);
        // A level gained on the way is taken between hunts.
        for (int trip = 0; trip < 4 && !spring->IsReadyToCollect(); ++trip) {
            (void)player.HuntUntil("Small Crab Zone", [&] { return spring->IsReadyToCollect(); }, 60);
            Opening::Settle(player);
        }
        ASSERT_TRUE(spring->IsReadyToCollect());
        Visit(player, "Coral", "Quest Popup/Complete");
        for (int i = 0; i < 20 && !spring->IsCompleted(); ++i) {
            player.Advance(0.5);
            Opening::TakeReward(player);
        }
        ASSERT_TRUE(spring->IsCompleted());
        // The reward is checked twice: as a flag in the save here, and as an object in the scene
        // below.
        EXPECT_TRUE(SaveSystem::GetBool("SSK_HealingPadCollected"));
        // The pool may appear a little after completion, so it is polled for. The cast makes the
        // lambda return a plain bool instead of a reference to the object.
        ASSERT_TRUE(player.StepUntil([] { return static_cast<bool>(SceneObject::Find("Healing Pool 1")); }, 3));
        Opening::Settle(player);
        Teleport(player, SceneObject::Find("Healing Pool 1")->GetTransform()->Position() + Vec3{0, 0, -3});
        player.Advance(1);
        player.Screenshot("warm_spring");
    });
}

TEST_F(QuestRewards, AGiverNamesTheFirstThingMissingAndItsBubblePointsTheWay)
{
    // Walks up to Shelly, who wants level 4 and Waddles's quest done, and taps her bubble.
    const auto visitShelly = [](Player& player) {
        Opening::Settle(player);
        const Vec3 shelly = SceneObject::Find("Shelly")->GetTransform()->Position();
        Teleport(player, shelly + Vec3{0, 0, 7});
        player.Advance(0.5);
        Teleport(player, shelly + Vec3{-1.3f, 0, -0.5f});
        player.Advance(2);
        // Read before the bubble is tapped, so the returned text is the line that the tap responds
        // to. This lambda returns a string, so it can use EXPECT but not ASSERT.
        const std::string said = player.Reads("Shelly/Speech/Label");
        EXPECT_FALSE(player.CanTap("Shelly/Interaction/Button"));
        player.Tap("Shelly/Speech/Bubble");
        // Kept very short so that the caller still catches the panel's pulse or the camera's move
        // while it is under way.
        player.Advance(0.08);
        return said;
    };
    // Samples the panel's scale at one instant: anything more than 2 percent above normal size
    // counts as a pulse.
    const auto pulses = [] { return XpPanelUI::Instance->GetTransform()->LocalScale().x > 1.02f; };
    Seed("ZodeClawQuestIntrodion", "1");
    Seed("Experience_save_data", "30");
    Start([&](Player& player) {
        // Checks the starting point, so that a change to the level thresholds fails here and not
        // as a puzzling wrong line of speech.
        ASSERT_LT(PlayerLevelManager::Instance->CurrentPlayerXPLevel(), 4);
        ASSERT_FALSE(QuestOf("Waddles")->IsCompleted());
        // The level is named before the other quest, and the bubble points at the level panel.
        EXPECT_EQ(visitShelly(player), "Come back when you have grown a bit!");
        EXPECT_TRUE(pulses());
        EXPECT_FALSE(FocusObjectController::Instance->IsFocusing());
    });
    // Replaces the experience kept from the first run. Waddles's quest is still open, so only the
    // level condition changes between the two runs.
    Seed("Experience_save_data", "200");
    Start([&](Player& player) {
        ASSERT_GE(PlayerLevelManager::Instance->CurrentPlayerXPLevel(), 4);
        // Grown enough: the bubble names the other quest and sends the camera to its giver.
        EXPECT_EQ(visitShelly(player),
                  "Finish \"Noisy Neighbours\" first: the penguin across the path needs your help.");
        EXPECT_FALSE(pulses());
        EXPECT_TRUE(FocusObjectController::Instance->IsFocusing());
        player.Screenshot("prerequisite_giver");
    });
}
