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

} // namespace
