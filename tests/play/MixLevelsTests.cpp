#include "engine/audio/Audio.h"
#include "engine/audio/Levels.h"
#include "engine/audio/MixRecorder.h"
#include "engine/platform/Settings.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;
using namespace Opening;

namespace {

bool IsHandOn(std::string_view name)
{
    const Ref<Transform> target = WorldUITutorialHandler::Instance->Target();
    return target && target->Path().find(name) != std::string::npos;
}

/// The sum of everything that sounds in the first minutes of play: it must never reach full scale, and the loudest
/// moments must not stand far above the steady level of play.
TEST_F(GameTest, TheMixOfTheOpeningNeverClips)
{
    // MIXFILE keeps the recording, to listen to or measure further.
    const std::string file = std::getenv("MIXFILE") ? std::getenv("MIXFILE") : (DataFolder() / "mix.wav").string();
    beforeStart = [&](Player&) {
        Settings::Set("audio.record", file);
        Settings::Set("audio.recordSeconds", 600);
    };
    Launch([&](Player& player) {
        WatchCutScene(player);
        PlayCove(player);
        ASSERT_TRUE(player.StepUntil([] { return IsHandOn("Objective"); }));
        CollectObjective(player);
        Settle(player);
        player.HuntUntilCargoFull("Snail Zone");
        Settle(player);
        ASSERT_TRUE(player.TryWalkTo(Vec3(0, 0, -11), 2.4f));
        // The first upgrade, through its screen, with the taps over the music.
        ASSERT_TRUE(player.StepUntil([&] {
            TakeReward(player);
            return IsHandOn("Upgrade Button");
        }));
        player.Advance(1);
        player.Tap("Upgrade Button");
        ASSERT_TRUE(player.StepUntil([] { return IsHandOn("Screens"); }));
        player.Advance(1);
        player.TapAt(RectOf(WorldUITutorialHandler::Instance->Target())->ScreenCenter());
        player.Advance(1);
        player.Tap("Upgrade Screen/Close");
        player.Advance(3);
        EXPECT_GT(Audio::TimesPlayed("upgrade"), 0);

        const Samples& mix = MixRecorder::Recording();
        const Levels levels = AudioLevels::Measure(mix);
        EXPECT_GT(levels.seconds, 45);
        EXPECT_EQ(levels.fullScale, 0u);
        EXPECT_LT(levels.peak, 1);
        const std::vector<double> loudness = AudioLevels::LoudnessOver(mix, 1);
        std::vector<double> sorted = loudness;
        std::ranges::sort(sorted);
        const double steady = sorted[sorted.size() / 2];
        EXPECT_GT(steady, -40) << "the music and the surf are hardly heard";
        EXPECT_LT(sorted.back() - steady, 12) << "a moment stands far above the steady level";
    });
}

} // namespace
