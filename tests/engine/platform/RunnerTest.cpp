/*
 * Plays whole launches of the game, both through the Playtest harness and as a separate program
 * started with command line options. A launch runs in a process of its own, so its results come
 * back through Remember and Recall or through files in the data folder, not through captured
 * variables. Clock and preferences live on in that folder between launches, which lets a test
 * compare one run with the next.
 */
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "tests/support/Playtest.h"
#include "tests/support/Process.h"

#include <csignal>

#include <gtest/gtest-spi.h>

using namespace Engine;
using testing::HasSubstr;

namespace {

class Harness : public Playtest {
protected:
    Harness()
    {
        options.scene = "Blank";
        beforeStart = [](Player&) { Content::AddFile("Blank.scene.yaml", "{}"); };
    }
};

TEST_F(Harness, TwoRunsWithOneSeedDoTheSame)
{
    const auto run = [&](uint64_t seed) {
        // Clears what the run before has saved, so that the seed is the one thing that differs
        // between runs.
        Files::Remove(DataFolder());
        options.seed = seed;
        Launch([&](Player& player) {
            // The length of the wait is itself random, so the recorded clock depends on the seed
            // as well.
            player.Advance(Random::Range(1.0f, 3.0f));
            Remember("trace", fmt::format("{} {} {} {}", Time::Real(), Clock::UtcNow().ticks, Random::Value(),
                                          Device::UniqueId()));
        });
        return Recall("trace");
    };
    const std::string first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(Harness, TheClockCarriesOnAndOnlyAKillSkipsSaving)
{
    Launch([&](Player& player) {
        player.Advance(10);
        Remember("id", Random::NewGuid());
        Preferences::SetInt("quit", 1);
    });
    StayAway(TimeSpan::FromHours(1));
    Launch([](Player& player) {
        Preferences::SetInt("killed", 1);
        player.Kill();
    });
    Launch([&](Player&) {
        // The clock goes on from the earlier launches instead of starting anew: the 3612 seconds
        // include the 10 played and the 3600 spent away.
        EXPECT_EQ(Clock::UtcNow(), Runner::HeadlessEpoch().AddSeconds(3612));
        EXPECT_TRUE(Preferences::HasKey("quit"));
        EXPECT_FALSE(Preferences::HasKey("killed"));
        // The seed is not changed between these launches, yet a new id must not repeat one given
        // out before.
        EXPECT_NE(Random::NewGuid(), Recall("id"));
    });
}

TEST_F(Harness, WhateverGoesWrongInALaunchFailsTheTest)
{
    const Play faults[] = {
        [](Player&) { ADD_FAILURE(); },
        [](Player&) { Log::Error("unexpected"); },
        [](Player& player) { player.ExpectError("never logged"); },
        [](Player&) { throw std::runtime_error("thrown"); },
        [](Player&) { std::raise(SIGKILL); },
    };
    for (const Play& fault : faults) {
        testing::TestPartResultArray failures;
        {
            // Catches the failure that the launch hands back to this process. The inner block ends
            // the interception before the count is checked, or a failing check would itself be
            // caught.
            const testing::ScopedFakeTestPartResultReporter intercept(&failures);
            Launch([&](Player& player) {
                // Within the launch, failures must count again.
                intercept.~ScopedFakeTestPartResultReporter();
                fault(player);
            });
        }
        // Exactly one: none would mean a fault went unnoticed, two that it was reported twice.
        EXPECT_EQ(failures.size(), 1);
    }
}

TEST(CommandLine, ABadOptionGetsOneLineAndAFailure)
{
    const ScratchFolder data;
    const std::vector<std::string> cases[] = {
        {"--bogus"},       {"--seconds"},     {"--seconds", "-1"},    {"--seed", "x"},
        {"--size", "540"}, {"--size", "0x9"}, {"--scene", "Nowhere"}, {"--data-dir", "/dev/null/data"},
    };
    for (const auto& bad : cases) {
        std::vector<std::string> arguments = {"pelanor", "--headless", "--data-dir", data.path, "--seconds", "0"};
        // The bad option follows a good set, so some options appear twice and the later one must
        // be the one complained about. The last word of the case, such as -1, has to be named in
        // the output.
        arguments.insert(arguments.end(), bad.begin(), bad.end());
        Process game(arguments);
        EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << bad[0];
        EXPECT_THAT(game.Output(), HasSubstr(bad.back()));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

TEST(CommandLine, AHeadlessRunSavesItsLastFrameAndRepeatsExactly)
{
    const auto run = [] {
        const ScratchFolder data;
        Process game({"pelanor", "--headless", "--data-dir", data.path, "--scene", "Gallery", "--seconds", "2",
                      "--seed", "3", "--size", "90x160", "--screenshot", data.path / "last.png"});
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        return Files::Read(data.path / "last.png").value_or("");
    };
    const std::string picture = run();
    EXPECT_TRUE(picture.starts_with("\x89PNG"));
    // Compares inside EXPECT_TRUE so that a mismatch does not print two binary pictures.
    EXPECT_TRUE(run() == picture);
}

TEST(CommandLine, ASignalQuitsCleanly)
{
    const ScratchFolder data;
    Process game({"pelanor", "--headless", "--data-dir", data.path, "--scene", "Gallery"});
    // Waits for the clock file as the sign that the game is running. A SIGTERM that came before
    // the game handles it would kill the process, and the exit code would not be 0.
    while (!Files::Exists(Runner::ClockFile(data.path)))
        usleep(5000);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

} // namespace
