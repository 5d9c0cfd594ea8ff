/*
 * Runs the game from boot into a chapter and checks the level flow: the loading events, the
 * warm-up, popups, level-up actions, walls, the crab's starting place, the camera, restarts and
 * frame rate reports. Most cases go in with Start and act on a level that is already playable,
 * while those about the load itself use Launch or load Chapter1 again and subscribe before the
 * moment they watch. Saved values are seeded and content is changed before the game starts.
 * Several cases start or load twice, to tell a first visit from a later one.
 */
#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Rendering.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/World.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/boot/quality/FPSTracker.h"
#include "game/boot/walls/WallBlock.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/cutscenes/CutSceneController.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/bosses/BossResummonManager.h"
#include "sdk/core/Loader.h"
#include "tests/analytics/Recorded.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using LevelFlow = GameTest;

// Records what the popup manager asks of it. It never closes by itself: a case raises
// OnPopupClosed to end its turn, and an empty shownAt means that it was not shown.
class TestPopup : public Component, public IStartingPopup {
    ENGINE_TYPE(TestPopup, Component)

public:
    bool IsAvailableNow() override { return available; }
    void ShowPopup() override { shownAt = Time::Now(); }
    void ShowButton() override { hasButton = true; }

    bool available = true, hasButton = false;
    std::optional<float> shownAt;
};
REGISTER(TestPopup);

class FirstObjective : public MainObjectiveEventSO {
    ENGINE_TYPE(FirstObjective, MainObjectiveEventSO)

    int ObjectiveNumber() const override { return 1; }
};
REGISTER(FirstObjective);

// Throws when its turn comes, so that a case can tell from the log when the action ran and whether
// the queue outlives it.
class BrokenAction : public Component, public ILevelUpAction {
    ENGINE_TYPE(BrokenAction, Component)

    void StartAction() override { throw std::runtime_error("broken action"); }
};
REGISTER(BrokenAction);

// The popups queue in the order of these calls, which the turn-taking case relies on.
Ref<TestPopup> AddPopup()
{
    const auto popup = SceneObject::Create("Popup")->AddComponent<TestPopup>();
    StartingPopupManager::Instance->RegisterPopup(popup);
    return popup;
}

// The fields land between the braces of a YAML mapping, so they are written as "name: value".
// Callers do this in beforeStart, so that the changed asset is there when the game launches.
void ChangeLevelManager(const std::string& fields)
{
    Content::AddFile("test/levels.add.yaml", "- {asset: LevelManager, order: 999, set: {" + fields + "}}");
}

TEST_F(LevelFlow, TheMomentsOfALoadComeInOrder)
{
    Seed("CutSceneShowedKey", "1");
    Seed("ZodeWakeUpCutSceneShowedKey", "1");
    // Stored under one key and read back under another at the end of the case: the load carries
    // the value 12.5 over to LastLeveledUpAt.
    Seed("LastLevelUpTime", "12.5");
    Launch([](Player& player) {
        ASSERT_TRUE(player.StepUntil([&] { return Orvanta::Loader::IsDone; }));
        player.Advance(0.3);
        EXPECT_TRUE(player.Sees("Splash/Studio"));
        player.Screenshot("splash");

        std::vector<std::string> moments;
        // Each note records three facts at the instant the event is raised, since the count and
        // the cover change soon afterwards. The events are static, so they can be subscribed to
        // during the splash, before the level has a controller.
        const auto note = [&](Event<>& event) {
            event.Subscribe(Owner::Process(), [&] {
                moments.push_back(fmt::format("chapter {}, waiting {}, covered {}", bool(Scenes::Find("Chapter1")),
                                              SceneLoader::Instance->WaitingForProcessCount(),
                                              SceneLoadingUI::Instance->IsShowing));
            });
        };
        note(LevelController::OnLevelStartedLoading);
        note(LevelController::OnGameplaySceneLoaded);
        note(LevelController::OnLevelLoaded);
        // Stops at the second moment, while the loading screen still covers the scene; the third
        // comes after the cover is gone.
        ASSERT_TRUE(player.StepUntil([&] { return moments.size() == 2; }));
        player.Screenshot("loading");

        WaitForControl(player);
        // The four waits are registered before the chapter scene is there and are still held when
        // it arrives. The level counts as loaded once they are down to 0.
        EXPECT_THAT(moments, testing::ElementsAre("chapter false, waiting 4, covered true",
                                                  "chapter true, waiting 4, covered true",
                                                  "chapter true, waiting 0, covered false"));
        EXPECT_EQ(SaveSystem::GetFloat("LastLeveledUpAt"), 12.5f);
    });
}

