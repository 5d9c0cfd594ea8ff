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

// On the first way to the meadow the thumb points anywhere from left to up-left, and the shell house stands in the
// way of some of those headings. Met at a slant, the crab used to creep along it for up to two seconds.
TEST_F(Walking, TheCrabGlidesPastTheNestsShellHouse)
{
    Start([](Player& player) {
        const Vec3 nest = SceneObject::Find("Nest")->GetTransform()->Position();
        const Vec3 house = SceneObject::Find("Nest/House")->GetTransform()->Position();
        for (const float degrees : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
            for (const float aside : {-0.8f, 0.0f, 0.8f}) {
                Teleport(player, nest + Vec3(aside, 0, 0));
                const float angle = glm::radians(degrees);
                std::vector<float> steps;
                int nearHouse = 0;
                Vec3 last = player.Position();
                for (int frame = 0; frame < 180; ++frame) {
                    player.HoldStick({-std::cos(angle), std::sin(angle)});
                    const Vec3 now = Math::Flat(player.Position());
                    steps.push_back(Math::Distance(now, Math::Flat(last)));
                    nearHouse += Math::Distance(now, Math::Flat(house)) < 3.5f;
                    last = now;
                }
                player.Release();
                // Past the start, frames at less than full pace.
                const float pace = std::ranges::max(steps);
                const auto slow =
                    std::count_if(steps.begin() + 20, steps.end(), [&](float step) { return step < pace * 0.85f; });
                EXPECT_LT(slow / 60.0, 0.6) << fmt::format("{} degrees up from left, {} aside", degrees, aside);
                EXPECT_GT(nearHouse, 0);
            }
        }
    });
}

} // namespace
