#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using Walking = GameTest;

// Out of the grotto, the crab stands beside the giant clam. Cutting the way's first corner short ran it into the
// clam's edge, where it pushed for ever.
TEST_F(Walking, TheCrabGoesRoundTheClamBesideTheGrottoGate)
{
    Start([](Player& player) {
        Teleport(player, SceneObject::Find("Glowcap Grotto Gate/Exit")->GetTransform()->Position());
        EXPECT_TRUE(player.TryWalkTo(SceneObject::Find("Meat Farm")->GetTransform()->Position(), 3, 30))
            << fmt::format("The crab stopped at ({:.1f}, {:.1f}).", player.Position().x, player.Position().z);
    });
}

// The first walk leads from the nest to the meadow, with the thumb anywhere from left to up-left. Where the shell house
// stood in that way, the crab met it nearly head-on and crept along it for up to two seconds.
TEST_F(Walking, TheCrabLeavesTheNestForTheMeadowAtFullPace)
{
    Start([](Player& player) {
        const Vec3 nest = SceneObject::Find("Nest")->GetTransform()->Position();
        for (const float degrees : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
            for (const float aside : {-0.8f, 0.0f, 0.8f}) {
                Teleport(player, nest + Vec3(aside, 0, 0));
                const Vec2 stick(-std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
                std::vector<float> steps;
                Vec3 last = Math::Flat(player.Position());
                for (int frame = 0; frame < 150; ++frame) {
                    player.HoldStick(stick);
                    const Vec3 now = Math::Flat(player.Position());
                    steps.push_back(Math::Distance(now, last));
                    last = now;
                }
                player.Release();
                // Past the start, the frames at less than full pace.
                const float pace = std::ranges::max(steps);
                const auto slow =
                    std::count_if(steps.begin() + 20, steps.end(), [&](float step) { return step < pace * 0.85f; });
                EXPECT_LE(slow, 6) << fmt::format("{} degrees up from left, {} aside", degrees, aside);
            }
        }
    });
}

} // namespace
