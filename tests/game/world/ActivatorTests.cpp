/*
 * Builds small scenes from inline YAML and checks which objects the activators in them switch on,
 * switch off or move when a saved flag, the experience, an objective or a side quest changes.
 * Assets are added under t/ before the YAML that names them is instantiated, and the test then
 * changes the source itself and reads the result from the scene. Two tiny registered types supply
 * a quest step and a quest giver that the YAML can name. Other tests cover key look-up, a
 * structure's button and the errors collected by Validate.
 */
#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/boot/controls/JoystickController.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/MultiSideQuest.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/world/activators/Activator.h"
#include "game/world/boosters/StatBoostManager.h"
#include "game/world/boosters/StatBoostSpawnManagers.h"
#include "game/world/keys/ObjectiveKeyAndSceneObjects.h"
#include "game/world/structures/PlayerInteractionStructure.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

// The least a quest needs as an objective: it has no icon and adds no fields. The
// m_ObjectiveEventSO that the YAML sets on it therefore belongs to its base.
class PlainStep : public Objective {
    ENGINE_TYPE(PlainStep, Objective)
    Ref<Sprite> GetIcon() const override { return nullptr; }
};

// Hands out whatever quest the YAML put in m_Quest and offers no focus target, so a test decides
// by content alone which quest an activator finds behind a giver.
class PlainGiver : public Component, public ISideQuestGiver {
    ENGINE_TYPE(PlainGiver, Component)
    Ref<BaseSideQuest> SideQuest() const override { return m_Quest; }
    std::shared_ptr<ObjectiveFocusOnTransform> SourceFocusTarget() const override { return nullptr; }
    Ref<BaseSideQuest> m_Quest;
};

// Registration is what lets the YAML below create these types by name. A field has to be listed
// here to be filled from content, as m_Quest is for the giver.
REGISTER(PlainStep);
REGISTER(PlainGiver, m_Quest);

namespace {

using Activators = GameTest;

// Relies on Find passing over inactive objects. A name that matches nothing also reads as off, so
// a renamed object would still satisfy a check that expects false.
bool IsOn(std::string_view path) { return SceneObject::Find(path) != nullptr; }

TEST_F(Activators, ASavedKeyTogglesBothWaysButTurnsAndMovesOnlyForward)
{
    // The three activators and the mover share one flag. Turned is in the list that only switches
    // on, Toggled follows the flag both ways after a delay of one second, and Once reacts without
    // delay but for the first event alone.
    Start([](Player& player) {
        Content::AddFile("t/Flag.yaml", "asset: SaveSystemBoolKey");
        InstantiateYaml(R"(
ActivatorBasedOnSaveSystemKey: {m_SaveKeyComparer: !SaveSystemBoolComparer {m_BoolKey: t/Flag}, m_ListenOnEvent: true,
                                m_EventActionDelay: 1, m_TurnOnObject: [Turned], m_ToggleActivationObject: [Toggled]}
ActivatorBasedOnSaveSystemKey#2: {m_SaveKeyComparer: !SaveSystemBoolComparer {m_BoolKey: t/Flag}, m_ListenOnEvent: true,
                                  m_FirstTimeOnly: true, m_ToggleActivationObject: [Once]}
MovePositionBasedOnSaveSystemKey: {m_SaveKeyComparer: !SaveSystemBoolComparer {m_BoolKey: t/Flag},
                                   m_ListenOnEvent: true, m_MoveObject: Moved, m_MoveTo: Goal}
children: [{name: Turned, active: false}, {name: Toggled}, {name: Once}, {name: Moved}, {name: Goal, position: [7, 0, 0]}])");
        const Ref<SaveSystemBoolKey> flag = Assets::Load<SaveSystemBoolKey>("t/Flag");
        player.Step(2);
        EXPECT_FALSE(IsOn("Toggled"));

        flag->SetValue(true);
        EXPECT_TRUE(IsOn("Once"));
        player.Advance(0.7);
        // The same value set again still counts as an event. It turns Once off, because it is no
        // longer the first, and it restarts the one-second delay. At 1.4 s in all, only 0.7 s
        // after this call, Turned is still off; at 1.8 s, 1.1 s after it, both delayed objects are
        // on.
        flag->SetValue(true);
        EXPECT_FALSE(IsOn("Once"));
        player.Advance(0.7);
        EXPECT_FALSE(IsOn("Turned"));
        player.Advance(0.4);
        EXPECT_TRUE(IsOn("Turned") && IsOn("Toggled"));

        // Going back to false undoes the toggle list only: after the delay Toggled is off, while
        // Turned stays on and Moved stays at the goal's x of 7.
        flag->SetValue(false);
        player.Advance(1.1);
        EXPECT_TRUE(IsOn("Turned") && !IsOn("Toggled"));
        EXPECT_EQ(SceneObject::Find("Moved")->GetTransform()->Position().x, 7);
    });
}