// Behind the loading screen the warm-up holds the load for its tour: one release 0.1 s after the scenes are in, one
// when the camera has visited the chapter's one stop (0.5 s), and the last 0.75 s and 10 frames later. The crab's
// placement gives the fourth a few frames in.
TEST_F(LevelFlow, TheWarmUpReleasesTheLoadOnItsTourTimes)
{
    Start([](Player& player) {
        std::optional<double> scenesIn;
        std::vector<double> releases;
        SceneLoader& loader = *SceneLoader::Instance;
        loader.OnAllSceneLoadedButWaitingOnProcessCompleted.Subscribe(Owner::Process(),
                                                                      [&] { scenesIn = Time::Now(); });
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        ASSERT_TRUE(player.StepUntil([&] { return scenesIn.has_value(); }));
        // Looks at the count once a frame and notes one time for each unit it has dropped. If it
        // went from 4 to 2 within a frame, the inner loop would add the same time twice, so the
        // list still ends with four entries.
        for (int waiting = loader.WaitingForProcessCount(); waiting > 0; player.Step())
            for (; waiting > loader.WaitingForProcessCount(); --waiting)
                releases.push_back(Time::Now() - *scenesIn);
        ASSERT_EQ(releases.size(), 4u);
        EXPECT_LT(releases[0], 0.1);
        EXPECT_NEAR(releases[1], 0.1, 0.02);
        EXPECT_NEAR(releases[2], 0.6, 0.02);
        // The sum is 0.1 + 0.5 + 0.75 = 1.35 s, and ten frames at 60 a second add 0.167 s, which
        // makes about 1.517 s.
        EXPECT_NEAR(releases[3], 1.35 + 10 / 60.0, 0.03);
        WaitForControl(player);
    });
}

TEST_F(LevelFlow, AStrayOpenSceneDoesNotAnnounceTheLevelEarly)
{
    Start([](Player& player) {
        std::vector<bool> essentialSceneWasThere;
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        // Waits for the controller of the new load, which is there but not yet loaded, so that the
        // stray scene opens in the middle of the load.
        ASSERT_TRUE(
            player.StepUntil([] { return LevelController::Instance && !LevelController::Instance->IsLevelLoaded; }));
        // Opened beside the level, it would make up the count before the chapter's own scene arrives.
        World::NewScene("Stray");
        LevelController::OnGameplaySceneLoaded.Subscribe(
            Owner::Process(), [&] { essentialSceneWasThere.push_back(bool(Scenes::Find("Chapter1"))); });
        WaitForControl(player);
        // One entry that is true means the event came once, and not before Chapter1 was there.
        EXPECT_THAT(essentialSceneWasThere, testing::ElementsAre(true));
    });
}

TEST_F(LevelFlow, ARejectedControllerLeavesTheEventsAlone)
{
    Start([](Player& player) {
        player.AllowError("");
        // The 1 stands for the subscription made on the next line. An equal count at the end shows
        // that the rejected twin neither left a subscription behind nor took away one that belongs
        // to the first controller.
        const int subscribers = LevelController::OnLevelLoaded.Count() + 1;
        LevelController::OnLevelLoaded.Subscribe(Owner::Process(), [] {});
        const auto duplicate = SceneObject::Create("Twin")->AddComponent<LevelController>();
        player.Step();
        // The reference turns false once its component is destroyed, so this shows that the twin
        // is gone within a step.
        EXPECT_FALSE(duplicate);
        EXPECT_TRUE(LevelController::Instance);
        EXPECT_EQ(LevelController::OnLevelLoaded.Count(), subscribers);
    });
}

TEST_F(LevelFlow, WithoutItsCutSceneTheGameStartsAllTheSame)
{
    // The error is announced before the launch because the empty reference is met during the start
    // itself.
    beforeStart = [](Player& player) {
        player.ExpectError("invalid AssetReference");
        ChangeLevelManager("m_CutSceneRef: ''");
    };
    Launch([](Player& player) {
        // The chapter still counts as loaded once, so the missing cut-scene is passed over and
        // does not hold the start.
        EXPECT_TRUE(player.StepUntil(
            [] { return LevelManager::Instance && LevelManager::Instance->ChapterLoadedCounter == 1; }));
    });
}

