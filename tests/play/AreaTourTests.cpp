#include "engine/render/Rendering.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/data/areas/AreaId.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

#include <fmt/format.h>

using namespace Pelanor;

namespace {

class AreaTour : public GameTest {
protected:
    /// Stands in each area in turn, through the play camera, and keeps a picture of each.
    static void Tour(Player& player, std::string_view chapter, const std::vector<Vec3>& spots);
};

/// Where the play camera shows each area's landmark: the crab stands on the path, a little short of it.
const std::vector<Vec3> Chapter1Spots{{0, 0, -8},  {3, 0, 47},   {3, 0, 90},  {0, 0, 131},  {-3, 0, 177},
                                      {3, 0, 221}, {-3, 0, 265}, {3, 0, 309}, {-3, 0, 353}, {0, 0, 410}};
const std::vector<Vec3> Chapter2Spots{{-3, 0, -17}, {4, 0, 53}, {4, 0, 74}, {-4, 0, 115}, {4, 0, 159}};

/// The most a view of an area may draw, shadows left aside.
constexpr int ViewBudget = 60000;

} // namespace

void AreaTour::Tour(Player& player, std::string_view chapter, const std::vector<Vec3>& spots)
{
    // A strong crab is shown offers at a launch; they would hide the view.
    for (int pass = 0; pass < 20; ++pass) {
        player.Advance(1.5);
        if (player.CanTap("Close"))
            player.Tap("Close");
        else if (!StartingPopupManager::Instance || !StartingPopupManager::Instance->IsCurrentlyRunning)
            break;
    }
    Opening::Settle(player);
    for (int area = 1; area <= static_cast<int>(spots.size()); ++area) {
        Teleport(player, spots[area - 1]);
        player.Advance(1.5);
        player.Screenshot(fmt::format("areas/{} area {:02}", chapter, area));
        EXPECT_GT(Rendering::LastFrame.triangles, 0) << chapter << " area " << area;
        EXPECT_LE(Rendering::LastFrame.triangles, ViewBudget) << chapter << " area " << area;
    }
}

TEST_F(AreaTour, EveryAreaOfBothChaptersStaysWithinTheViewBudget)
{
    options.size = {540, 960};
    // Strong enough that nothing in any area brings it down while it looks round.
    for (const char* stat : {"PlayerHealth", "PlayerDamage", "PlayerCargo"})
        Seed(stat, "40");
    Seed("PlayerColdGuard", "10");
    Seed("Experience_save_data", "90000000");
    Seed("cum_Experience_save_data", "90000000");
    Start([&](Player& player) { Tour(player, "chapter1", Chapter1Spots); });

    Seed(std::string(LevelManager::CurrentChapterKey), std::to_string(static_cast<int>(ChapterId::Chapter2)));
    Start([&](Player& player) {
        ASSERT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        Tour(player, "chapter2", Chapter2Spots);
    });
}