TEST_F(Activators, ExperienceLevelsAndObjectivesSwitchObjectsWhenReached)
{
    Start([](Player& player) {
        InstantiateYaml(R"(
ActivatorBasedOnXP: {m_RequiredXp: {m_Value: 10}, m_IntegerComparer: {m_Match: GreaterThan}, m_ToggleActivationObject: [By XP]}
ActivatorBasedOnXP#2: {m_IntegerComparer: {m_Match: GreaterThanOrEqualTo}, m_ToggleActivationObject: [No Threshold]}
ActivatorBasedOnXPLevel: {m_XPLevel: 2, m_ToggleActivationObject: [By Level]}
ActivatorBasedOnObjectiveNumber: {m_ObjectiveNumber: 2, m_IntegerComparer: {m_Match: GreaterThanOrEqualTo},
                                  m_InitializationFrameDelay: 3, m_ToggleActivationObject: [By Objective]}
children: [{name: By XP}, {name: By Level}, {name: By Objective}, {name: No Threshold, active: false}])");
        // By Objective starts active and its activator waits three frames before it first applies
        // its condition. After two frames it is therefore still on, and after five it is off,
        // since objective 2 is not reached yet.
        player.Step(2);
        EXPECT_TRUE(IsOn("By Objective"));
        EXPECT_TRUE(IsOn("No Threshold")) << "a missing threshold reads as 0";
        player.Step(3);
        EXPECT_FALSE(IsOn("By Objective"));

        const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
        // The comparer is a strict GreaterThan with a threshold of 10, so exactly 10 changes
        // nothing and 11 switches the object on. Nine more make 20, which is enough for level 2.
        xp->AddToAccount(10);
        EXPECT_FALSE(IsOn("By XP"));
        xp->AddToAccount(1);
        EXPECT_TRUE(IsOn("By XP") && !IsOn("By Level"));
        xp->AddToAccount(9);
        // The level and objective activators are polled for a short while instead of being checked
        // at once, so the test does not depend on the frame in which they react.
        EXPECT_TRUE(player.StepUntil([] { return IsOn("By Level"); }, 1));
        ObjectiveManager::Instance->ForceGoToNextObjective();
        EXPECT_TRUE(player.StepUntil([] { return IsOn("By Objective"); }, 2));
    });
}

