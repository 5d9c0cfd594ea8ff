#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/carrying/PlayerChestCarrier.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/spawning/TreasureChestManager.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/world/DungeonEnemyZone.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/bosses/BossScreens.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/cutscenes/CutSceneController.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/kinds/ConditionObjectives.h"
#include "game/objectives/kinds/OpenShopChestObjective.h"
#include "game/objectives/kinds/ReachXPLevelObjective.h"
#include "game/objectives/mainquest/TreasureMapUI.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/NPCSpawnedFocusTutorial.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/diary/DiaryManager.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "game/ui/bottombar/BottomBarStateController.h"
#include "game/ui/camera/BossFocusController.h"
#include "game/ui/camera/FocusCameraController.h"
#include "game/ui/unlock/UnlockFeatureUI.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/play/RandomPlay.h"
#include "tests/support/Fighter.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

namespace Pelanor {
namespace {

/// Where a case starts: a new game, a crab grown through the first quests, or one whose chain waits at the objective
/// that gives the lesson.
enum class Origin { NewGame, GrownCrab, Chain };

// The lessons, in the order a player meets them, each with the flag that says it is over.
struct Lesson {
    const char* name;
    const char* doneKey;
    Origin origin = Origin::NewGame;
    /// For the lesson of a feature, whether the objective is the one that gives it; none of the chain's does for a
    /// feature that a level opens.
    bool (*givenBy)(const Objective&) = nullptr;
    /// The HUD buttons on which the lesson shows a hand without dimming the screen.
    std::initializer_list<std::string_view> hands = {};
    /// For a lesson that saves no flag, whether it is over.
    bool (*isOver)() = nullptr;
    /// Flags that the profile of the case holds besides.
    std::initializer_list<const char*> seeds = {};
    /// For a lesson of the chain, the crab's level and the tier of its health and damage by then, and the experience
    /// it has made in that level.
    int level = 28, tier = 43, experience = 150;
};

template<class Kind>
bool Is(const Objective& objective)
{
    return dynamic_cast<const Kind*>(&objective) != nullptr;
}

bool Never(const Objective&) { return false; }

constexpr Lesson CutScene{"the opening", "CutSceneShowedKey"};
constexpr Lesson WakeUp{"the wake-up", "ZodeWakeUpCutSceneShowedKey"};
constexpr Lesson Cove{"the cove", "SSK_TutorialComplete"};
constexpr Lesson FirstClaim{"the first claim", "CLAIMED_OBJECTIVE_FOR_FIRST_TIME"};
constexpr Lesson FirstUpgrade{"the first upgrade", "UpgradedPlayerStatForFirstTime"};
constexpr Lesson ClawGiver{"the claw giver", "ZodeClawQuestIntrodion"};
constexpr Lesson Inventory{"the inventory lesson", "InventoryUnlockTutorialShown", Origin::GrownCrab};
constexpr Lesson Merge{"the merge lesson", "InventoryItemMergeTutorialKey", Origin::GrownCrab};
constexpr Lesson Diary{"the diary lesson", "DiaryTutorialKey", Origin::GrownCrab, &Never, {"Diary Button"}};
constexpr Lesson Research{
    "the research lesson", "ResearchTreeTutorialKey", Origin::Chain, &Is<StartResearchObjective>, {"Research Button"}};
constexpr Lesson Blessings{
    "the blessing lesson", "BlessingTutorialKey", Origin::Chain, &Is<BlessingObjective>, {"Blessing Button"}};
constexpr Lesson Missions{"the missions' lesson",
                          "MissionCenterOnboardingKey",
                          Origin::Chain,
                          &Is<MissionCenterObjective>,
                          {"Mission Button"}};
constexpr Lesson Pass{"the pass lesson",
                      "LevelPassTutorialKey",
                      Origin::Chain,
                      &Is<CollectPlayerPassRewardObjective>,
                      {"Level Pass Button"}};

bool IsKingLobsterHunt(const Objective& objective)
{
    return objective.ObjectiveEventSO() == Assets::Load<BaseObjectiveEventSO>("King Lobster Hunt Event");
}

constexpr const char* BossZoneName = "King Lobster Zone";

Ref<BossPreyZone> BossZone() { return SceneObject::Find(BossZoneName)->GetComponent<BossPreyZone>(); }

bool BossStands()
{
    return std::ranges::any_of(BossZone()->Entities(), [](const Ref<Entity>& boss) { return boss && !boss->IsDead; });
}

/// The crab stands before the boss, with nothing left to show first.
bool FacesTheBoss()
{
    const Vec3 crab = LevelController::Instance->PlayerEntity->GetTransform()->Position();
    return BossStands() && !BossFocusController::Instance->IsShowingBossIntro() &&
           Math::Distance(crab, BossZone()->GetTransform()->Position()) < 9;
}

constexpr Lesson BossIntro{
    "the boss's intro", nullptr, Origin::Chain, &IsKingLobsterHunt, {}, &FacesTheBoss, {}, 6, 12};
/// A beaten boss summoned again comes with no intro.
constexpr Lesson Resummon{"the summoned boss",        nullptr, Origin::Chain,
                          &Is<ResummonBossObjective>, {},      &FacesTheBoss,
                          {"SSK_KingLobsterKilled"}};

template<class Kind>
bool GivenObjectiveMet()
{
    const Objective* objective = ObjectiveManager::Instance->CurrentObjective;
    return !objective || !Is<Kind>(*objective) || objective->IsReadyToCollect;
}

bool IsCarryingChest()
{
    const Ref<PlayerChestCarrier> carrier = LevelController::Instance->PlayerEntity->PlayerChestCarrier();
    return carrier && carrier->IsCarryingChest();
}

/// The free chest of the lesson has reached the station, and the lesson has pointed at its slot.
bool ChestLessonOver()
{
    const Ref<TreasureChestStation>& station = TreasureChestStation::Instance;
    return SaveSystem::GetBool("ChestOpenerTutorialKey") && station &&
           (station->IsAnySlotInProgress() || station->IsAnySlotOpenable()) &&
           !WorldUITutorialHandler::Instance->Target();
}

/// The station opens at the first homecoming past a little experience, so the crab is a few creatures short of it.
constexpr Lesson ChestStation{"the chest station's lesson",
                              "ChestOpenerTutorialKey",
                              Origin::Chain,
                              &Is<BringTreasureChestObjective>,
                              {},
                              &ChestLessonOver,
                              {},
                              3,
                              12,
                              0};
Ref<BaseSideQuest> WaddlesQuest() { return SceneObject::Find("Waddles")->GetComponent<SideQuestGiver>()->SideQuest(); }

/// The camera has shown Waddles once.
bool WaddlesShown()
{
    return SceneObject::Find("Waddles")->GetComponent<NPCSpawnedFocusTutorial>()->WasShown(
        NPCSpawnedFocusTutorial::Hint::Focus);
}

/// The camera has shown Waddles, and his hand on the quest's button has led to taking the quest.
bool WaddlesIntroduced()
{
    return WaddlesShown() && WaddlesQuest()->CurrentStatus() >= BaseSideQuest::Status::InProgress &&
           !FocusObjectController::Instance->IsFocusing() && !WorldUITutorialHandler::Instance->Target();
}

/// A second giver with a camera of his own, shown at the homecoming that brings the crab to his level, and a hand on
/// his button.
constexpr Lesson Waddles{"Waddles's introduction",
                         nullptr,
                         Origin::Chain,
                         &Is<ReachXPLevelObjective>,
                         {},
                         &WaddlesIntroduced,
                         {},
                         2,
                         12,
                         30};

constexpr Lesson ShopChest{"the shop's chest",          nullptr,         Origin::Chain,
                           &Is<OpenShopChestObjective>, {"Shop Button"}, &GivenObjectiveMet<OpenShopChestObjective>};

/// The boat by which a grown crab's first bottle arrives.
constexpr Vec3 MapBoat{10.5f, 0, 14};
constexpr const char* FirstBottleKey = "MQ_Bottle1";

bool IsMapShowing()
{
    const Ref<TreasureMapUI> map = FindComponent<TreasureMapUI>(Inactive::Include);
    return map && map->IsVisible();
}

/// The camera that shows the cage after the first map, which hands back to the crab's after a few seconds.
bool CageCameraOn()
{
    const Ref<SceneObject> view = SceneObject::Find("Cage View");
    const Ref<VirtualCamera> camera = view ? view->GetComponent<VirtualCamera>() : nullptr;
    return camera && camera->IsActiveAndEnabled() && camera->Priority() > 0;
}

constexpr const char* CageShownKey = "FocusOnCageQuestFirstTIme";

/// The first bottle is at the boat, the map has been shown and put away, and the camera is back from the cage. A
/// relaunch in the middle of the piece's discovery loses only that flight: the piece is on the map all the same.
bool BottleDelivered()
{
    return SaveSystem::GetInt(FirstBottleKey) == 3 && !IsMapShowing() && SaveSystem::GetBool(CageShownKey) &&
           !WorldUITutorialHandler::IsBlocking() && !CageCameraOn();
}

/// A grown crab carries the bottle its first giver paid, and brings it to the boat.
constexpr Lesson Bottle{"the first bottle's delivery", nullptr, Origin::GrownCrab, nullptr, {}, &BottleDelivered};

constexpr const char* FirstDungeonName = "Glowcap Grotto";

bool InDungeon() { return LevelManager::Instance && LevelManager::Instance->IsInDungeon(); }

bool DungeonButtonUnlocked()
{
    const Ref<SceneObject> button = SceneObject::Find("Dungeon Button");
    const Ref<BottomBarStateController> state = button ? button->GetComponent<BottomBarStateController>() : nullptr;
    return state && state->IsUnlocked();
}

/// The first tier is cleared, the crab is back on the coast, and the hub's button has been revealed on the bar.
bool FirstDungeonOver()
{
    return DungeonManager::Instance && DungeonManager::Instance->IsHubUnlocked() && !InDungeon() &&
           DungeonButtonUnlocked() && !UnlockFeatureUI::Instance->IsPlaying();
}

/// The chain sends the crab through the gate of its first dungeon, and the hub opens once it is cleared.
constexpr Lesson FirstDungeon{"the first dungeon", nullptr, Origin::Chain, &Is<ClearDungeonTierObjective>, {},
                              &FirstDungeonOver};

/// The flags of the lessons that a chain's crab has been through, but for the one it is about to get.
constexpr const char* LateLessons[] = {"ResearchTreeTutorialKey", "BlessingTutorialKey", "MissionCenterOnboardingKey",
                                       "LevelPassTutorialKey",    "DiaryTutorialKey",    "ChestOpenerTutorialKey"};

/// The moments of those lessons at which a player may be interrupted, in the order they come.
enum class Stage {
    CutScenePause,
    CutSceneLaterPause,
    WakeUpFirstLine,
    WakeUpSecondLine,
    DragHint,
    SnailHunt,
    GateDialogue,
    NestCamera,
    WalkHome,
    ObjectiveHand,
    ObjectiveTapped,
    PreyZoneCamera,
    HoldFull,
    UpgradeHand,
    UpgradeScreen,
    GiverCamera,
    GiverDialogue,
    QuestPopup,
    GearHand,
    ItemHand,
    EquipHand,
    MergeButtonHand,
    MergeCardHand,
    MergeConfirm,
    DiaryHand,
    BossIntroCamera,
    BossIntroBanner,
    ResummonScreen,
    ResummonArrival,
    WaddlesCamera,
    WaddlesHand,
    BottleCarried,
    BottleFlying,
    BottleDiscovery,
    BottleMap,
    CageCamera,
    ChestCamera,
    ChestCarried,
    ChestSlotHand,
    ShopButtonHand,
    ShopKeyHand,
    ResearchButtonHand,
    ResearchNodeHand,
    ResearchStartHand,
    BlessingButtonHand,
    BlessingCardHand,
    MissionButtonHand,
    MissionTaskHand,
    MissionChestHand,
    MissionsByThemselves,
    PassButtonHand,
    DungeonGateScreen,
    DungeonRunStarted,
    DungeonClearedScreen,
    DungeonHubReveal,
};

struct StageInfo {
    Stage stage;
    const char* name;
    const Lesson* lesson;
    /// Whether the crab stands in the world, where creatures could reach it.
    bool inWorld;
    /// For a lesson of the chain, part of the path of what the hand points at.
    const char* handOn = nullptr;
};

constexpr StageInfo Stages[] = {
    {Stage::CutScenePause, "CutScenePause", &CutScene, false},
    {Stage::CutSceneLaterPause, "CutSceneLaterPause", &CutScene, false},
    {Stage::WakeUpFirstLine, "WakeUpFirstLine", &WakeUp, true},
    {Stage::WakeUpSecondLine, "WakeUpSecondLine", &WakeUp, true},
    {Stage::DragHint, "DragHint", &Cove, true},
    {Stage::SnailHunt, "SnailHunt", &Cove, true},
    {Stage::GateDialogue, "GateDialogue", &Cove, true},
    {Stage::NestCamera, "NestCamera", &Cove, true},
    {Stage::WalkHome, "WalkHome", &Cove, true},
    {Stage::ObjectiveHand, "ObjectiveHand", &FirstClaim, true},
    {Stage::ObjectiveTapped, "ObjectiveTapped", &FirstClaim, true},
    {Stage::PreyZoneCamera, "PreyZoneCamera", &FirstUpgrade, true},
    {Stage::HoldFull, "HoldFull", &FirstUpgrade, true},
    {Stage::UpgradeHand, "UpgradeHand", &FirstUpgrade, true},
    {Stage::UpgradeScreen, "UpgradeScreen", &FirstUpgrade, true},
    {Stage::GiverCamera, "GiverCamera", &ClawGiver, true},
    {Stage::GiverDialogue, "GiverDialogue", &ClawGiver, true},
    {Stage::QuestPopup, "QuestPopup", &ClawGiver, true},
    {Stage::GearHand, "GearHand", &Inventory, true},
    {Stage::ItemHand, "ItemHand", &Inventory, true},
    {Stage::EquipHand, "EquipHand", &Inventory, true},
    {Stage::MergeButtonHand, "MergeButtonHand", &Merge, true},
    {Stage::MergeCardHand, "MergeCardHand", &Merge, true},
    {Stage::MergeConfirm, "MergeConfirm", &Merge, true},
    {Stage::DiaryHand, "DiaryHand", &Diary, true},
    {Stage::BossIntroCamera, "BossIntroCamera", &BossIntro, true},
    {Stage::BossIntroBanner, "BossIntroBanner", &BossIntro, true},
    {Stage::ResummonScreen, "ResummonScreen", &Resummon, true},
    {Stage::ResummonArrival, "ResummonArrival", &Resummon, true},
    {Stage::WaddlesCamera, "WaddlesCamera", &Waddles, true},
    {Stage::WaddlesHand, "WaddlesHand", &Waddles, true},
    {Stage::BottleCarried, "BottleCarried", &Bottle, true},
    {Stage::BottleFlying, "BottleFlying", &Bottle, true},
    {Stage::BottleDiscovery, "BottleDiscovery", &Bottle, true},
    {Stage::BottleMap, "BottleMap", &Bottle, true},
    {Stage::CageCamera, "CageCamera", &Bottle, true},
    {Stage::ChestCamera, "ChestCamera", &ChestStation, true},
    {Stage::ChestCarried, "ChestCarried", &ChestStation, true},
    {Stage::ChestSlotHand, "ChestSlotHand", &ChestStation, true},
    {Stage::ShopButtonHand, "ShopButtonHand", &ShopChest, true, "Shop Button"},
    {Stage::ShopKeyHand, "ShopKeyHand", &ShopChest, true, "Open With Key"},
    {Stage::ResearchButtonHand, "ResearchButtonHand", &Research, true, "Research Button"},
    {Stage::ResearchNodeHand, "ResearchNodeHand", &Research, true, "Tree/"},
    {Stage::ResearchStartHand, "ResearchStartHand", &Research, true, "Info/Start"},
    {Stage::BlessingButtonHand, "BlessingButtonHand", &Blessings, true, "Blessing Button"},
    {Stage::BlessingCardHand, "BlessingCardHand", &Blessings, true, "Blessings/"},
    {Stage::MissionButtonHand, "MissionButtonHand", &Missions, true, "Mission Button"},
    {Stage::MissionTaskHand, "MissionTaskHand", &Missions, true, "Claim"},
    {Stage::MissionChestHand, "MissionChestHand", &Missions, true, "Chest"},
    // At a launch the screen opens by itself while a reward waits, before any hand.
    {Stage::MissionsByThemselves, "MissionsByThemselves", &Missions, true},
    {Stage::PassButtonHand, "PassButtonHand", &Pass, true, "Level Pass Button"},
    {Stage::DungeonGateScreen, "DungeonGateScreen", &FirstDungeon, true},
    {Stage::DungeonRunStarted, "DungeonRunStarted", &FirstDungeon, true},
    {Stage::DungeonClearedScreen, "DungeonClearedScreen", &FirstDungeon, true},
    {Stage::DungeonHubReveal, "DungeonHubReveal", &FirstDungeon, true},
};

const StageInfo& InfoOf(Stage stage) { return Stages[static_cast<int>(stage)]; }

enum class Interruption { Quit, Kill, StrayTaps, Death };

constexpr const char* InterruptionNames[] = {"Quit", "Kill", "StrayTaps", "Death"};

/// A level switch needs a second chapter or a dungeon, which none of these lessons can reach.
bool Applies(Stage stage, Interruption interruption)
{
    return interruption != Interruption::Death || InfoOf(stage).inWorld;
}

bool IsSpeaking() { return DialogueSystemUI::Instance && DialogueSystemUI::Instance->IsSpeaking(); }
bool IsDone(const Lesson& lesson) { return lesson.isOver ? lesson.isOver() : SaveSystem::GetBool(lesson.doneKey); }
bool IsFocusing() { return FocusObjectController::Instance && FocusObjectController::Instance->IsFocusing(); }

Ref<Transform> HandTarget()
{
    return WorldUITutorialHandler::Instance ? WorldUITutorialHandler::Instance->Target() : nullptr;
}

bool IsHandOn(std::string_view name)
{
    const Ref<Transform> target = HandTarget();
    return target && target->Path().find(name) != std::string::npos;
}

/// The button under a hand of the lesson's own on the HUD, which points without dimming the screen.
Ref<Button> HudHandButton(const Lesson& lesson)
{
    for (const Ref<HandUIIndicator>& hand : FindComponents<HandUIIndicator>()) {
        const std::string path = hand->GetTransform()->Path();
        if (hand->IsVisible() && std::ranges::any_of(lesson.hands, [&](std::string_view button) {
                return path.find(button) != std::string::npos;
            }))
            return hand->GetComponentInParent<Button>();
    }
    return nullptr;
}

/// What the lesson points at now, dimmed or not.
Ref<Transform> PointedAt(const Lesson& lesson)
{
    if (const Ref<Transform> target = HandTarget())
        return target;
    const Ref<Button> button = HudHandButton(lesson);
    return button ? button->GetTransform() : nullptr;
}

Vec3 PositionOf(std::string_view name) { return SceneObject::Find(name)->GetTransform()->Position(); }

/// Where the claw chest's trigger opens it.
Vec3 ChestSide() { return PositionOf("Pinch/Claw Chest"); }

bool PinchWillTalk()
{
    return SceneObject::Find("Pinch")->GetComponent<SideQuestGiver>()->CheckIfPrerequisiteCompleted();
}

/// A stretch of the hunt that the claw giver waits for: objectives collected and holds banked on the way.
void HuntTowardsPinch(Player& player)
{
    if (CargoStorage::Instance->IsStorageFull()) {
        (void)player.TryWalkTo(PositionOf("Nest"), 2.4f, 30);
        return;
    }
    const auto pause = [] {
        return CargoStorage::Instance->IsStorageFull() || PinchWillTalk() ||
               ObjectiveManager::Instance->CurrentObjective->IsReadyToCollect;
    };
    (void)player.HuntUntil("Snail Zone", pause, 30);
}

bool ZoneCleared(std::string_view zone)
{
    const Ref<EnemySpawnZone> grounds = SceneObject::Find(zone)->GetComponent<EnemySpawnZone>();
    return std::ranges::none_of(grounds->Entities(), [](const auto& entity) { return !entity->IsDead; });
}

void Require(Player& player, bool held, std::string_view what)
{
    if (held)
        return;
    player.Screenshot(fmt::format("unstuck_unreached_{}", what));
    throw std::runtime_error(fmt::format("Never reached {}.", what));
}

Ref<BaseSideQuest> QuestOf(std::string_view giver)
{
    return SceneObject::Find(giver)->GetComponent<SideQuestGiver>()->SideQuest();
}

/// Takes what is offered, and lets the camera come back from a newly found target.
void Settle(Player& player)
{
    if (player.StepUntil([&] { return player.CanTap("Target Detected/Continue"); }, 3))
        player.Tap("Target Detected/Continue");
    Opening::Settle(player);
}

/// Walks up to the giver and taps its button, then the popup's.
void Visit(Player& player, const std::string& giver, std::string_view button)
{
    Settle(player);
    const Vec3 at = PositionOf(giver);
    GameTest::Teleport(player, at + Vec3{0, 0, 7});
    GameTest::Teleport(player, at + Vec3{-1.3f, 0, -0.5f});
    player.Advance(1.5);
    Settle(player);
    player.Tap(giver + "/Interaction/Button");
    Require(player, player.StepUntil([&] { return player.CanTap(button); }, 3), std::string(button));
    player.Tap(button);
}

bool HandShows() { return WorldUITutorialHandler::Instance && WorldUITutorialHandler::Instance->IsVisible(); }

/// From a grown crab: Shelly's pearls, then the inventory lesson's hand on the gear button, the ring and equip.
void PlayToInventory(Player& player, Stage stage)
{
    GameTest::WaitForControl(player);
    const Ref<BaseSideQuest> pearls = QuestOf("Shelly");
    Visit(player, "Shelly", "Quest Popup/Accept");
    for (int trip = 0; trip < 4 && !pearls->IsReadyToCollect(); ++trip) {
        (void)player.HuntUntil("Hermit Zone", [&] { return pearls->IsReadyToCollect(); }, 60);
        Settle(player);
    }
    Require(player, pearls->IsReadyToCollect(), "the pearls");
    Visit(player, "Shelly", "Quest Popup/Complete");
    for (int i = 0; i < 20 && !pearls->IsCompleted(); ++i) {
        player.Advance(0.5);
        Opening::TakeReward(player);
    }
    const auto shown = [] { return IsDone(Inventory) && HandShows(); };
    Require(player, player.StepUntil(shown, 20), "the hand on the gear button");
    for (const Stage step : {Stage::GearHand, Stage::ItemHand}) {
        if (stage == step)
            return;
        player.Advance(0.5);
        player.TapAt(RectOf(HandTarget())->ScreenCenter());
        player.Advance(0.8);
        Require(player, player.StepUntil(HandShows, 6), InfoOf(step).name);
    }
}

/// Three helmets of a kind, as hunts drop them: the inventory's first opening points at the merge.
void PlayToMerge(Player& player, Stage stage)
{
    GameTest::WaitForControl(player);
    for (const int level : {3, 7, 5})
        ItemInventory::Instance->AddItem(Assets::Load<ItemData>("Coconut Helmet"), level, Rarity::Common);
    Settle(player);
    player.Advance(1);
    player.Tap("Inventory Button");
    Require(player, player.StepUntil(HandShows, 6), "the hand on the merge button");
    if (stage == Stage::MergeButtonHand)
        return;
    for (int card = 0; card < 4; ++card) {
        player.Advance(0.5);
        player.TapAt(RectOf(HandTarget())->ScreenCenter());
        player.Advance(0.8);
        Require(player, player.StepUntil(HandShows, 6), "the hand on a card");
        if (stage == Stage::MergeCardHand)
            return;
    }
}

bool Answer(Player& player, const Lesson& lesson);

/// From the chain's objective: follows the lesson's hands, starting it from the objective's row if need be, until the
/// hand is on that step.
void PlayToHand(Player& player, Stage stage)
{
    const StageInfo& info = InfoOf(stage);
    GameTest::WaitForControl(player);
    Opening::Calm(player);
    const auto there = [&] {
        const Ref<Transform> target = PointedAt(*info.lesson);
        return target && target->Path().find(info.handOn) != std::string::npos;
    };
    for (int step = 0; step < 60; ++step) {
        if (player.StepUntil(there, 0.5))
            return;
        if (!Answer(player, *info.lesson) && player.CanTap("Quest List/Objective/Card"))
            player.Tap("Quest List/Objective/Card");
    }
    Require(player, false, fmt::format("the hand on {}", info.handOn));
}

/// A crab a few snails short of the level that opens the diary: the level-up shows its button, and a hand on it.
void PlayToDiary(Player& player)
{
    GameTest::WaitForControl(player);
    Opening::Calm(player);
    const auto pointed = [&] {
        Opening::TakeReward(player);
        return HudHandButton(Diary) != nullptr;
    };
    for (int stretch = 0; stretch < 6 && !pointed(); ++stretch) {
        if (CargoStorage::Instance->IsStorageFull())
            (void)player.TryWalkTo(PositionOf("Nest"), 2.4f, 30);
        (void)player.HuntUntil("Snail Zone", [&] { return pointed() || CargoStorage::Instance->IsStorageFull(); }, 30);
        Opening::Settle(player);
    }
    Require(player, pointed(), "the hand on the diary");
}

/// Walks into the arena, and for a beaten boss summons it again from the offer there.
void ApproachTheBoss(Player& player, const Lesson& lesson)
{
    if (&lesson == &Resummon && !BossStands()) {
        if (player.CanTap("King Lobster Zone/Offer/Button"))
            player.Tap("King Lobster Zone/Offer/Button");
        if (player.StepUntil([&] { return player.CanTap("Resummon Screen/Summon"); }, 2)) {
            player.Advance(1);
            if (player.CanTap("Resummon Screen/Summon"))
                player.Tap("Resummon Screen/Summon");
        }
    }
    (void)player.TryWalkTo(BossZone()->GetTransform()->Position(), 6, 5);
}

/// Where the chest lesson leads next: to a chest lying out, or with one on the back to the station.
std::optional<Vec3> ChestWay()
{
    if (IsCarryingChest())
        return TreasureChestStation::Instance->GetTriggerTransform()->Position();
    const auto lying = TreasureChestManager::Instance->GetChestSpawnersWithAvailableChestToPickup();
    if (lying.empty())
        return std::nullopt;
    return lying.front()->GetTransform()->Position();
}

/// The lesson begins at the nest: the camera shows the station and a chest, the crab carries it over, and the station's
/// screen points at the first slot.
void PlayToChest(Player& player, Stage stage)
{
    GameTest::WaitForControl(player);
    Opening::Calm(player);
    const Vec3 nest = PositionOf("Nest");
    // The hold is banked as the crab comes home, and the station opens at a homecoming past that experience.
    const auto opened = [] { return FocusCameraController::IsActive(); };
    for (int trip = 0; trip < 4 && !opened() && !SaveSystem::GetBool("ChestOpenerTutorialKey"); ++trip) {
        (void)player.HuntUntil("Snail Zone", [] { return CargoStorage::Instance->IsStorageFull(); }, 40);
        Opening::Settle(player);
        // The camera takes over on the way in.
        for (const double end = Time::UnscaledNow() + 20; !opened() && Time::UnscaledNow() < end;)
            player.Approach(nest, 2);
        player.Release();
    }
    Require(player, player.StepUntil(opened, 5), "the camera on the station");
    if (stage == Stage::ChestCamera)
        return;
    Opening::Settle(player);
    // The chest jumps onto a crab that steps up to it, so a crab already beside it steps back first.
    for (int stretch = 0; stretch < 6 && !IsCarryingChest(); ++stretch)
        if (const std::optional<Vec3> chest = ChestWay()) {
            (void)player.TryWalkTo(*chest + Vec3{0, 0, 5}, 1, 5);
            (void)player.TryWalkTo(*chest, 0.5f, 5);
            (void)player.StepUntil(IsCarryingChest, 1);
        }
    Require(player, IsCarryingChest(), "the chest on the crab's back");
    if (stage == Stage::ChestCarried)
        return;
    for (int stretch = 0; stretch < 10 && !HandTarget(); ++stretch)
        (void)player.TryWalkTo(*ChestWay(), 0.5f, 5);
    Require(player, player.StepUntil([] { return HandTarget() != nullptr; }, 5), "the hand on the slot");
}

/// Banks a hold or two until the camera turns to Waddles at a homecoming, then walks up to him for the hand.
void PlayToWaddles(Player& player, Stage stage)
{
    GameTest::WaitForControl(player);
    Opening::Calm(player);
    const Vec3 nest = PositionOf("Nest");
    const auto focusing = [] { return FocusObjectController::Instance->IsFocusing(); };
    for (int trip = 0; trip < 4 && !focusing(); ++trip) {
        (void)player.HuntUntil("Snail Zone", [] { return CargoStorage::Instance->IsStorageFull(); }, 40);
        Opening::Settle(player);
        for (const double end = Time::UnscaledNow() + 20; !focusing() && Time::UnscaledNow() < end;) {
            Opening::TakeReward(player);
            player.Approach(nest, 2);
        }
        player.Release();
    }
    Require(player, focusing(), "the camera on Waddles");
    if (stage == Stage::WaddlesCamera)
        return;
    Opening::Settle(player);
    (void)player.TryWalkTo(PositionOf("Waddles") + Vec3{-1.3f, 0, -0.5f}, 1, 30);
    Require(player, player.StepUntil([] { return HandTarget() != nullptr; }, 5), "the hand on Waddles's button");
}

/// From the chain's hunt of the boss, or its summons after the win, to the moment.
void PlayToBoss(Player& player, Stage stage)
{
    GameTest::WaitForControl(player);
    Opening::Calm(player);
    const Vec3 arena = BossZone()->GetTransform()->Position();
    if (stage == Stage::BossIntroCamera || stage == Stage::BossIntroBanner) {
        const auto shown = [] { return BossFocusController::Instance->IsShowingBossIntro(); };
        for (int stretch = 0; stretch < 12 && !shown(); ++stretch)
            (void)player.TryWalkTo(arena, 2, 5);
        Require(player, shown(), "the boss's intro");
        if (stage == Stage::BossIntroBanner)
            Require(player, player.StepUntil([&] { return player.CanTap("Boss Intro/Fight"); }, 15), "Fight");
        return;
    }
    // The boss of the chain's earlier hunt stands until the crab beats it again.
    if (BossStands())
        EXPECT_TRUE(Fighter::FightBoss(player, BossZoneName).won);
    const auto offered = [&] {
        Opening::TakeReward(player);
        return player.CanTap("King Lobster Zone/Offer/Button");
    };
    for (int stretch = 0; stretch < 12 && !offered(); ++stretch)
        (void)player.TryWalkTo(arena - Vec3{0, 0, 4}, 1.5f, 5);
    Require(player, player.StepUntil(offered, 3), "the offer to summon the boss");
    player.Tap("King Lobster Zone/Offer/Button");
    // A rare find from the fight may show its reveal over the screen as it opens.
    Require(player,
            player.StepUntil(
                [&] {
                    Opening::TakeReward(player);
                    return player.CanTap("Resummon Screen/Summon");
                },
                3),
            "the summons");
    if (stage == Stage::ResummonScreen)
        return;
    // Once the screen has settled; a rare find from the fight may show its reveal over it first.
    player.Advance(1);
    Require(player,
            player.StepUntil(
                [&] {
                    Opening::TakeReward(player);
                    return player.CanTap("Resummon Screen/Summon");
                },
                3),
            "the summons, once a reveal over it is put away");
    player.Tap("Resummon Screen/Summon");
    Require(player, player.StepUntil(BossStands, 3), "the summoned boss");
}

/// At a launch with a reward waiting, the missions' screen opens by itself.
void PlayToMissionsByThemselves(Player& player)
{
    GameTest::WaitForControl(player);
    const auto shown = [] { return MissionCenterUI::Instance && MissionCenterUI::Instance->IsVisible(); };
    // The offers that open before it are put away.
    for (int pass = 0; pass < 20 && !shown(); ++pass) {
        player.Advance(1.5);
        if (!shown() && player.CanTap("Close"))
            player.Tap("Close");
    }
    Require(player, player.StepUntil(shown, 5), "the missions' screen opening by itself");
    player.Advance(1);
}

/// The crab carries its first bottle to the boat: the bottle flies aboard, uncovers a piece of the map, the map shows,
/// and once it is put away the camera shows the cage.
void PlayToBottle(Player& player, Stage stage)
{
    GameTest::WaitForControl(player);
    Opening::Calm(player);
    Require(player, SaveSystem::GetInt(FirstBottleKey) == 2, "the bottle on the crab's back");
    if (stage == Stage::BottleCarried) {
        (void)player.TryWalkTo((player.Position() + MapBoat) * 0.5f, 2, 10);
        return;
    }
    GameTest::Teleport(player, MapBoat + Vec3{0, 0, -8});
    GameTest::Teleport(player, MapBoat);
    Require(player, player.StepUntil(WorldUITutorialHandler::IsBlocking, 2), "the bottle's flight");
    if (stage == Stage::BottleFlying)
        return;
    Require(player, player.StepUntil([] { return SaveSystem::GetInt(FirstBottleKey) == 3; }, 3), "the bottle aboard");
    player.Advance(1.5);
    if (stage == Stage::BottleDiscovery)
        return;
    Require(player, player.StepUntil([] { return SaveSystem::HasKey("TM-Bootle-1") && IsMapShowing(); }, 15),
            "the map");
    player.Advance(0.5);
    if (stage == Stage::BottleMap)
        return;
    player.Tap("Treasure Map/Close");
    Require(player, player.StepUntil(CageCameraOn, 3), "the camera on the cage");
}

bool RunOver()
{
    const DungeonRunPtr run = DungeonManager::Instance->CurrentRun();
    return run && !run->IsInRun();
}

/// From the chain's objective: to the gate's screen, into the run, through the rooms to the cleared screen, and back
/// out to the hub's button coming up on the bar.
void PlayToDungeon(Player& player, Stage stage)
{
    GameTest::WaitForControl(player);
    Opening::Calm(player);
    const Ref<DungeonEntrance> gate = DungeonEntrance::Find(Assets::Load<DungeonLevel>(FirstDungeonName));
    Require(player, static_cast<bool>(gate), "the first dungeon's gate");
    const Vec3 at = gate->GetTransform()->Position();
    GameTest::Teleport(player, at + Vec3{0, 0, -6});
    (void)player.TryWalkTo(at, 1.5f, 10);
    const std::string button = gate->GetSceneObject()->Name() + "/Interaction/Button";
    Require(player, player.StepUntil([&] { return player.CanTap(button); }, 5), "the gate's button");
    player.Tap(button);
    Require(player, player.StepUntil([&] { return player.CanTap("Dungeon Hub/Enter Button"); }, 10),
            "the gate's screen");
    if (stage == Stage::DungeonGateScreen)
        return;
    player.Tap("Dungeon Hub/Enter Button");
    Require(player, player.StepUntil([] { return InDungeon() && LevelController::Instance->IsLevelLoaded; }, 60),
            "the dungeon");
    GameTest::WaitForControl(player);
    player.Advance(1);
    if (stage == Stage::DungeonRunStarted)
        return;
    // The rooms fall at once here; the fights themselves are tested elsewhere.
    for (const double end = Time::UnscaledNow() + 120; !RunOver() && Time::UnscaledNow() < end;) {
        for (const Ref<DungeonEnemyZone>& zone : FindComponents<DungeonEnemyZone>())
            for (const Ref<Entity>& enemy : zone->LivingEnemies())
                enemy->TakeDamage(1'000'000'000, HealthComponent::DamageType::Normal);
        std::optional<Vec3> room;
        for (const Ref<DungeonEnemyZone>& zone : FindComponents<DungeonEnemyZone>())
            if (!zone->IsCleared() && (!room || Math::Distance(zone->GetTransform()->Position(), player.Position()) <
                                                    Math::Distance(*room, player.Position())))
                room = zone->GetTransform()->Position();
        if (room)
            player.Approach(*room, 1);
        else
            player.Step();
    }
    player.Release();
    Require(player, player.StepUntil([&] { return player.CanTap("Cleared Screen/Claim"); }, 15), "the cleared screen");
    if (stage == Stage::DungeonClearedScreen)
        return;
    player.Tap("Cleared Screen/Claim");
    const auto out = [&] {
        Opening::TakeReward(player);
        if (player.CanTap("Dungeon Hub/Button_Back"))
            player.Tap("Dungeon Hub/Button_Back");
        return !InDungeon() && LevelController::Instance && LevelController::Instance->IsLevelLoaded;
    };
    Require(player, player.StepUntil(out, 60), "the way back out");
    const auto revealing = [&] {
        Answer(player, FirstDungeon);
        return UnlockFeatureUI::Instance && UnlockFeatureUI::Instance->IsPlaying();
    };
    Require(player, player.StepUntil(revealing, 30), "the hub's button coming up");
}

/// Plays a new game, as the main road does, up to that moment.
void PlayTo(Player& player, Stage stage)
{
    if (InfoOf(stage).lesson == &FirstDungeon)
        return PlayToDungeon(player, stage);
    if (stage == Stage::MissionsByThemselves)
        return PlayToMissionsByThemselves(player);
    if (InfoOf(stage).lesson == &Bottle)
        return PlayToBottle(player, stage);
    if (InfoOf(stage).lesson == &Inventory)
        return PlayToInventory(player, stage);
    if (InfoOf(stage).lesson == &Merge)
        return PlayToMerge(player, stage);
    if (InfoOf(stage).handOn)
        return PlayToHand(player, stage);
    if (InfoOf(stage).lesson == &Diary)
        return PlayToDiary(player);
    if (InfoOf(stage).lesson == &BossIntro || InfoOf(stage).lesson == &Resummon)
        return PlayToBoss(player, stage);
    if (InfoOf(stage).lesson == &ChestStation)
        return PlayToChest(player, stage);
    if (InfoOf(stage).lesson == &Waddles)
        return PlayToWaddles(player, stage);
    const Ref<CutSceneController>& scene = CutSceneController::Instance;
    const auto paused = [&] { return scene && scene->IsWaitingForTap(); };
    Require(player, player.StepUntil(paused, 60), "the opening's first pause");
    if (stage == Stage::CutScenePause)
        return;
    player.Tap("Tap Area");
    Require(player, player.StepUntil(paused), "the opening's second pause");
    if (stage == Stage::CutSceneLaterPause)
        return;
    player.Tap("Skip", 60);
    Require(player, player.StepUntil(IsSpeaking, 60), "the wake-up");
    if (stage == Stage::WakeUpFirstLine)
        return;
    player.Tap("Dialogue/Tap Area");
    player.Advance(0.3);
    if (stage == Stage::WakeUpSecondLine)
        return;
    Opening::Listen(player);
    Require(player, player.StepUntil([&] { return player.Sees("Drag Hint/Label"); }), "the drag hint");
    if (stage == Stage::DragHint)
        return;
    Require(player, player.HuntUntil("Cove Snail Zone", [] { return !CargoStorage::Instance->IsStorageEmpty(); }),
            "a first snail");
    if (stage == Stage::SnailHunt)
        return;
    Require(player, player.HuntUntil("Cove Snail Zone", IsSpeaking), "the gate");
    if (stage == Stage::GateDialogue)
        return;
    Opening::Listen(player);
    if (stage == Stage::NestCamera)
        return;
    Opening::Settle(player);
    const Vec3 nest = PositionOf("Nest");
    if (stage == Stage::WalkHome) {
        (void)player.TryWalkTo((player.Position() + nest) * 0.5f, 2, 10);
        return;
    }
    (void)player.TryWalkTo(nest, 2.4f, 20);
    Require(player, player.StepUntil([] { return IsHandOn("Objective"); }), "the hand on the objective");
    if (stage == Stage::ObjectiveHand)
        return;
    player.Advance(1);
    player.TapAt(RectOf(HandTarget())->ScreenCenter());
    Require(player, IsDone(FirstClaim), "the first claim");
    // The experience is still on its way.
    player.Advance(0.2);
    if (stage == Stage::ObjectiveTapped)
        return;
    Require(player, player.StepUntil(IsFocusing, 5), "the camera on the hunting ground");
    if (stage == Stage::PreyZoneCamera)
        return;
    Opening::Settle(player);
    player.HuntUntilCargoFull("Snail Zone");
    if (stage == Stage::HoldFull)
        return;
    Opening::Settle(player);
    (void)player.TryWalkTo(nest, 2.4f);
    const auto pointed = [&] {
        Opening::TakeReward(player);
        return IsHandOn("Upgrade Button");
    };
    Require(player, player.StepUntil(pointed), "the hand on the upgrade button");
    if (stage == Stage::UpgradeHand)
        return;
    player.Advance(1);
    player.Tap("Upgrade Button");
    Require(player, player.StepUntil([] { return IsHandOn("Screens"); }), "the hand on the upgrade screen");
    if (stage == Stage::UpgradeScreen)
        return;
    player.Advance(1);
    player.TapAt(RectOf(HandTarget())->ScreenCenter());
    player.Tap("Upgrade Screen/Close");
    Opening::Settle(player);
    (void)player.TryWalkTo(nest + Vec3{0, 0, 10}, 2);
    (void)player.TryWalkTo(nest, 2.4f);
    Require(player, player.StepUntil(IsFocusing, 5), "the camera on the giver");
    if (stage == Stage::GiverCamera)
        return;
    Opening::Settle(player);
    // The giver may wait for a later objective.
    for (int stretch = 0; stretch < 40 && !PinchWillTalk(); ++stretch) {
        if (ObjectiveManager::Instance->CurrentObjective->IsReadyToCollect)
            Opening::CollectObjective(player);
        Opening::Settle(player);
        HuntTowardsPinch(player);
    }
    Opening::Settle(player);
    (void)player.TryWalkTo(ChestSide(), 1.2f, 20);
    Require(player, player.StepUntil(IsSpeaking, 5), "the giver's dialogue");
    if (stage == Stage::GiverDialogue)
        return;
    Opening::Listen(player);
    Require(player, player.StepUntil([&] { return player.CanTap("Quest Popup/Accept"); }, 5), "the quest popup");
}

/// Taps what the game asks for right now, as a player who follows it would; false when it asks for nothing.
bool Answer(Player& player, const Lesson& lesson)
{
    const Ref<CutSceneController>& scene = CutSceneController::Instance;
    if (scene && scene->IsWaitingForTap()) {
        player.Tap("Tap Area");
        return true;
    }
    if (IsSpeaking()) {
        player.Tap("Dialogue/Tap Area");
        player.Advance(0.3);
        return true;
    }
    if (const Ref<Transform> target = HandTarget(); target && target.As<RectTransform>()) {
        // The hand stays while a screen that opened later covers its target; then that screen comes first.
        const Vec2 point = RectOf(target)->ScreenCenter();
        const Ref<SceneObject> hit = Pointer::IsEnabled() ? Pointer::Raycast(point) : nullptr;
        if (hit && hit->Path().starts_with(target->Path())) {
            player.TapAt(point);
            player.Advance(0.5);
            return true;
        }
    }
    // A hand over the world points at the button that stands there.
    if (const Ref<Transform> target = HandTarget(); target && !target.As<RectTransform>()) {
        const Ref<Button> button = target->GetComponentInChildren<Button>();
        if (button && player.CanTap(RectOf(button->GetTransform()))) {
            player.Tap(RectOf(button->GetTransform()));
            player.Advance(0.5);
            return true;
        }
    }
    if (const Ref<Button> button = HudHandButton(lesson); button && player.CanTap(RectOf(button->GetTransform()))) {
        player.Tap(RectOf(button->GetTransform()));
        player.Advance(0.5);
        return true;
    }
    const Objective* objective = ObjectiveManager::Instance ? ObjectiveManager::Instance->CurrentObjective : nullptr;
    if (objective && objective->IsReadyToCollect && player.CanTap("Quest List/Objective/Card")) {
        player.Tap("Quest List/Objective/Card");
        return true;
    }
    if (player.CanTap("Dungeon Hub/Button_Back")) {
        // The dungeons' screen keeps a tier browsed to before, which may not be open yet; the player steps back to
        // the first before leaving, so that the gate opens at one it can enter.
        for (int tap = 0; tap < 6 && player.CanTap("Dungeon Hub/Tier Stepper/Left"); ++tap)
            player.Tap("Dungeon Hub/Tier Stepper/Left");
        player.Tap("Dungeon Hub/Button_Back");
        return true;
    }
    // A reward's preview, opened by a tap on its card, goes by a tap beside it.
    for (const char* button :
         {"Reward Preview/Backdrop", "Collect", "Claim", "Rare Item/Continue", "Area Pack Popup/Close",
          "Revive/Give Up", "Quest Popup/Accept", "Upgrade Screen/Close", "Treasure Trail/Close", "Merge Result/Done",
          "Inventory/Close", "Target Detected/Continue", "No Ads Offer/Keep Ads", "Boss Intro/Fight",
          "Shop Chest Reveal/Skip", "Shop Chest Reveal/Continue", "Treasure Reveal/Skip", "Treasure Map/Close"})
        if (player.CanTap(button)) {
            player.Tap(button);
            return true;
        }
    return false;
}

/// Walks on along the lessons, a stretch at a time, while the crab is free.
void PlayOn(Player& player, const Lesson& lesson)
{
    // The merge lesson comes back at the inventory's next opening.
    if (&lesson == &Merge) {
        if (player.CanTap("Inventory Button"))
            player.Tap("Inventory Button");
        player.Advance(0.5);
        return;
    }
    // The diary's hand comes back by itself.
    if (&lesson == &Diary) {
        player.Advance(1);
        return;
    }
    if (&lesson == &BossIntro || &lesson == &Resummon)
        return ApproachTheBoss(player, lesson);
    if (&lesson == &FirstDungeon) {
        if (InDungeon()) {
            // A run still going is left by its pause screen; the rest of its screens lead out by themselves.
            if (player.CanTap("Run Pause"))
                player.Tap("Run Pause");
            if (player.StepUntil([&] { return player.CanTap("Run Pause Screen/Leave"); }, 1))
                player.Tap("Run Pause Screen/Leave");
            if (player.CanTap("Dungeon Hub/Button_Back"))
                player.Tap("Dungeon Hub/Button_Back");
            player.Advance(1);
        } else if (!DungeonManager::Instance->IsHubUnlocked() && !GivenObjectiveMet<ClearDungeonTierObjective>())
            // A failed attempt, at a tier the screen kept from before, is tried again in the next stretch.
            (void)Fighter::ClearDungeon(player, FirstDungeonName);
        player.Advance(0.5);
        return;
    }
    // A bottle still on the crab's back goes to the boat; a map not yet put away once is opened there again.
    if (&lesson == &Bottle) {
        if (SaveSystem::GetInt(FirstBottleKey) == 2) {
            (void)player.TryWalkTo(MapBoat, 1, 30);
        } else if (!SaveSystem::GetBool(CageShownKey) && !IsMapShowing()) {
            (void)player.TryWalkTo(MapBoat + Vec3{0, 0, -3}, 1, 30);
            if (player.StepUntil([&] { return player.CanTap("Map Boat/Interaction/Button"); }, 2))
                player.Tap("Map Boat/Interaction/Button");
        }
        player.Advance(0.5);
        return;
    }
    if (&lesson == &Waddles) {
        if (!WaddlesShown()) {
            (void)player.TryWalkTo(PositionOf("Nest") + Vec3{0, 0, 10}, 2, 10);
            (void)player.TryWalkTo(PositionOf("Nest"), 2, 10);
        } else {
            (void)player.TryWalkTo(PositionOf("Waddles") + Vec3{0, 0, 6}, 1, 20);
            (void)player.TryWalkTo(PositionOf("Waddles") + Vec3{-1.3f, 0, -0.5f}, 1, 20);
            // His mark asks for a tap on his button even where no hand points any more.
            if (player.StepUntil([&] { return player.CanTap("Waddles/Interaction/Button"); }, 2))
                player.Tap("Waddles/Interaction/Button");
        }
        player.Advance(0.5);
        return;
    }
    if (&lesson == &ChestStation) {
        if (const std::optional<Vec3> way = ChestWay()) {
            (void)player.TryWalkTo(*way + Vec3{0, 0, 5}, 1, 5);
            (void)player.TryWalkTo(*way, 0.5f, 10);
        } else
            (void)player.TryWalkTo(PositionOf("Nest"), 2, 10);
        player.Advance(0.5);
        return;
    }
    // A lesson of the chain starts again from the objective's row.
    if (lesson.origin == Origin::Chain) {
        if (player.CanTap("Quest List/Objective/Card"))
            player.Tap("Quest List/Objective/Card");
        player.Advance(1);
        return;
    }
    const Vec3 nest = PositionOf("Nest");
    if (!IsDone(Cove)) {
        if (!ZoneCleared("Cove Snail Zone"))
            (void)player.HuntUntil("Cove Snail Zone", [] { return IsSpeaking() || IsFocusing(); }, 20);
        else
            (void)player.TryWalkTo(nest, 2.4f, 20);
    } else if (!IsDone(FirstClaim)) {
        (void)player.TryWalkTo(nest, 2.4f, 20);
    } else if (!IsDone(FirstUpgrade)) {
        if (!CargoStorage::Instance->IsStorageFull())
            (void)player.HuntUntil("Snail Zone", [] { return CargoStorage::Instance->IsStorageFull(); }, 30);
        else
            (void)player.TryWalkTo(nest, 2.4f, 30);
    } else if (!PinchWillTalk()) {
        HuntTowardsPinch(player);
    } else if (Math::Distance(player.Position(), ChestSide()) > 1.2f) {
        // The giver shows at a base entry, so the crab steps out first.
        (void)player.TryWalkTo(nest + Vec3{0, 0, 10}, 2, 20);
        (void)player.TryWalkTo(nest, 2.4f, 20);
        if (!player.StepUntil(IsFocusing, 2))
            (void)player.TryWalkTo(ChestSide(), 1.2f, 20);
    }
    player.Advance(0.5);
}

/// From any moment of the lessons, follows the game by real input until the stick moves the crab and the lesson is
/// over. Fails the test, with a picture, when either takes too long.
void Recover(Player& player, const Lesson& lesson, const std::string& where)
{
    // Game seconds; the claw giver waits for two objectives of hunting, some minutes.
    constexpr double SteerWithin = 60, FinishWithin = 900;
    const double began = Time::UnscaledNow();
    bool steered = false;
    int waits = 0;
    while (!steered || !IsDone(lesson)) {
        const double spent = Time::UnscaledNow() - began;
        if ((!steered && spent > SteerWithin) || spent > FinishWithin) {
            player.Screenshot("unstuck_" + where);
            ADD_FAILURE() << where << ": after " << spent << " s " << (steered ? "the crab steers but " : "")
                          << (IsDone(lesson) ? "the lesson is over" : std::string(lesson.name) + " is not over")
                          << (steered ? "" : ", and the stick does not move the crab");
            return;
        }
        if (Answer(player, lesson))
            continue;
        if (!CanSteer(player)) {
            // The lessons of a feature end on its screen, which the player closes once it asks no more.
            if (lesson.givenBy && ++waits > 2 && player.CanTap("Close")) {
                player.Tap("Close");
                waits = 0;
            }
            player.Advance(0.5);
            continue;
        }
        waits = 0;
        steered = true;
        if (!IsDone(lesson))
            PlayOn(player, lesson);
    }
}

/// A tap well away from where the hand points, then a few anywhere.
void TapAstray(Player& player, uint64_t seed)
{
    const Vec2 size = Screen::Size();
    Vec2 away = size * Vec2(0.15f, 0.6f);
    if (const Ref<Transform> target = HandTarget(); target && target.As<RectTransform>())
        away = size - RectOf(target)->ScreenCenter();
    if (ReachesTheGame(away))
        player.TapAt(away);
    RandomSource random(seed);
    for (int tap = 0; tap < 5; ++tap) {
        const Vec2 point = size * Vec2{random.Value(), random.Value()};
        if (ReachesTheGame(point))
            player.TapAt(point);
        player.Advance(random.Range(0.0f, 0.3f));
    }
}

void Interrupt(Player& player, Interruption interruption, uint64_t seed)
{
    switch (interruption) {
    case Interruption::Quit: player.Quit();
    case Interruption::Kill: player.Kill();
    case Interruption::StrayTaps: TapAstray(player, seed); break;
    case Interruption::Death:
        // As the creatures would, but at once, whatever the crab is doing.
        LevelController::Instance->PlayerEntity->TakeDamage(1'000'000, HealthComponent::DamageType::Normal);
        player.Step();
        break;
    }
}

class Unstuck : public GameTest {
protected:
    /// What a player who has come through the opening chapter's first quests has saved.
    void SeedGrownCrab()
    {
        for (const char* lesson :
             {"CutSceneShowedKey", "ZodeWakeUpCutSceneShowedKey", "SSK_TutorialComplete", "SSK_Onboarded",
              "SHOWED_STAT_TUTORIAL", "SSK_UpgradeButtonUnlock", "UpgradedPlayerStatForFirstTime",
              "CLAIMED_OBJECTIVE_FOR_FIRST_TIME", "ZodeClawQuestIntrodion", "DailyReward_Unlocked"})
            Seed(lesson, "1");
        // The rolling offer and the pass, which would open by themselves, are out of the way.
        Seed("SSK_RollingOfferUnlocked", "1");
        Seed("RollingReward_Activated", "1");
        Seed("RollingReward_DelayEnd", std::to_string(DateTime::MaxTicks));
        Seed("SSK_LevelPassUnlocked", "1");
        Seed("LevelPassTutorialKey", "1");
        Seed("Experience_save_data", "200");
        for (const char* stat : {"PlayerHealth", "PlayerDamage", "PlayerCargo"})
            Seed(stat, "12");
        // Waddles's quest, which Shelly waits for, is done.
        Seed("SQ_Ch1 - Noisy Neighbours - Single_", "4");
    }

    /// What a crab at the end of the coast has saved, its chain waiting at the objective that gives the lesson.
    void SeedChain(const Lesson& lesson)
    {
        // The launch that looks the chain up would save what it sets going, so the profile is put back after it.
        const Path profile = DataFolder() / "Profile.bin";
        const std::string before = Files::Read(profile).value_or("{}");
        Launch([&](Player& player) {
            GameTest::WaitForControl(player);
            const auto& chain = Assets::Load<ObjectiveCollection>(ObjectiveCollection::MainChain)->Objectives;
            const auto gives =
                std::ranges::find_if(chain, [&](const auto& objective) { return lesson.givenBy(*objective); });
            Remember("index", std::to_string(gives - chain.begin()));
            const auto& levels = PlayerLevelManager::Instance->PlayerLevelsData->m_Data;
            Remember("experience", std::to_string(levels[lesson.level - 2].m_CumulativeXpAmount + lesson.experience));
            std::string quests;
            for (const Ref<SideQuestGiver>& giver : FindComponents<SideQuestGiver>(Inactive::Include))
                if (giver->SideQuest())
                    quests += giver->SideQuest()->Code() + "\n";
            Remember("quests", quests);
            player.Quit();
        });
        ASSERT_TRUE(Files::Replace(profile, before));
        Seed("CurrentObjectiveIndex", Recall("index"));
        Seed("Experience_save_data", Recall("experience"));
        Seed("cum_Experience_save_data", Recall("experience"));
        for (const char* stat : {"PlayerHealth", "PlayerDamage"})
            Seed(stat, std::to_string(lesson.tier));
        Seed("PlayerCargo", std::to_string(lesson.level));
        for (const char* key :
             {"SSK_InventoryButtonUnlock", "InventoryUnlockTutorialShown", "InventoryItemEquipTutorialShown",
              "InventoryItemMergeTutorialKey", "Research_LabUnlocked", "SSK_ShopButtonUnlock", "SSK_DiaryUnlocked"})
            Seed(key, "1");
        for (const char* key : LateLessons)
            if (!lesson.doneKey || std::string_view(key) != lesson.doneKey)
                Seed(key, "1");
        // The area packs, which pop up at each homecoming, are bought.
        for (int area = 2; area <= 10; ++area)
            Seed(fmt::format("Area {} Pack"
                             "purchased key",
                             area),
                 "1");
        // The blessing's reminders at a launch have all been shown.
        Seed("BlessingTutorialCounterKey", "99");
        for (const std::string& code : Strings::Split(Recall("quests"), '\n', true))
            if (&lesson != &Waddles || code.find("Neighbours") == std::string::npos)
                for (const char* given : {"NPC_SPAWN_FOCUS_TUTORIAL_", "QUEST_START_INTERACTION_TUTORIAL_",
                                          "QUEST_COMPLETE_INTERACTION_TUTORIAL_", "QUEST_COMPLETION_POPUP_TUTORIAL_"})
                    Seed(given + code, "1");
        for (const char* flag : lesson.seeds)
            Seed(flag, "1");
        if (&lesson == &Waddles)
            Unseed("SQ_Ch1 - Noisy Neighbours - Single_");
        if (lesson.doneKey)
            Unseed(lesson.doneKey);
    }

    /// Experience a few snails short of the level that opens the diary.
    void SeedShortOfDiary()
    {
        Launch([&](Player& player) {
            GameTest::WaitForControl(player);
            const auto& levels = PlayerLevelManager::Instance->PlayerLevelsData->m_Data;
            const int level = DiaryManager::Instance->m_UnlockAtNo;
            Remember("experience", std::to_string(levels[level - 2].m_CumulativeXpAmount - 20));
            player.Quit();
        });
        Seed("Experience_save_data", Recall("experience"));
        Seed("cum_Experience_save_data", Recall("experience"));
    }

    void Unseed(const std::string& key)
    {
        const Path file = DataFolder() / "Profile.bin";
        Json profile = Json::Parse(Files::Read(file).value_or("{}")).value();
        profile["dataItems"].Remove(key);
        ASSERT_TRUE(Files::Replace(file, profile.Dump()));
    }

    /// From a fresh profile: plays to the moment, interrupts, and recovers in the same launch or the next.
    void Check(Stage stage, Interruption interruption, int extraFrames = 0, uint64_t seed = 1)
    {
        const StageInfo& info = InfoOf(stage);
        const std::string where = fmt::format("{}_{}", info.name, InterruptionNames[static_cast<int>(interruption)]);
        options.seed = seed;
        // Each case starts from a new game.
        for (const Path& file : Files::List(DataFolder()))
            Files::Remove(file);
        if (info.lesson->origin != Origin::NewGame)
            SeedGrownCrab();
        if (info.lesson->origin == Origin::Chain)
            SeedChain(*info.lesson);
        if (info.lesson == &Diary)
            SeedShortOfDiary();
        if (info.lesson == &Bottle)
            Seed(FirstBottleKey, "2");
        // Opened on an earlier launch, so that this one starts with the screen.
        if (stage == Stage::MissionsByThemselves)
            Seed("SSK_MissionCenterUnlocked", "1");
        if (info.lesson == &Merge)
            for (const char* key :
                 {"SSK_InventoryButtonUnlock", "InventoryUnlockTutorialShown", "InventoryItemEquipTutorialShown"})
                Seed(key, "1");
        Launch([&](Player& player) {
            PlayTo(player, stage);
            player.Step(extraFrames);
            Interrupt(player, interruption, seed);
            Recover(player, *info.lesson, where);
        });
        if (interruption == Interruption::Quit || interruption == Interruption::Kill)
            Launch([&](Player& player) { Recover(player, *info.lesson, where); });
    }
};

using Case = std::tuple<Stage, Interruption>;

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const StageInfo& info : Stages)
        for (const Interruption interruption :
             {Interruption::Quit, Interruption::Kill, Interruption::StrayTaps, Interruption::Death})
            if (Applies(info.stage, interruption))
                cases.emplace_back(info.stage, interruption);
    return cases;
}

/// The claw giver's steps need minutes of hunting before and after each interruption, so the quick run takes one
/// interruption of each and the soak the rest.
bool IsQuick(const Case& c)
{
    const auto [stage, interruption] = c;
    switch (stage) {
    case Stage::GiverCamera: return interruption == Interruption::Kill;
    case Stage::GiverDialogue: return interruption == Interruption::StrayTaps;
    case Stage::QuestPopup: return interruption == Interruption::Quit;
    // The pearls take a hunt among the hermits first.
    case Stage::GearHand: return interruption == Interruption::Quit;
    case Stage::ItemHand:
    case Stage::EquipHand: return false;
    // The diary waits for a level's worth of hunting, and the chest for a hold or two.
    case Stage::DiaryHand:
    case Stage::ChestCamera:
    case Stage::ChestCarried:
    case Stage::ChestSlotHand:
    // A summons spent on a boss that a relaunch loses would be lost.
    case Stage::ResummonArrival: return interruption == Interruption::Kill;
    case Stage::ResummonScreen: return interruption == Interruption::StrayTaps;
    // A quit relaunches the same as a kill.
    case Stage::BottleCarried:
    case Stage::BottleFlying:
    case Stage::BottleDiscovery:
    case Stage::BottleMap:
    case Stage::CageCamera: return interruption != Interruption::Quit;
    // Most ways back lead through the dungeon again, minutes of fighting; the quick run keeps the short ones.
    case Stage::DungeonGateScreen:
    case Stage::DungeonRunStarted: return false;
    case Stage::DungeonClearedScreen: return interruption == Interruption::StrayTaps;
    case Stage::DungeonHubReveal: return interruption == Interruption::Kill;
    default:
        // Of the lessons of the chain, those that relaunch or tap astray.
        return InfoOf(stage).lesson->origin != Origin::Chain || interruption == Interruption::Kill ||
               interruption == Interruption::StrayTaps;
    }
}

std::vector<Case> Cases(bool quick)
{
    std::vector<Case> cases;
    std::ranges::copy_if(AllCases(), std::back_inserter(cases), [&](const Case& c) { return IsQuick(c) == quick; });
    return cases;
}

std::string PrintCase(const testing::TestParamInfo<Case>& info)
{
    const auto [stage, interruption] = info.param;
    return fmt::format("{}_{}", InfoOf(stage).name, InterruptionNames[static_cast<int>(interruption)]);
}

class UnstuckAt : public Unstuck, public testing::WithParamInterface<Case> {};

TEST_P(UnstuckAt, TheLessonResumesOrEndsAndTheCrabSteers)
{
    const auto [stage, interruption] = GetParam();
    Check(stage, interruption);
}

INSTANTIATE_TEST_SUITE_P(Lessons, UnstuckAt, testing::ValuesIn(Cases(true)), PrintCase);

using UnstuckSoakAt = UnstuckAt;

TEST_P(UnstuckSoakAt, TheLessonResumesOrEndsAndTheCrabSteers)
{
    const auto [stage, interruption] = GetParam();
    Check(stage, interruption);
}

INSTANTIATE_TEST_SUITE_P(Lessons, UnstuckSoakAt, testing::ValuesIn(Cases(false)), PrintCase);

/// The same, at moments a few frames apart across each lesson's stretch, with other taps.
class UnstuckSoak : public Unstuck, public testing::WithParamInterface<int> {};

TEST_P(UnstuckSoak, InterruptedAtAnyFrameTheLessonsLetThePlayerGo)
{
    RandomSource random(GetParam());
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        const std::vector<Case> cases = AllCases();
        const Case pick = cases[random.Range(0, Count(cases))];
        Check(std::get<0>(pick), std::get<1>(pick), random.Range(0, 90), GetParam() * 100 + round);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, UnstuckSoak, testing::Range(0, 10));

} // namespace
} // namespace Pelanor
