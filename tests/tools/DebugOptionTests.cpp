/*
 * Calls the game's debug options directly, without tapping through the console, and checks what
 * each one does to the managers, scenes, picture or save behind it. Press, Set and Get all go
 * through OptionOf, which looks an option up by category and label and throws if it is absent, so
 * each call also proves that the option is registered at that moment. Some options add or remove
 * others, so the order of calls within a test matters.
 */
#include "engine/console/DebugConsole.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/time/TimeManager.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/ui/settings/PauseMenuUI.h"
#include "sdk/ads/AdTestUI.h"
#include "tests/support/GameTest.h"
#include "tools/console/DebugOptions.h"
#include "tools/console/DevTools.h"

namespace Pelanor {
namespace {

// Returns a reference to one shared copy, which the next call overwrites, so use it at once. The
// copy matters because an option can add or remove others while it runs, as ToggleFPS does, and
// the registry's own entry might not stay put.
const DebugConsole::Option& OptionOf(const std::string& category, const std::string& label)
{
    const DebugConsole::Option* option = DebugConsole::Find(category, label);
    if (!option)
        throw std::runtime_error("No option " + category + "/" + label);
    static DebugConsole::Option kept;
    kept = *option;
    return kept;
}

// An action is run through the same setter as a value, with 0 passed in.
void Press(const std::string& category, const std::string& label) { OptionOf(category, label).set(0); }
void Set(const std::string& category, const std::string& label, double value) { OptionOf(category, label).set(value); }
double Get(const std::string& category, const std::string& label) { return OptionOf(category, label).get(); }

int64_t Meat() { return CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(); }

/// The share of pixels that differ between two pictures of the same size.
float Changed(const Snapshot& a, const Snapshot& b)
{
    size_t differing = 0;
    // Each pixel takes four values, of which the first two are compared. Differences of 5 and 7
    // add up to 12 and do not count; 5 and 8 make 13 and do.
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        differing += std::abs(a.pixels[i] - b.pixels[i]) + std::abs(a.pixels[i + 1] - b.pixels[i + 1]) > 12;
    return static_cast<float>(differing) / static_cast<float>(a.pixels.size() / 4);
}

TEST_F(GameTest, CurrencyDungeonAndTimeOptionsReachTheirManagers)
{
    Seed("Dungeon_HubUnlocked", "1");
    Start([](Player& player) {
        const int64_t before = Meat();
        Press("Currency", "AddMeat");
        EXPECT_EQ(Meat(), before + 100);
        // A negative amount adds its size: with -50 the total goes from before + 100 to before +
        // 150.
        Set("Currency", "CurrencyAmount", -50);
        Press("Currency", "AddMeat");
        EXPECT_EQ(Meat(), before + 150);

        // Tiers below 1 are raised to 1, so 0 and -3 both give 1. The last pair shows that the
        // tier can also come back down from 4.
        for (const auto& [asked, kept] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {4, 4}, {1, 1}}) {
            Set("Dungeon", "Dungeon Tier", asked);
            EXPECT_EQ(Get("Dungeon", "Dungeon Tier"), kept) << asked;
        }

        // The count is kept in the save, so the handler captures nothing and can go on running
        // after this lambda returns. A skipped day has to raise the hour event 24 times.
        TimeManager::OnTimeForwardByAnHour.Subscribe(
            Owner::Process(), [] { SaveSystem::SetInt("hours", SaveSystem::GetInt("hours") + 1); });
        Press("Time Management", "FastForwardByAnDay");
        EXPECT_EQ(SaveSystem::GetInt("hours"), 24);
        // The clear-limit clock follows the skips once it has been read.
        const int64_t clearLimitNow = DungeonManager::Instance->ClearLimitNowTicks();
        const int64_t offset = SaveSystem::GetLong("Dungeon_ClearLimitTimeOffset");
        Press("Time Management", "FastForwardByAnHour");
        EXPECT_EQ(SaveSystem::GetLong("Dungeon_ClearLimitTimeOffset"), offset + TimeSpan::TicksPerHour);
        // At least an hour rather than exactly one, because the clock may also move by itself
        // between the two reads. The stored offset above is compared exactly.
        EXPECT_GE(DungeonManager::Instance->ClearLimitNowTicks(), clearLimitNow + TimeSpan::TicksPerHour);
        Press("Time Management", "DebugSubscription");
        EXPECT_GE(player.Logged("Subscribed To: "), 1);
        EXPECT_GE(player.Logged("DungeonManager)"), 1) << "the clear-limit clock follows the minute skip";

        Press("Dungeon", "EnterFirstDungeon");
        ASSERT_TRUE(player.StepUntil(
            [] {
                // There is no current run until the dungeon has been entered, so the pointer is
                // tested before its clock.
                return DungeonManager::Instance->CurrentRun() &&
                       DungeonManager::Instance->CurrentRun()->IsClockRunning();
            },
            20));
        WaitForControl(player);
        EXPECT_EQ(Get("Dungeon", "IsInDungeon"), 1);
        const DungeonRunPtr run = DungeonManager::Instance->CurrentRun();
        Press("Dungeon", "SetDungeonTimeLeftTo5Seconds");
        EXPECT_NEAR(run->RemainingSeconds(), 5, 0.1);
        // With 5 seconds left, 4.5 leave about half a second and the run goes on; one more second
        // takes it past zero and it fails.
        player.Advance(4.5);
        EXPECT_TRUE(run->IsInRun());
        player.Advance(1);
        EXPECT_EQ(run->State(), DungeonRunState::Failed);
    });
}

TEST_F(GameTest, ShadowWaterAndRenderScaleChangeThePicture)
{
    Start([](Player& player) {
        Press("UI", "DisableAllCanvas");
        const Ref<Canvas> hud = FindComponent<Canvas>();
        ASSERT_TRUE(hud);
        EXPECT_TRUE(hud->IsActiveAndEnabled());
        // The first press left the HUD on. This one switches its object off, which also keeps the
        // HUD out of the pictures below.
        Press("UI", "DisableAllCanvas");
        EXPECT_FALSE(hud->GetSceneObject()->IsActiveSelf());

        // With the game paused, only an option changes the picture from one frame to the next.
        Teleport(player, {11, 0, 2});
        Time::SetScale(0);
        Rendering::Quality = QualityLevel::Medium;
        // Steps one frame before capturing, so that an option just changed has been drawn.
        const auto picture = [&player] {
            player.Step();
            return Window::Capture();
        };
        const Snapshot soft = picture();
        // Two pictures with nothing changed between them set the measure: fewer than 5 differing
        // pixels in 10,000 count as the same picture.
        EXPECT_LT(Changed(soft, picture()), 0.0005f) << "a still frame";
        Press("Game", "ToggleShadow");
        EXPECT_GT(Changed(soft, picture()), 0.002f) << "soft -> none";
        Press("Game", "ToggleShadow");
        const Snapshot hard = picture();
        // Soft and hard shadows may differ in few pixels, so any difference at all will do here.
        EXPECT_GT(Changed(soft, hard), 0.0f) << "none -> hard";
        Press("Game", "ToggleShadow");
        EXPECT_LT(Changed(soft, picture()), 0.0005f) << "three steps come back";

        // Here 1 changes the picture and 0 brings the first one back, so the checks after it can
        // still compare with the same picture.
        Set("Game", "ToggleWater", 1);
        EXPECT_GT(Changed(soft, picture()), 0.005f);
        Set("Game", "ToggleWater", 0);
        EXPECT_LT(Changed(soft, picture()), 0.0005f);
        const Snapshot& plain = soft;

        // Setting the ratio and applying it are two steps: SetRenderScale takes over the ratio set
        // last. 0.5 is applied as it is, while 5 is held to 2.
        Set("Resolution", "ResolutionRatio", 0.5);
        Press("Resolution", "SetRenderScale");
        EXPECT_EQ(Rendering::RenderScale, 0.5f);
        EXPECT_GT(Changed(plain, picture()), 0.05f);
        player.Screenshot("console_half_scale");
        Set("Resolution", "ResolutionRatio", 5);
        Press("Resolution", "SetRenderScale");
        EXPECT_EQ(Rendering::RenderScale, 2.0f);
        Rendering::RenderScale = 1;
        // A fixed count: adding or removing a define symbol means changing this number too.
        EXPECT_EQ(Count(ActiveDefineSymbols::All), 52);
    });
}

TEST_F(GameTest, OptionsOfAbsentManagersWarnInsteadOfFailing)
{
    Start([](Player& player) {
        PauseMenuUI::OnDebugConsoleRequested.Raise();
        Set("Game", "ToggleTraderNpc", 0);
        // Pressed twice, so that the player is back as it was before the level changes.
        Press("Game", "TogglePlayer");
        Press("Game", "TogglePlayer");
        Press("Addressable", "DownloadChapter2");
        Press("Game", "GoOtherChapter");
        // The second press comes while the first load is still running. It must log one warning
        // and start nothing, which leaves the counter at 2: the starting level and one switch.
        Press("Game", "GoOtherChapter");
        EXPECT_EQ(player.Logged(LogLevel::Warning, "A level is loading"), 1);
        WaitForControl(player);
        EXPECT_EQ(LevelManager::Instance->ChapterLoadedCounter, 2);
    });
}

TEST_F(GameTest, ClearDataEmptiesTheSaveAndTheEnginesPreferences)
{
    Start([](Player&) {
        // One key in each store, since the save and the engine's preferences are separate and
        // ClearData has to empty both.
        SaveSystem::SetInt("Debug_Kept", 3);
        Preferences::SetInt("Debug_Flag", 1);
        Press("SaveSystem", "ClearData");
        EXPECT_FALSE(SaveSystem::HasKey("Debug_Kept"));
        EXPECT_FALSE(Preferences::HasKey("Debug_Flag"));
    });
}

// The trader's structure stays hidden until its objective, so it is not found at the start.
TEST_F(GameTest, NamedSwitchesFindTheirObjectsInTheFirstChapter)
{
    Start([](Player& player) {
        for (const auto& [option, name] :
             std::vector<std::pair<std::string, std::string>>{{"ToggleChestOpener", "Chest Opener 2"},
                                                              {"ToggleMainQuest", "Main Quest"},
                                                              {"ToggleEnvironment", "Area Blockouts"},
                                                              {"ToggleUI", std::string(DebugOptions::UiRootName)}}) {
            // Looked up while it is still active, and held, so that its state can be read after
            // the switch has turned it off.
            const Ref<SceneObject> object = SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            // The console reads a switch as it draws it; only that read finds the UI root.
            EXPECT_EQ(Get("Game", option), 1) << option;
            Set("Game", option, 0);
            EXPECT_FALSE(object->IsActiveSelf()) << option;
            Set("Game", option, 1);
            EXPECT_TRUE(object->IsActiveSelf()) << option;
        }
        Press("Ad", "MediationDebugger");
        player.Step();
        EXPECT_TRUE(FindComponent<Orvanta::AdTestUI>()) << "the ad test screen";
    });
}

TEST_F(GameTest, SceneTogglesOutliveTheScenesTheyShow)
{
    Start([](Player& player) {
        PauseMenuUI::OnDebugConsoleRequested.Raise();
        Set("Game", "ToggleEntities", 0);
        // Collected before the switch is used, together with whether each model has limbs, so that
        // the bodies it hides can still be checked afterwards.
        std::vector<std::pair<Ref<Model>, bool>> models;
        for (const Ref<Model>& model : FindComponents<Model>())
            models.emplace_back(model, model->HasLimbs());
        Set("Game", "ToggleSkinnedMesh", 0);
        // Only the bodies with limbs go; rigid props stay.
        for (const auto& [model, limbed] : models)
            EXPECT_EQ(model->GetSceneObject()->IsActiveSelf(), !limbed) << model->Path();
        // Both kinds must be present in the scene, or the loop above would prove only half of the
        // rule.
        EXPECT_TRUE(std::ranges::any_of(models, [](const auto& model) { return model.second; }));
        EXPECT_FALSE(std::ranges::all_of(models, [](const auto& model) { return model.second; }));
        Set("Game", "ToggleTraderNpc", 0);
        Press("UI", "DisableAllCanvas");
        // This adds the "Scene Toggle" entries used below.
        Press("Game", "CreateEnvironmentButtons");
        const std::string environment = "Chapter1 Environment Main";
        Set("Scene Toggle", environment, 0);
        const Ref<Scene> scene = Scenes::Find(environment);
        ASSERT_TRUE(scene);
        EXPECT_FALSE(scene->TopObjects().front()->IsActiveSelf());
        Set("Scene Toggle", environment, 1);
        EXPECT_TRUE(scene->TopObjects().front()->IsActiveSelf());

        // The first press adds a switch for scenes that may be loaded and unloaded, and the
        // second, further down, removes them. Boot is not offered.
        Press("Game", "ToggleSceneUnloader");
        ASSERT_NE(DebugConsole::Find("Scenes", "Gallery"), nullptr);
        EXPECT_EQ(DebugConsole::Find("Scenes", "Boot"), nullptr);
        Set("Scenes", "Gallery", 1);
        // Loading and unloading take some frames, so both are waited for instead of being checked
        // at once.
        ASSERT_TRUE(player.StepUntil([] { return static_cast<bool>(Scenes::Find("Gallery")); }, 5));
        EXPECT_EQ(Get("Scenes", "Gallery"), 1);
        Set("Scenes", "Gallery", 0);
        ASSERT_TRUE(player.StepUntil([] { return !Scenes::Find("Gallery"); }, 5));
        const Ref<AdditiveSceneToggleManager> toggles = FindComponent<AdditiveSceneToggleManager>();
        for (const auto& [name, excluded] : {std::pair("MainGameplay", true), std::pair("cut scene 2", true),
                                             std::pair("Chapter2", false), std::pair("Gallery", false)})
            EXPECT_EQ(toggles->IsExcluded(name), excluded) << name;
        // The active scene stays, whatever its switch is told.
        const std::string active = Scenes::Active()->Name();
        toggles->SetSceneState(active, Scenes::Active()->BuildIndex(), false);
        // Ten frames give an unload, had one been started, time to show.
        player.Step(10);
        EXPECT_TRUE(Scenes::Find(active));
        Press("Game", "ToggleSceneUnloader");
        EXPECT_EQ(DebugConsole::Find("Scenes", "Gallery"), nullptr);

        // What the options cached is gone after a level switch; using them again must not touch it.
        Press("Game", "GoOtherChapter");
        WaitForControl(player);
        // Each of these options was used in the first chapter and may still hold objects from it.
        // The calls have no checks of their own; getting through them is the test.
        Set("Game", "ToggleEntities", 1);
        Set("Game", "ToggleSkinnedMesh", 1);
        Set("Game", "ToggleTraderNpc", 1);
        Press("UI", "DisableAllCanvas");
        Set("Scene Toggle", environment, 0);
        Set("Scene Toggle", "Chapter2 Environment Main", 0);
        // CreateEnvironmentButtons was not pressed again, yet the entry for the second chapter
        // must exist, since OptionOf throws for a missing one. Off and then on has to leave the
        // new scene showing.
        Set("Scene Toggle", "Chapter2 Environment Main", 1);
        EXPECT_TRUE(Scenes::Find("Chapter2 Environment Main")->TopObjects().front()->IsActiveSelf());
    });
}

TEST_F(GameTest, FrameRateQualityAndRemoteConfigOptionsComeWithTheirSwitches)
{
    Start([](Player& player) {
        Set("Game", "EnableFpsMonitor", 1);
        // A second of frames gives the monitor something to measure before its rate is read.
        player.Advance(1);
        EXPECT_TRUE(FpsMonitor::IsShown());
        EXPECT_NEAR(FpsMonitor::FramesPerSecond(), 60, 2);
        player.Screenshot("fps_monitor");
        Set("Game", "EnableFpsMonitor", 0);
        EXPECT_FALSE(FpsMonitor::IsShown());

        PauseMenuUI::OnDebugConsoleRequested.Raise();
        EXPECT_EQ(Time::TargetFrameRate(), 60);
        Press("Game", "ToggleFPS");
        EXPECT_EQ(DebugConsole::Find("Performance", "TargetFps")->ValueText(), "FPS_120");
        // Setting the choice by its text has to reach the engine's frame rate, not only the text
        // shown.
        EXPECT_TRUE(DebugConsole::Find("Performance", "TargetFps")->SetFromText("FPS_30"));
        EXPECT_EQ(Time::TargetFrameRate(), 30);
        // The second press takes the choice away again.
        Press("Game", "ToggleFPS");
        EXPECT_EQ(DebugConsole::Find("Performance", "TargetFps"), nullptr);

        Press("Game", "ToggleQuality");
        // Three entries appear with the first press, and the category is empty after the second.
        EXPECT_EQ(Count(DebugConsole::OptionsOf("Quality")), 3);
        Press("Quality", "Low");
        EXPECT_EQ(Rendering::Quality, QualityLevel::Low);
        Press("Game", "ToggleQuality");
        EXPECT_TRUE(DebugConsole::OptionsOf("Quality").empty());

        Press("RemoteConfig", "ToggleRemoteConfig");
        // An index below the range is raised to 0, so the value set next is saved under the key
        // ending in _0.
        Set("RemoteConfig", "Config Index", -4);
        EXPECT_EQ(Get("RemoteConfig", "Config Index"), 0);
        Set("RemoteConfig", "Config Index Value", 1);
        Press("RemoteConfig", "Set Value");
        EXPECT_EQ(SaveSystem::GetInt("LocalRemoteConfigTest_0"), 1);
        // An index of 9 must leave no key of that number in the save.
        Set("RemoteConfig", "Config Index", 9);
        Press("RemoteConfig", "Set Value");
        EXPECT_FALSE(SaveSystem::HasKey("LocalRemoteConfigTest_9"));
    });
}

} // namespace
} // namespace Pelanor
