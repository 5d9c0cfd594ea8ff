#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/dialogue/GameDialogueActor.h"
#include "game/objectives/dialogue/ZodeClawQuestIntroduction.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/tutorials/NPCSpawnedFocusTutorial.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;

namespace {

class GiverIntroduction : public GameTest {
protected:
    static Ref<Transform> Find(std::string_view name) { return SceneObject::Find(name)->GetTransform(); }

    static void EnterNest(Player& player, std::string_view nest = "Nest")
    {
        const Vec3 at = Find(nest)->Position();
        Teleport(player, at + Vec3{0, 0, 6});
        Teleport(player, at);
    }

    static Ref<NPCSpawnedFocusTutorial> WaddlesHints()
    {
        return SceneObject::Find("Waddles")->GetComponent<NPCSpawnedFocusTutorial>();
    }

    /// How far the lid's free edge has risen: 0 when shut, about 0.87 when open.
    static float LidRise() { return (Find("Pinch/Claw Chest/Lid")->LocalRotation() * Vec3{0, 0, 1}).y; }
};

} // namespace

TEST_F(GiverIntroduction, AfterTheFirstUpgradeTheNestShowsPinchWhoseChestHoldsTheClaw)
{
    Seed("SHOWED_STAT_TUTORIAL", "1");
    Seed("UpgradedPlayerStatForFirstTime", "1");
    // The chain stands at the small crabs, which come after the first upgrade.
    Seed("CurrentObjectiveIndex", "4");
    Start([](Player& player) {
        EXPECT_NEAR(LidRise(), 0, 0.01f);
        EXPECT_FALSE(player.Sees("Pinch/Claw Chest/Glow"));
        EnterNest(player);
        player.Advance(2);
        EXPECT_TRUE(FocusObjectController::Instance->IsFocusing());
        player.Screenshot("claw_giver_focus");
        player.Advance(2);
        EXPECT_FALSE(FocusObjectController::Instance->IsFocusing());

        Teleport(player, Find("Pinch")->Position() + Vec3{-1.5f, 0, -1.5f});
        player.Advance(0.6);
        EXPECT_GT(LidRise(), 0.5f);
        // The chest opens once a scene: the marker in Pinch's line must not shut it to play the opening again.
        float lowest = LidRise();
        const auto watch = [&](double seconds) {
            for (int frame = 0; frame < seconds * 60; ++frame) {
                player.Step();
                lowest = std::min(lowest, LidRise());
            }
        };
        watch(1.2);
        player.Screenshot("claw_chest");
        for (int taps = 0; taps < 40 && DialogueSystemUI::Instance->IsSpeaking(); ++taps) {
            player.Tap("Dialogue/Tap Area");
            watch(0.3);
        }
        EXPECT_FALSE(DialogueSystemUI::Instance->IsSpeaking());
        EXPECT_GT(lowest, 0.5f);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Quest Popup/Accept"); }, 3));
        player.Tap("Quest Popup/Accept");
        ASSERT_TRUE(player.StepUntil([] { return SaveSystem::GetBool("ZodeClawQuestIntrodion"); }, 3));
        player.Kill();
    });
    Start([](Player& player) {
        // Taken: the chest stays open, and no one is shown again.
        EXPECT_NEAR(LidRise(), 0.87f, 0.02f);
        EnterNest(player);
        player.Advance(1);
        EXPECT_FALSE(FocusObjectController::Instance->IsFocusing());

        // The hunt done, Pinch pays with the steel claw.
        const Ref<BaseSideQuest> quest = SceneObject::Find("Pinch")->GetComponent<SideQuestGiver>()->SideQuest();
        EXPECT_EQ(quest->CurrentStatus(), BaseSideQuest::Status::InProgress);
        quest->GetSubObjectiveAtIndex(0)->SetAsReadyToCollect();
        ASSERT_TRUE(quest->IsReadyToCollect());
        Teleport(player, Find("Pinch")->Position() + Vec3{-5, 0, 0});
        Teleport(player, Find("Pinch")->Position() + Vec3{-1.3f, 0, -0.5f});
        player.Advance(1);
        player.Tap("Pinch/Interaction/Button");
        player.Tap("Quest Popup/Complete");
        for (int i = 0; i < 20 && !quest->IsCompleted(); ++i) {
            player.Advance(0.5);
            Opening::TakeReward(player);
        }
        EXPECT_TRUE(quest->IsCompleted());
        EXPECT_TRUE(LevelController::Instance->PlayerEntity->HasSecondClaw());
    });
}