TEST_F(LevelFlow, WithoutItsMainSceneTheGameTellsThePlayer)
{
    Seed("CutSceneShowedKey", "1");
    beforeStart = [](Player& player) {
        player.ExpectError("m_MainSceneRef is not set");
        ChangeLevelManager("m_MainSceneRef: ''");
    };
    Launch([](Player& player) {
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Alert/Okay"); }));
        // With the alert up, nothing from the failed attempt is still waiting, so the retry begins
        // from a clean count.
        EXPECT_EQ(SceneLoader::Instance->WaitingForProcessCount(), 0);
        player.Tap("Alert/Okay");
        player.Advance(1);
        // Once for the first attempt and once for the retry that Okay sets off.
        EXPECT_EQ(player.Logged("m_MainSceneRef is not set"), 2);
    });
}

TEST_F(LevelFlow, PopupsTakeTurnsAtTheFirstLoadAndOnlyShowButtonsLater)
{
    beforeStart = [](Player&) {
        // Empties the popup list of the Gameplay scene, so that the turns measured here are not
        // shifted by the game's own popups from that list.
        Content::AddFile("test/popups.add.yaml", "- {scene: Gameplay, at: Starting Popups, order: 9999, "
                                                 "set: {StartingPopupManager: {m_StartingPopups: []}}}");
    };
    Start([](Player& player) {
        const float loadedAt = Time::Now();
        // Two of the four must be passed over: one is destroyed after it was registered and one
        // says that it is not available.
        const auto first = AddPopup(), gone = AddPopup(), idle = AddPopup(), last = AddPopup();
        Destroy(gone);
        idle->available = false;

        // The first popup is due about 1.58 s after the load: 1 s, five frames (0.083 s) and a
        // pause of 0.5 s. At 3 s the last one still has to wait, because the first has not been
        // closed.
        player.Advance(3);
        // The level pass, registered by its button, takes the first turn and is done at once: one pause more.
        EXPECT_NEAR(first->shownAt.value() - loadedAt, 1 + 5 / 60.0 + 0.5, 0.04);
        EXPECT_FALSE(last->shownAt);
        const float closedAt = Time::Now();
        // Closing hands the turn on. The destroyed and the unavailable popup cost no pause of
        // their own, so the last one follows after a single 0.5 s.
        first->OnPopupClosed.Raise();
        player.Advance(1);
        EXPECT_NEAR(last->shownAt.value() - closedAt, 0.5, 0.04);
        EXPECT_FALSE(idle->shownAt);
        EXPECT_TRUE(StartingPopupManager::Instance->IsCurrentlyRunning);
        // Closing the last popup ends the run at once, with no further step of the game.
        last->OnPopupClosed.Raise();
        EXPECT_FALSE(StartingPopupManager::Instance->IsCurrentlyRunning);

        // Within the same session, a popup registered after a second load gets its button but no
        // turn. The 1.2 s are past the first second that the earlier turns waited.
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        WaitForControl(player);
        const auto later = AddPopup();
        player.Advance(1.2);
        EXPECT_TRUE(later->hasButton);
        EXPECT_FALSE(later->shownAt);
    });
}

TEST_F(LevelFlow, AnOldSaveGetsTheResummonTokensThatItPassed)
{
    Seed("CurrentObjectiveIndex", "1");
    Start([](Player& player) {
        BossResummonManager::Instance->m_UnlockObjective = Assets::Create<FirstObjective>();
        Currency& tokens = *CurrencyManager::Instance->ResummonCurrency;
        // Puts the soft maximum 7 above the present balance, so that there is room for a grant.
        // The account must then end exactly at that maximum.
        tokens.SoftMaxAmount = tokens.CurrencyInAccount() + 7;
        ASSERT_TRUE(player.StepUntil([] { return BossResummonManager::Instance->IsUnlocked(); }, 5));
        EXPECT_EQ(tokens.CurrencyInAccount(), tokens.SoftMaxAmount);
    });
}

