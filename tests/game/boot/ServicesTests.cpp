/*
 * Checks the services that the game sets up at boot: sound effects and playlists, the single
 * controller and routine host, device classes, resolution and the frame rate average, and the
 * choice of a camera zoom tier. The audio cases place the manager prefab first, because the static
 * calls work through it. The device cases replace the simulated profile in the settings and then
 * ask the static checks again.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/PlaylistController.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Rendering.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraZoomOutController.h"
#include "game/boot/quality/FPSTracker.h"
#include "game/boot/quality/QualityEnforcer.h"
#include "game/boot/startup/EmptyRoutineHost.h"
#include "game/boot/startup/GameController.h"
#include "tests/support/EngineTest.h"

namespace Pelanor {
namespace {

using BootServices = EngineTest;

TEST_F(BootServices, EffectsNeedTheManagerTheSwitchAndARealVariation)
{
    // Before the manager exists a call does nothing. It is also not kept for later, as the history
    // at the end shows.
    AudioManager::Play("coin");
    Instantiate(Prefab<>("audio_manager"));
    // Variations outside the range and unknown names are passed over in silence and leave no
    // entry.
    AudioManager::PlayVariation("coin", 99);
    AudioManager::PlayVariation("coin", -1);
    AudioManager::PlayVariation("no such sound", 0);
    AudioManager::SetSfxAsEnabled(false);
    AudioManager::ButtonClick();
    AudioManager::PlayChainAudio("coin", "surf");
    EXPECT_TRUE(Audio::History().empty());

    AudioManager::SetSfxAsEnabled(true);
    AudioManager::PlayVariation("coin", 0);
    AudioManager::ButtonClick();
    // The sounds asked for while effects were off do not appear here, so they were dropped and not
    // merely delayed.
    EXPECT_THAT(Audio::History(), testing::ElementsAre("coin", "click"));
}

TEST_F(BootServices, TheProcessKeepsOneControllerAndOneRoutineHost)
{
    const Ref<GameController> first = SceneObject::Create("First")->AddComponent<GameController>();
    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<GameController>();
    Step();
    // The whole scene object of the second controller goes, not just the component.
    EXPECT_FALSE(second);
    EXPECT_EQ(GameController::Instance, first);

    const Ref<EmptyRoutineHost> host = EmptyRoutineHost::Instance();
    EXPECT_EQ(EmptyRoutineHost::Instance(), host);
    EXPECT_EQ(host->GetSceneObject()->Name(), "EmptyRoutineHost");
    // Once the host has been destroyed, the next request makes a new one and does not hand out the
    // dead reference.
    Destroy(host->GetSceneObject());
    Step();
    const Ref<EmptyRoutineHost> next = EmptyRoutineHost::Instance();
    EXPECT_TRUE(next);
    EXPECT_NE(next, host);
}

TEST_F(BootServices, TheThemeComesBackAfterABossEvenDuringItsFadeOut)
{
    Instantiate(Prefab<>("audio_manager"));
    const auto theme = InstantiateYaml("PlaylistController: {playlist: chapter1}")->GetComponent<PlaylistController>();
    const auto boss = InstantiateYaml("PlaylistController: {playlist: boss}")->GetComponent<PlaylistController>();
    AudioManager::SetDefaultPlaylistController(theme);
    AudioManager::StartDefaultPlaylistController(1, true);
    EXPECT_FALSE(theme->IsPlaying()) << "the current playlist is never restarted";

    // The theme's fade-out would end at 3 s, but at 1 s the theme is asked for again. After 4 more
    // seconds that old end is past, so a theme still playing at full volume shows that the earlier
    // stop was called off.
    AudioManager::StopDefaultPlaylistController(3);
    AudioManager::StartPlaylist(boss, 1);
    Advance(1);
    EXPECT_TRUE(boss->IsPlaying());
    AudioManager::StartDefaultPlaylistController(1);
    Advance(4);
    EXPECT_FALSE(boss->IsPlaying());
    EXPECT_TRUE(theme->IsPlaying());
    EXPECT_EQ(theme->Volume(), 1);
}

TEST_F(BootServices, EachFadeOutStopsThePlaylistAtItsOwnEnd)
{
    Instantiate(Prefab<>("audio_manager"));
    const auto boss = InstantiateYaml("PlaylistController: {playlist: boss}")->GetComponent<PlaylistController>();
    AudioManager::StartPlaylist(boss, 0);
    Advance(0.5f);
    AudioManager::StopPlaylist(boss, 1);
    AudioManager::StopPlaylist(boss, 3);
    // At 1.5 s the first fade-out, of 1 s, is over and the second, of 3 s, is not.
    Advance(1.5f);
    EXPECT_FALSE(boss->IsPlaying()) << "a longer fade-out given later does not put off the first stop";
}

TEST_F(BootServices, ClassesDevicesByTheirProfile)
{
    const struct {
        int width, height, dpi, memory, shaderLevel;
        bool tablet, veryLow;
    } devices[] = {
        {1080, 2340, 420, 2048, 50, false, false}, {1600, 2133, 400, 3000, 50, true, false},
        {1600, 2133, 340, 8192, 50, false, false}, {720, 1560, 320, 8192, 50, false, true},
        {1080, 1920, 350, 3072, 50, false, true},  {1080, 2340, 420, 8192, 35, false, true},
    };
    for (const auto& device : devices) {
        // Replaces the whole device entry, so nothing of the previous row is left in the next.
        Settings::Set("device", Json::Object({{"screenWidth", device.width},
                                              {"screenHeight", device.height},
                                              {"dpi", device.dpi},
                                              {"memory", device.memory},
                                              {"shaderLevel", device.shaderLevel}}));
        SCOPED_TRACE(Settings::Get("device").Dump());
        EXPECT_EQ(QualityEnforcer::IsLowQualityTablet(), device.tablet);
        EXPECT_EQ(QualityEnforcer::IsVeryLowQualityAndroid(), device.veryLow);
    }
}

TEST_F(BootServices, TheResolutionRatioLeavesTheRenderScaleAlone)
{
    Screen::SetSize({540, 960});
    QualityEnforcer::ApplyResolution(1);
    EXPECT_EQ(Logged("Current resolution:"), 0) << "already native";
    // Asked for 5, the render scale stops at 2. It must still be 2 at the end, after the
    // resolution has changed twice.
    QualityEnforcer::SetRenderScale(5);
    EXPECT_EQ(Rendering::RenderScale, 2.0f);
    QualityEnforcer::ApplyResolution(0.8f);
    // The ratio applies to the native size: 540 * 0.8 = 432 and 960 * 0.8 = 768.
    EXPECT_EQ(Logged("Current resolution: 432x768"), 1);
    EXPECT_EQ(Rendering::ResolutionScale, 0.8f);
    // Measured against the native 540x960 and not the reduced size, and held at a ratio of 1.
    QualityEnforcer::ApplyResolution(1.5f);
    EXPECT_EQ(Logged("Current resolution: 540x960"), 1) << "never above the native size";
    EXPECT_EQ(Rendering::ResolutionScale, 1.0f);
    EXPECT_EQ(Rendering::RenderScale, 2.0f);
}

TEST_F(BootServices, TheFrameRateIsAPlainMeanUntilItsWindowIsFull)
{
    const auto tracker = InstantiateYaml("FPSTracker: {frameRange: 2, enabled: false}")->GetComponent<FPSTracker>();
    // With a window of two, 60 and 20 give a mean of 40. From then on each sample moves the
    // average by half the difference: 40 + (10 - 40) / 2 = 25. A mean of the last two samples
    // would be 15.
    for (const auto [sample, average] : {std::pair{60.0f, 60.0f}, {20, 40}, {10, 25}}) {
        tracker->AddSample(sample);
        EXPECT_FLOAT_EQ(tracker->AverageFps(), average);
    }
}

TEST(CameraZoom, TakesTheLastTierThatEitherLevelReaches)
{
    // The result counts tiers from 1, and 0 means none. Level 5 passes the thresholds 2 and 4 but
    // not 10, which gives 2. With levels 1 and 2 the first reaches nothing, but the second meets
    // the third tier's own threshold of 2, which gives 3. The zeros in the first two tiers do not
    // count as reached, as the first check shows.
    const std::vector<ZoomEntry> tiers{{2, true, 0, {}}, {4, true, 0, {}}, {10, false, 2, {}}};
    EXPECT_EQ(CameraZoomOutController::FindZoomTier(tiers, 1, 1), 0);
    EXPECT_EQ(CameraZoomOutController::FindZoomTier(tiers, 5, 0), 2);
    EXPECT_EQ(CameraZoomOutController::FindZoomTier(tiers, 1, 2), 3);
}

} // namespace
} // namespace Pelanor