// The first upgrade often comes while the crab still picks up meat for the chain: the camera then shows Pinch at the
// next nest visit, and he must open his chest when the crab comes over, not stand there with his sign up.
TEST_F(GiverIntroduction, PinchSpeaksWhenCalledOverBeforeTheSmallCrabsHunt)
{
    Seed("SHOWED_STAT_TUTORIAL", "1");
    Seed("UpgradedPlayerStatForFirstTime", "1");
    Seed("CurrentObjectiveIndex", "2");
    Start([](Player& player) {
        EnterNest(player);
        player.Advance(4);
        Teleport(player, Find("Pinch")->Position() + Vec3{-1.5f, 0, -1.5f});
        player.Advance(1.8);
        player.Screenshot("claw_giver_called_early");
        EXPECT_GT(LidRise(), 0.5f);
        EXPECT_TRUE(DialogueSystemUI::Instance->IsSpeaking());
    });
}

TEST_F(GiverIntroduction, AGiverIsShownOnceTheCrabHasGrownAndItsButtonIsPointedAt)
{
    Seed("ZodeClawQuestIntrodion", "1");
    Start([](Player& player) {
        const Ref<SideQuestGiver> waddles = SceneObject::Find("Waddles")->GetComponent<SideQuestGiver>();
        const std::string key = WaddlesHints()->HintKey(NPCSpawnedFocusTutorial::Hint::Focus);
        EXPECT_EQ(key, "NPC_SPAWN_FOCUS_TUTORIAL_" + waddles->SideQuest()->Code()) << "the code with the area in it";
        EnterNest(player);
        player.Advance(4);
        EXPECT_FALSE(SaveSystem::GetBool(key));

        CurrencyManager::Instance->XpCurrency->AddToAccount(60);
        Opening::Settle(player);
        EnterNest(player);
        player.Advance(1);
        EXPECT_TRUE(SaveSystem::GetBool(key));
        EXPECT_TRUE(FocusObjectController::Instance->IsFocusing());
        player.Screenshot("giver_focus");
        player.Advance(3);
        EXPECT_FALSE(FocusObjectController::Instance->IsFocusing());

        // Walking up before the focus ends would have ended it too; now the hand points at the button.
        Teleport(player, Find("Waddles")->Position() + Vec3{-1.3f, 0, -0.5f});
        player.Advance(1);
        player.Screenshot("giver_hand");
        EXPECT_EQ(WorldUITutorialHandler::Instance->Target(), waddles->QuestInteractionUI());
        player.Tap("Waddles/Interaction/Button");
        // The crab's very first quest popup points at its button in turn.
        const auto onAccept = [] {
            const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
            return target && target->Path().ends_with("Actions/Accept");
        };
        ASSERT_TRUE(player.StepUntil(onAccept, 2));
        player.Screenshot("giver_popup_hand");
        player.Tap("Quest Popup/Accept");
        player.Advance(1);
        EXPECT_FALSE(WorldUITutorialHandler::Instance->IsVisible());
        EXPECT_EQ(waddles->SideQuest()->CurrentStatus(), BaseSideQuest::Status::InProgress);
    });
}