TEST_F(Activators, OneSideQuestLeadsToTheNextAndCallsABooster)
{
    Start([](Player& player) {
        // Only the first of the quest's two steps carries the t/Step event. That event is what the
        // booster rule in the scene below is keyed to, so starting the quest is enough to bring
        // the booster out.
        Content::AddFile("t/Step.yaml", "{asset: SideQuestObjectiveEventSO, m_ObjectiveName: Step}");
        Content::AddFile("t/First.yaml", "{asset: MultiSideQuest, m_Objectives: "
                                         "[!PlainStep {m_ObjectiveEventSO: t/Step}, !PlainStep {}]}");
        Content::AddFile("t/Second.yaml", "{asset: SingleSideQuest, m_Objective: !PlainStep {}}");
        const Ref<SceneObject> root = InstantiateYaml(R"(
SideQuestActivatorBasedOnXPLevel: {m_XPLevel: 1, m_SideQuestGiver: First Giver, m_HideObjectsForQuest: [In The Way]}
SideQuestActivatorBasedOnSideQuest: {m_SideQuestGiver: Second Giver, m_SideQuestGiverToCheck: First Giver,
                                     m_FireOnStatus: [Completed], m_ListenOnEvent: true}
ActivatorBasedOnSideQuest: {m_SideQuest: t/First, m_FireOnStatus: [InProgress], m_ListenOnEvent: true,
                            m_ToggleActivationObject: [Running]}
ActivatorBasedOnSideQuestObjective: {m_MultiSideQuest: t/First, m_ObjectiveNumber: 2, m_ToggleActivationObject: [Last Step]}
ObjectiveStatBoostSpawnManager:
  m_SideQuestObjectiveSpawnData: [{m_ObjectiveEventSO: t/Step, StatBoostSpawnData: [{BoostType: Cargo, SpawnPoint: .}]}]
children:
  - {name: First Giver, PlainGiver: {m_Quest: t/First}}
  - {name: Second Giver, PlainGiver: {m_Quest: t/Second}}
  - {name: In The Way}
  - {name: Running}
  - {name: Last Step})");
        player.Step(2);
        root->GetComponent<ObjectiveStatBoostSpawnManager>()->Initialize();
        AllSideQuestManager::Instance->OnAllSideQuestGotLoaded.Raise();
        // Joins the names of the active children in scene order. Comparing the whole string also
        // catches an object that is on when it should not be, which a check of single names could
        // miss.
        const auto shown = [root] {
            std::string names;
            for (const Ref<Transform>& child : root->GetTransform()->Children())
                if (child->GetSceneObject()->IsActiveSelf())
                    names += child->Name() + ";";
            return names;
        };
        // Before the quest starts, the first giver is offered and In The Way is hidden for its
        // quest. The second giver waits for the first quest to be completed, and the other two
        // wait for its progress.
        EXPECT_EQ(shown(), "First Giver;");
        EXPECT_FALSE(StatBoostManager::Instance->CargoStatBooster()->IsSpawned);

        const Ref<MultiSideQuest> first = Assets::Load<MultiSideQuest>("t/First");
        first->StartQuest(false);
        EXPECT_EQ(shown(), "First Giver;Running;");
        EXPECT_TRUE(StatBoostManager::Instance->CargoStatBooster()->IsSpawned);
        // One call has to flip all five children: the first giver and Running go, the second giver
        // and Last Step come, and In The Way returns because the quest that hid it is over.
        first->CompleteQuest();
        EXPECT_EQ(shown(), "Second Giver;In The Way;Last Step;");
    });
}

TEST_F(Activators, KeysResolveThroughTheChaptersHolderAndBack)
{
    Start([](Player& player) {
        Content::AddFile("t/Key.yaml", "asset: ObjectiveGameObjectKey");
        const Ref<ObjectiveGameObjectKey> key = Assets::Load<ObjectiveGameObjectKey>("t/Key");
        EXPECT_FALSE(key->GetSceneObject());
        const Ref<SceneObject> holder =
            InstantiateYaml("ObjectiveKeyAndSceneObjectsData: {m_ObjectPoolItems: {t/Key: .}}");
        EXPECT_EQ(key->GetSceneObject(), holder);
        EXPECT_EQ(ObjectiveKeyAndSceneObjects::GetObjectiveSceneObjectKey(holder), key);
        // The holder still lists the key, but a key set to a chapter other than the current one
        // resolves to nothing. Chapter1 is then put back.
        key->SetChapterId(ChapterId::Chapter2);
        EXPECT_FALSE(key->GetComponentForCurrentChapter<Transform>());
        key->SetChapterId(ChapterId::Chapter1);

        // The first registration wins, and one whose object is gone gives way to the holders.
        Content::AddFile("t/Ship.yaml", "asset: ObjectiveGameObjectKey");
        const Ref<ObjectiveGameObjectKey> ship = Assets::Load<ObjectiveGameObjectKey>("t/Ship");
        const Ref<SceneObject> gone = InstantiateYaml("{name: Gone}");
        ObjectiveKeyAndSceneObjects::AddObjectiveSceneObject(ship, gone);
        ObjectiveKeyAndSceneObjects::AddObjectiveSceneObject(ship, InstantiateYaml("{name: Later}"));
        const Ref<SceneObject> listed =
            InstantiateYaml("ObjectiveKeyAndSceneObjectsData: {m_ObjectPoolItems: {t/Ship: .}}");
        EXPECT_EQ(ObjectiveKeyAndSceneObjects::GetObjectiveSceneObject(ship), gone);
        // Later does not move up when the first object goes: its registration was turned away, not
        // queued. The look-up falls through to the object listed by the holder.
        Destroy(gone);
        player.Step();
        EXPECT_EQ(ObjectiveKeyAndSceneObjects::GetObjectiveSceneObject(ship), listed);

        Problems problems;
        InstantiateYaml("ObjectiveKeyAndSceneObjectsData: {m_ObjectPoolItems: {t/Key: ~}}")
            ->GetComponent<ObjectiveKeyAndSceneObjectsData>()
            ->Validate(problems);
        EXPECT_THAT(problems.errors, testing::ElementsAre(testing::EndsWith(" is null")));
    });
}

