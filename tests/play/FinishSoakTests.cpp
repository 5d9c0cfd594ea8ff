#include "engine/core/Numbers.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "tests/support/Autoplay.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;

namespace {

constexpr double Minute = 60;

int ObjectiveNumber() { return ObjectiveManager::Instance->CurrentObjectiveNumber(); }

/// Plays from no save, through the opening, then by the autopilot, one launch at a time, with a long absence between
/// launches; the log runs on across them.
class Finish : public GameTest {
protected:
    void PlayLaunches(const std::function<bool()>& done, double played, int launches)
    {
        Remember("played", "0");
        Remember("log", "");
        Remember("summary", "");
        Remember("grounds", "");
        for (int launch = 0; launch < launches; ++launch) {
            const Play play = [&](Player& player) {
                if (launch == 0) {
                    Opening::WatchCutScene(player);
                    Opening::PlayCove(player);
                } else {
                    WaitForControl(player);
                }
                Autopilot pilot(player, Numbers::Parse<double>(Recall("played")).value_or(0));
                pilot.Restore(Recall("log"));
                pilot.SetGrounds(Recall("grounds"));
                const double until = std::min(played, pilot.Played() + played / launches);
                const bool finished = pilot.PlayUntil(done, until);
                Remember("played", fmt::format("{:.3f}", pilot.Played()));
                Remember("log", pilot.Report());
                Remember("summary", pilot.Summary());
                Remember("grounds", pilot.Grounds());
                Remember("finished", finished ? "1" : "0");
                Remember("trouble", pilot.Trouble());
                std::printf("launch %d: %.1f game minutes played, %d deaths, objective %d%s%s\n", launch + 1,
                            pilot.Played() / Minute, pilot.Deaths(), ObjectiveNumber(),
                            pilot.Trouble().empty() ? "" : ": ", pilot.Trouble().c_str());
                std::fflush(stdout);
                player.Screenshot(fmt::format("finish_launch_{}", launch + 1));
            };
            Launch(play);
            if (Recall("finished") == "1" || HasFailure())
                break;
            StayAway(TimeSpan::FromHours(8));
        }
        std::printf("objective log (number, fell at game minute, took minutes, title):\n%s%s", Recall("log").c_str(),
                    Recall("summary").c_str());
    }
};

using FinishSoak = Finish;

} // namespace

// The first stretch of the whole run: a player with no save gets through the first two areas by the chain alone.
TEST_F(Finish, TheAutopilotPlaysTheFirstTwoAreasFromNoSave)
{
    PlayLaunches([] { return ObjectiveNumber() > 13; }, 40 * Minute, 2);
    EXPECT_EQ(Recall("finished"), "1") << Recall("trouble");
}

TEST_F(FinishSoak, TheAutopilotPlaysTheWholeChainFromNoSave)
{
    const auto crossed = [] { return LevelManager::Instance->CurrentChapterId() == ChapterId::Chapter2; };
    PlayLaunches(crossed, 300 * Minute, 5);
    EXPECT_EQ(Recall("finished"), "1") << Recall("trouble");
}