TEST_F(LevelFlow, AWallOpensAfterTheRewardAndStaysOpen)
{
    // The ray runs along the ground through the wall's place, from z 18 to z 24. A hit means that
    // the way is blocked, hence the negation.
    const auto isOpen = [] { return !Navigation::Raycast({0, 0, 18}, {0, 0, 24}); };
    Start([&](Player& player) {
        // West of the gull on the barrel, whose bark would cover the wall's level.
        Teleport(player, {-3, 0, 16});
        player.Advance(0.5);
        player.Screenshot("wall_closed");
        EXPECT_EQ(player.Reads("Wall 2/Level"), "03");
        EXPECT_FALSE(isOpen());

        // Added before the level rises, so that it is in the queue when the level-up actions run.
        LevelUpActionsController::Instance->AddToILevelUpAction(
            SceneObject::Create("Last")->AddComponent<BrokenAction>());
        player.ExpectError("broken action");
        const Ref<WallGate> gate = SceneObject::Find("Wall 2/Gate")->GetComponent<WallGate>();
        // Enough XP for level 3, the number that the wall shows.
        CurrencyManager::Instance->XpCurrency->AddToAccount(
            LevelUpActionsController::Instance->GetXpNeededToReachLevel(3));
        player.Advance(4);
        EXPECT_FALSE(isOpen()) << "the reward screen comes first";
        // The time of the level-up is saved before the reward is claimed, so it does not depend on
        // the player finishing the screens.
        EXPECT_GT(SaveSystem::GetFloat("LastLeveledUpAt"), 0);

        player.Tap("Level Up Reward/Claim");
        player.Tap("Reward Panel/Collect", 5);
        // The times below count from the moment the gate's camera leads. At 0.9 s the mesh has not
        // moved, at 1.5 s it is on its way down, and at 3.1 s it has come to rest 6 units lower.
        ASSERT_TRUE(player.StepUntil([&] { return VirtualCamera::Leader() == gate->m_FocusCamera; }));
        player.Advance(0.9);
        EXPECT_EQ(gate->m_Mesh->LocalPosition().y, 0);
        player.Advance(0.6);
        player.Screenshot("wall_sinking");
        player.Advance(1.6);
        EXPECT_EQ(gate->m_Mesh->LocalPosition().y, -6);
        // The error is expected but must not have come yet, which shows the order of the queue:
        // walls first, added actions afterwards.
        EXPECT_EQ(player.Logged("broken action"), 0) << "features come after the walls";
        // The market is shown at this level too, and the level is announced.
        ASSERT_TRUE(player.StepUntil([] { return !LevelUpActionsController::Instance->IsRunning(); }, 12));
        EXPECT_TRUE(SaveSystem::GetBool("SSK_BlackMarketUnlocked"));
        EXPECT_EQ(VirtualCamera::Leader(), CameraController::Instance->GameplayCam());
        EXPECT_FALSE(LevelUpActionsController::Instance->IsRunning());
        EXPECT_TRUE(isOpen());
    });
    // On the next start the wall is open from the beginning, because its gate is gone and not
    // merely lowered. The gate of Wall 3 remains, since level 3 does not reach it.
    Start([&](Player& player) {
        EXPECT_TRUE(isOpen());
        EXPECT_FALSE(SceneObject::Find("Wall 2/Gate"));
        EXPECT_TRUE(SceneObject::Find("Wall 3/Gate"));
    });
}

// Leaves the height out, so that a crab standing a little above or below a marker still counts as
// being there.
float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// Until the first lessons are done the crab starts where they begin, and its sub-area is left to the area detector.
TEST_F(LevelFlow, DuringTheLessonsTheCrabStartsWhereTheyBegin)
{
    StartInTutorial([](Player& player) {
        const Ref<Transform> start = TutorialManager::Instance->TutorialStartTransform();
        const Ref<PlayerBase> base = PlayerBaseOperations::Instance->DefaultPlayerBase();
        ASSERT_TRUE(start && base);
        // A condition for the test itself: if the lesson start lay beside the base, the check
        // below would pass for a crab that started at the wrong one.
        ASSERT_GT(GroundDistance(start->Position(), base->PlayerSpawnPosition()->Position()), 1);
        EXPECT_LT(GroundDistance(player.Position(), start->Position()), 0.5f);
    });
}

// Afterwards, with no base used yet, it starts at the default base, in that base's sub-area.
TEST_F(LevelFlow, AfterTheLessonsTheCrabStartsAtItsBaseInItsSubArea)
{
    Start([](Player& player) {
        const Ref<PlayerBase> base = PlayerBaseOperations::Instance->DefaultPlayerBase();
        ASSERT_TRUE(base);
        EXPECT_LT(GroundDistance(player.Position(), base->PlayerSpawnPosition()->Position()), 0.5f);
        // The area is set as part of the start, without the crab having to walk into it.
        EXPECT_EQ(AreaDetectorManager::Instance->CurrentArea, base->SubAreaId());
    });
}

