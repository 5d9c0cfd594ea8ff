#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "tests/play/RandomPlay.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest-spi.h>

#include <thread>
#include <unistd.h>

namespace Pelanor {
namespace {

/// Where a soak starts: a fresh profile in or past the lessons, or one of the save presets.
struct Beginning {
    const char* name;
    bool preset = true;
    bool inTutorial = false;
};

std::string PrintBeginning(const testing::TestParamInfo<Beginning>& info)
{
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
}

/// Two hours of play in four launches, with the profile kept between them.
constexpr int Launches = 4;
constexpr double SecondsALaunch = 30 * 60;

class RandomInputSoak : public GameTest, public testing::WithParamInterface<Beginning> {};

TEST_P(RandomInputSoak, TwoHoursOfAnythingLeaveTheCrabSteerable)
{
    const Beginning& beginning = GetParam();
    options.seed = SoakSeed(Count(std::string_view(beginning.name)));
    for (int launch = 0; launch < Launches && !HasFailure(); ++launch) {
        const Play play = [&](Player& player) {
            WaitForControl(player);
            RandomPlay random(options.seed.value() * 100 + launch);
            if (launch == 2)
                CurrencyManager::Instance->MeatCurrency->AddToAccount(1'000'000);
            random.PlayFor(player, SecondsALaunch);
            const std::string where = fmt::format("{}_{}", PrintBeginning({beginning, 0}), launch);
            player.Screenshot("soak_" + where);
            RecoverSteering(player, where);
            fmt::print("{} (seed {}) launch {}: {} clock jumps, {} times minimised\n", beginning.name,
                       options.seed.value(), launch, random.ClockJumps(), random.Minimised());
            if (launch % 2 == 0)
                player.Kill();
        };
        if (launch > 0)
            Launch(play);
        else if (beginning.preset)
            Launch(Preset(beginning.name), play);
        else if (beginning.inTutorial)
            StartInTutorial(play);
        else
            Start(play);
        StayAway(TimeSpan::FromHours(1 + 7 * launch));
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, RandomInputSoak,
                         testing::Values(Beginning{"In Tutorial", false, true}, Beginning{"Fresh", false},
                                         Beginning{"After Tutorial"}, Beginning{"Chapter 2"},
                                         Beginning{"Hub Unlocked"}),
                         PrintBeginning);

using SavingSoak = GameTest;

TEST_F(SavingSoak, AKillAtAnyMomentLeavesOneWholeSave)
{
    constexpr int Keys = 2000;
    for (int launch = 0; launch < 30; ++launch) {
        Start([&](Player&) {
            const int first = SaveSystem::GetInt("soak0");
            ASSERT_EQ(SaveSystem::GetInt(fmt::format("soak{}", Keys - 1)), first);
            ASSERT_GE(first, launch);

            const auto save = [](int round) {
                for (int key = 0; key < Keys; ++key)
                    SaveSystem::SetInt(fmt::format("soak{}", key), round);
                SaveSystem::Save();
                SaveSystem::CreateBackup();
            };
            save(first + 1);
            // From another thread, so that the end can come in the middle of a write.
            std::thread([=] {
                std::this_thread::sleep_for(std::chrono::microseconds(launch * 731));
                _exit(HasFailure());
            }).detach();
            for (int round = first + 2;; ++round)
                save(round);
        });
        EXPECT_FALSE(Files::Exists(DataFolder() / "Profile.bin.corrupt"));
    }
}

/// The profile's values, as the game stores them.
Json ProfileItems(const Path& folder)
{
    return Json::Parse(Files::Read(folder / "Profile.bin").value_or("")).value_or(Json())["dataItems"];
}

/// Fifty kills a shard, so that each shard fits one test's time also under the sanitizers.
constexpr int KillShards = 10;
constexpr int KillsAShard = 50;

class KillSoak : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(KillSoak, AKilledGameComesBackWithItsLastSaveAndPlaysOn)
{
    const int shard = GetParam();
    options.seed = shard;
    const char* presets[] = {"After Tutorial", "Chapter 2", "Hub Unlocked"};
    Remember("mark", "0");
    Launch(Preset(presets[shard % 3]), [&](Player& player) {
        const auto started = std::chrono::steady_clock::now();
        WaitForControl(player);
        Remember("control",
                 Numbers::ToString(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()));
    });
    // In real seconds from the start of loading: most kills come in play, some while the game still loads.
    const double reach = 3 * Numbers::Parse<double>(Recall("control")).value_or(1);

    Remember("played", "0");
    for (int kill = 0; kill < KillsAShard && !HasFailure(); ++kill) {
        const Json saved = ProfileItems(DataFolder());
        ASSERT_TRUE(saved.IsObject() && saved.Size() > 20) << "Kill " << kill << " left no whole profile";
        const int noted = Numbers::Parse<int>(Recall("mark")).value_or(-1);
        const int mark = saved["soak.mark"].IsString() ? Numbers::Parse<int>(saved["soak.mark"].AsString()).value() : 0;
        // The note comes just after each save the test makes, so a kill between the two leaves the file one ahead.
        ASSERT_TRUE(mark == noted || mark == noted + 1) << "kill " << kill << ": saved " << mark << ", noted " << noted;

        beforeStart = [&, kill](Player&) {
            // Read now, before any game code has touched it: what the last save held must be what loads.
            SaveSystem::Init();
            for (const auto& [key, value] : saved.Members())
                ASSERT_EQ(SaveSystem::GetString(key), value.AsString()) << "kill " << kill << ", key " << key;
            RandomSource random(shard * 1000 + kill);
            std::thread([seconds = random.Range(0.0f, static_cast<float>(reach))] {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                _exit(testing::Test::HasFailure());
            }).detach();
        };
        Launch([&, kill](Player& player) {
            WaitForControl(player);
            Remember("played", Numbers::ToString(Numbers::Parse<int>(Recall("played")).value_or(0) + 1));
            RandomPlay random(shard * 1000 + kill);
            for (int next = SaveSystem::GetInt("soak.mark") + 1;; ++next) {
                for (int actions = random.Random().Range(1, 20); actions > 0; --actions)
                    random.Act(player);
                SaveSystem::SetInt("soak.mark", next);
                ASSERT_TRUE(SaveSystem::Save());
                Remember("mark", Numbers::ToString(next));
            }
        });
        EXPECT_FALSE(Files::Exists(DataFolder() / "Profile.bin.corrupt")) << "kill " << kill;
    }
    // Else the kills would all have come during loading, and play would be untested.
    const int played = Numbers::Parse<int>(Recall("played")).value_or(0);
    fmt::print("{} of {} kills came in play\n", played, KillsAShard);
    EXPECT_GE(played, KillsAShard / 3);
}

INSTANTIATE_TEST_SUITE_P(Shards, KillSoak, testing::Range(0, KillShards));

using SteeringCheckSoak = GameTest;

TEST_F(SteeringCheckSoak, NoticesACrabThatNoTapSetsFree)
{
    Start([](Player& player) {
        // Its legs gone, the crab stays put whatever the stick says.
        LevelController::Instance->PlayerEntity->GetComponent<NavAgent>()->SetEnabled(false);
        EXPECT_NONFATAL_FAILURE(RecoverSteering(player, "held"), "taps never got the crab steering again");
    });
}

} // namespace
} // namespace Pelanor
