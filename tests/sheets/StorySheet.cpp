/*
 * Lists the pictures of the story's contact sheet: quest givers and their popups, the map, the
 * bottles, the lesson hand and dialogue. The helpers find scene objects by name and walk the crab
 * up to a giver; the table's functions then tap or call the game directly and wait for the screen
 * to settle. The dialogue entry also has a close step, which taps the conversation to its end.
 */
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/dialogue/GameDialogueActor.h"
#include "game/objectives/givers/MultipleQuestUI.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/mainquest/TreasureMapUI.h"
#include "game/objectives/sidequests/MultiSideQuest.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

// The object must be in the scene under this name, as the result of the search is used unchecked.
Vec3 PlaceOf(std::string_view object) { return SceneObject::Find(object)->GetTransform()->Position(); }

Ref<SideQuestGiver> Giver(std::string_view name) { return SceneObject::Find(name)->GetComponent<SideQuestGiver>(); }

/// Walks up to a giver, as a player would, so that it turns and offers its quest.
void Visit(Player& player, std::string_view giver)
{
    // Whatever the quest waits for is marked as done first, so that the giver has something to
    // offer at any progress.
    Giver(giver)->ForceFullyCompletePrerequisite();
    // Starts five units off and then moves to about 1.4, so the crab comes into the giver's reach
    // from outside even if the last picture left it there.
    ScreenSheet::Teleport(player, PlaceOf(giver) + Vec3(-5, 0, 0));
    ScreenSheet::Teleport(player, PlaceOf(giver) + Vec3(-1.3f, 0, -0.5f));
    player.Advance(1.5);
}

void TapThroughDialogue(Player& player)
{
    // Forty taps at 0.3 seconds make twelve seconds at most; a dialogue that never ends cannot
    // hang the sheet.
    for (int taps = 0; taps < 40 && DialogueSystemUI::Instance->IsSpeaking(); ++taps) {
        player.Tap("Dialogue/Tap Area");
        player.Advance(0.3);
    }
}

} // namespace

SCREEN_SHEET(Story)
{
    return {
        {"giver sign", [](Player& player) { ScreenSheet::Teleport(player, PlaceOf("Barnaby") + Vec3(-2, 0, -1)); }},
        {"quest popup",
         [](Player& player) {
             Visit(player, "Barnaby");
             player.Tap("Barnaby/Interaction/Button");
             player.Advance(1);
         }},
        {"quest steps",
         [](Player& player) {
             Visit(player, "Old Moss");
             // The cast requires that this giver's quest has several steps. It is started
             // directly, so that the tap below opens a quest already underway.
             const auto quest = Giver("Old Moss")->SideQuest().As<MultiSideQuest>();
             quest->StartQuest(true);
             player.Advance(1);
             player.Tap("Old Moss/Interaction/Button");
             player.Advance(1.5);
         }},
        {"target detected",
         [](Player& player) {
             Giver("Old Moss")->SideQuest()->FocusTargetDetected();
             player.Advance(1.5);
         }},
        {"tutorial hand",
         [](Player& player) {
             WorldUITutorialHandler::Instance->RequestTutorialAt(SceneObject::Find("Shop Button")->GetTransform());
             player.Advance(1);
         }},
        {"area banner",
         [](Player& player) {
             // The first teleport fixes where the move starts, whatever the screen before left,
             // and the second carries the crab on to z 25.
             ScreenSheet::Teleport(player, {0, 0, 22.5f});
             ScreenSheet::Teleport(player, {0, 0, 25});
             player.Advance(0.6);
         }},
        {"treasure map",
         [](Player& player) {
             // Inactive objects are searched too, because the map may be switched off while it is
             // hidden.
             FindComponent<TreasureMapUI>(Inactive::Include)->TryShowTreasureMap();
             player.Advance(1);
         }},
        {"map preview",
         [](Player& player) {
             FindComponent<TreasureMapUI>(Inactive::Include)->TryShowTreasureMap();
             player.Advance(1);
             player.Tap("Treasure Map/Slot 8");
             player.Advance(0.6);
         }},
        {"bottles", Taps({"Bottles Button"}, 1)},
        {"main quests", Taps({"Bottles Button", "Bottles Screen/List"}, 1)},
        {"quest guide", Taps({"Bottles Button", "Bottles Screen/List", "Main Quests/Help"}, 1)},
        {"dialogue",
         [](Player& player) {
             // Started by a direct call, so the crab need not stand near the speaker.
             DialogueSystemUI::Instance->StartDialogue(SceneObject::Find("Pinch")->GetComponent<GameDialogueActor>());
             player.Advance(5);
         },
         TapThroughDialogue},
    };
}