TEST_F(Activators, AStructureOffersItsButtonOnlyWhileTheCrabStandsAtIt)
{
    Start([](Player& player) {
        const Ref<SceneObject> stall = InstantiateYaml(R"(
name: Stall
position: [0, 0, -3]
layer: Zone
SphereCollider: {radius: 2, trigger: true}
TriggerEventLauncher: {}
PlayerInteractionStructure: {m_TriggerEventLauncher: ., m_InteractionUI: Interaction, m_InteractionButton: Button}
children: [{prefab: interaction_button}])");
        // The first visit and the walk away show that leaving ends the interaction and hides the
        // button. Those checks would also pass if the button had never appeared, so the second
        // visit goes on to tap it.
        player.WalkTo("Stall");
        player.WalkTo("Nest");
        EXPECT_FALSE(stall->GetComponent<PlayerInteractionStructure>()->IsInteracting);
        EXPECT_FALSE(player.Sees("Stall/Button"));
        player.WalkTo("Stall");
        player.Advance(0.5);
        player.Tap("Stall/Button");
        EXPECT_FALSE(JoystickController::Instance->IsInputEnable());
    });
}

TEST_F(Activators, AnEmptyEntryInASwitchedListIsAContentError)
{
    Start([](Player&) {
        Content::AddFile("t/Quest.yaml", "{asset: SingleSideQuest, m_Objective: !PlainStep {}}");
        Content::AddFile("t/Flag.yaml", "asset: SaveSystemBoolKey");
        // Each pair is a scene and the ending of the one error expected from it. The other
        // references are filled in, and Kept is a valid entry beside the empty one, so nothing
        // else should be reported.
        const std::pair<std::string_view, std::string_view> cases[] = {
            {"ActivatorBasedOnXPLevel: {m_ToggleDeActivationObject: [Kept, ~]}\nchildren: [{name: Kept}]",
             "m_ToggleDeActivationObject has an empty entry"},
            {"SideQuestActivatorBasedOnXPLevel: {m_SideQuestGiver: Giver, m_HideObjectsForQuest: [~]}\n"
             "children: [{name: Giver, PlainGiver: {m_Quest: t/Quest}}]",
             "m_HideObjectsForQuest has an empty entry"},
            {"ActivatorBasedOnSaveSystemKey: {m_SaveKeyComparer: !SaveSystemBoolComparer {m_BoolKey: t/Flag},"
             " m_TurnOnObject: [~]}",
             "m_TurnOnObject has an empty entry"},
        };
        for (const auto& [yaml, error] : cases) {
            Problems problems;
            // Asking for the base type finds whichever activator the YAML created, so one loop
            // serves all three kinds.
            InstantiateYaml(yaml)->GetComponent<Activator>()->Validate(problems);
            EXPECT_THAT(problems.errors, testing::ElementsAre(testing::EndsWith(error))) << yaml;
        }
    });
}

} // namespace
} // namespace Pelanor
