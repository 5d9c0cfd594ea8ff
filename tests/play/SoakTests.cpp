#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "tests/support/GameTest.h"

#include <thread>
#include <unistd.h>

namespace Pelanor {
namespace {

/// Mostly walks and taps, as a player would; now and then scrolls, waits or leaves.
void DoSomething(Player& player, RandomSource& random)
{
    const auto anywhere = [&] { return Screen::Size() * Vec2{random.Value(), random.Value()}; };
    const int roll = random.Range(0, 100);
    if (roll < 25) {
        const Vec2 direction = Math::Normalize(random.InsideUnitCircle());
        for (int frames = random.Range(10, 120); frames > 0 && player.HoldStick(direction); --frames) {
        }
        player.Release();
    } else if (roll < 70) {
        // Blind taps alone would seldom get past the first screen.
        if (const std::vector<Ref<Button>> buttons = FindComponents<Button>(); !buttons.empty())
            player.TapAt(RectOf(buttons[random.Range(0, Count(buttons))])->ScreenCenter());
        player.Advance(random.Range(0.0f, 0.4f));
    } else if (roll < 88) {
        player.TapAt(anywhere());
    } else if (roll < 94) {
        const Vec2 from = anywhere();
        player.Drag(from, anywhere());
    } else if (roll < 99) {
        player.Advance(random.Range(0.1f, 3.0f));
    } else {
        player.Minimise(random.Range(1, 600));
    }
}

class RandomInputSoak : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomInputSoak, NothingThePlayerDoesLogsAnErrorOrCostsTheSave)
{
    options.seed = GetParam();
    for (int launch = 0; launch < 3; ++launch) {
        const Play play = [&](Player& player) {
            RandomSource random(GetParam() * 100 + launch);
            if (launch == 2) {
                ASSERT_TRUE(player.StepUntil([] { return static_cast<bool>(CurrencyManager::Instance); }));
                CurrencyManager::Instance->MeatCurrency->AddToAccount(1'000'000);
            }
            for (int i = 0; i < 2000; ++i)
                DoSomething(player, random);
            player.Screenshot(fmt::format("soak_{}_{}", GetParam(), launch));
            if (launch == 1)
                player.Kill();
        };
        if (launch > 0)
            Launch(play);
        else if (GetParam() % 2)
            Start(play);
        else
            StartInTutorial(play);
        StayAway(TimeSpan::FromHours(20));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputSoak, testing::Range(1, 7));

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

} // namespace
} // namespace Pelanor