TEST_F(GiverIntroduction, AGiverShownOnceIsNotShownAgainAfterTheGameIsKilledDuringTheCamera)
{
    Seed("ZodeClawQuestIntrodion", "1");
    Start([](Player& player) {
        CurrencyManager::Instance->XpCurrency->AddToAccount(60);
        Opening::Settle(player);
        EnterNest(player);
        player.Advance(1);
        ASSERT_TRUE(FocusObjectController::Instance->IsFocusing());
        // The focus is saved as it starts, so a kill in the middle of it does not bring it back.
        player.Kill();
    });
    Start([](Player& player) {
        Opening::Settle(player);
        EnterNest(player);
        player.Advance(1);
        EXPECT_FALSE(FocusObjectController::Instance->IsFocusing()) << "Waddles is shown a second time";
        EXPECT_TRUE(WaddlesHints()->WasShown(NPCSpawnedFocusTutorial::Hint::Focus));
        // The hand on his button is still to come.
        Teleport(player, Find("Waddles")->Position() + Vec3{-1.3f, 0, -0.5f});
        player.Advance(1);
        EXPECT_EQ(WorldUITutorialHandler::Instance->Target(),
                  SceneObject::Find("Waddles")->GetComponent<SideQuestGiver>()->QuestInteractionUI());
    });
}

/// Older saves named the flags after the quest's save name, or after its code before the giver's area was in it.
class FormerHintKey : public GiverIntroduction, public testing::WithParamInterface<const char*> {};

TEST_P(FormerHintKey, StaysShownAndIsKeptUnderTheNewNameOnly)
{
    const std::string former = GetParam();
    Seed("ZodeClawQuestIntrodion", "1");
    Seed(former, "1");
    Start([&](Player& player) {
        CurrencyManager::Instance->XpCurrency->AddToAccount(60);
        Opening::Settle(player);
        EnterNest(player);
        player.Advance(1);
        EXPECT_FALSE(FocusObjectController::Instance->IsFocusing());
        EXPECT_TRUE(SaveSystem::GetBool(WaddlesHints()->HintKey(NPCSpawnedFocusTutorial::Hint::Focus)));
        EXPECT_FALSE(SaveSystem::HasKey(former));
        EXPECT_FALSE(WaddlesHints()->WasShown(NPCSpawnedFocusTutorial::Hint::Start));
    });
}

INSTANTIATE_TEST_SUITE_P(GiverIntroduction, FormerHintKey,
                         testing::Values("NPC_SPAWN_FOCUS_TUTORIAL_Ch1_Noisy_Neighbours",
                                         "SQ_Ch1 - Noisy Neighbours - Single_hint_focus"));

// A tap completes the line being typed and the next one moves on; a second tap within the cooldown counts for nothing.
TEST_F(GameTest, ADialogueTapCompletesTheLineAndOnlyALaterTapMovesOn)
{
    Start([](Player& player) {
        const Ref<GameDialogueActor> pinch = SceneObject::Find("Pinch")->GetComponent<GameDialogueActor>();
        int completions = 0;
        pinch->OnCompletedDialogue.Subscribe(Owner::Process(), [&] { ++completions; });
        DialogueSystemUI::Instance->StartDialogue(pinch);
        player.Advance(0.4);
        const Ref<Typewriter> line = SceneObject::Find("Dialogue")->GetComponentInChildren<Typewriter>();
        const auto continues = [&] { return player.Sees("Dialogue/Continue"); };
        ASSERT_TRUE(line->IsTyping());
        ASSERT_FALSE(continues());

        player.Tap("Dialogue/Tap Area");
        EXPECT_FALSE(line->IsTyping());
        EXPECT_TRUE(continues()) << "the typed line is complete";
        const std::string first = line->GetComponent<Text>()->GetText();
        player.Tap("Dialogue/Tap Area");
        EXPECT_EQ(line->GetComponent<Text>()->GetText(), first) << "a tap within the cooldown";
        EXPECT_TRUE(continues());

        player.Advance(0.3);
        player.Tap("Dialogue/Tap Area");
        EXPECT_TRUE(line->IsTyping()) << "the next line";
        EXPECT_FALSE(continues());

        for (int taps = 0; taps < 20 && DialogueSystemUI::Instance->IsSpeaking(); ++taps) {
            player.Advance(0.3);
            player.Tap("Dialogue/Tap Area");
        }
        EXPECT_FALSE(DialogueSystemUI::Instance->IsSpeaking());
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(SaveSystem::GetBool(pinch->DialogKey()));
    });
}