TEST_F(LevelFlow, TheCameraPullsBackWhileTheCrabRuns)
{
    Start([](Player& player) {
        const auto distance = [] { return glm::length(CameraController::Instance->GameplayCam()->FollowOffset); };
        const float atRest = distance();
        JoystickController::Instance->ShowJoystickTutorial();
        player.Advance(0.3);
        player.Screenshot("joystick_hint");
        JoystickController::Instance->HideJoystickTutorial();

        const Vec3 start = player.Position();
        player.Steer({0, 1}, 1.5);
        EXPECT_GT(player.Position().z, start.z + 4);
        // Compared as a ratio, so the check holds whatever offset the camera starts from: running
        // adds a tenth to the distance.
        EXPECT_NEAR(distance() / atRest, 1.1, 0.005);
        player.Screenshot("running");
        player.Advance(2);
        // Two seconds after the stick is let go, the distance is back at its starting value, so
        // repeated runs do not add up.
        EXPECT_FLOAT_EQ(distance(), atRest);
    });
}

TEST_F(LevelFlow, AFailedLevelStartsAgainFromTheBootScene)
{
    Start([](Player& player) {
        // Held across the restart to show at the end that the failed controller was destroyed and
        // not used again.
        const Ref<LevelController> failed = LevelController::Instance;
        Instantiate(Prefab<>("main_menu"), SceneObject::Find("Screens")->GetTransform());
        player.Advance(0.5);
        player.Screenshot("main_menu");
        player.Tap("Main Menu/Play");

        failed->SetGameState(GameStates::Failed);
        // Input is off as soon as the state is set, before the failure screen has had time to
        // appear.
        EXPECT_FALSE(JoystickController::Instance->IsInputEnable());
        player.Advance(1);
        player.Screenshot("level_failed");
        player.Tap("Level Failed/Restart");
        WaitForControl(player);
        EXPECT_FALSE(failed);
    });
}

TEST_F(LevelFlow, TheFrameRateIsReportedWithItsPlaceAndAfreshInEachSubArea)
{
    // Goes through the recorded design events in order and keeps the last one that begins with
    // "FPS:". The result is empty if there is none.
    const auto lastReport = [] {
        std::string last;
        for (const std::string& name : EventNames(Services::DesignEvents::Backend))
            if (name.starts_with("FPS:"))
                last = name;
        return last;
    };
    // Launched without seeding the key that marks the cut-scene as shown, so the report is made
    // while it plays and carries "Cutscene" in place of a sub-area.
    Launch([&](Player& player) {
        ASSERT_TRUE(player.StepUntil([] { return static_cast<bool>(CutSceneController::Instance); }, 60));
        FPSTracker::Instance->SendFPSAnalytics();
        EXPECT_EQ(lastReport(), "FPS:Cutscene");
    });
    Start([&](Player& player) {
        player.Advance(1);
        EXPECT_GT(FPSTracker::Instance->AverageFps(), 0);
        // Raised with the area that the crab is already in: the event alone clears the average,
        // and no real change of place is needed.
        AreaDetectorManager::Instance->OnAreaChanged.Raise(AreaDetectorManager::Instance->CurrentArea);
        EXPECT_EQ(FPSTracker::Instance->AverageFps(), 0) << "a new sub-area starts a new average";
        FPSTracker::Instance->SendFPSAnalytics();
        EXPECT_EQ(lastReport(), AreaDetectorManager::Instance->CurrentArea.ToString().insert(0, "FPS:"));
        EXPECT_THAT(lastReport(), testing::StartsWith("FPS:Ch1_Area"));

        // The next level brings an area manager of its own, which the tracker must follow too.
        LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
        WaitForControl(player);
        player.Advance(1);
        ASSERT_GT(FPSTracker::Instance->AverageFps(), 0);
        // If the tracker were still subscribed to the manager of the earlier level, this event
        // would not reach it and the average would stay above 0.
        AreaDetectorManager::Instance->OnAreaChanged.Raise(AreaDetectorManager::Instance->CurrentArea);
        EXPECT_EQ(FPSTracker::Instance->AverageFps(), 0) << "after a level change";
    });
}

TEST_F(LevelFlow, AWeakDeviceStartsOnLowQuality)
{
    // Written before the start, because the quality is chosen while the game boots.
    WriteSettings("device: {shaderLevel: 35}");
    Start([](Player&) {
        EXPECT_EQ(Rendering::Quality, QualityLevel::Low);
        EXPECT_EQ(Rendering::ResolutionScale, 0.8f);
    });
}

} // namespace
} // namespace Pelanor
