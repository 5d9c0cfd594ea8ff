/*
 * Checks the line that guides the crab to a target, and the camera mask that stops drawing the
 * world behind a covering screen. The line tests set a target on the LineIndicatorController, step
 * the game and compare the LineRenderer's points or alpha with what is expected. The expected
 * route is computed afresh by Navigation, through the helpers below, so no corner is written down
 * here. The mask test counts frames instead of seconds, as the switch it watches is delayed by
 * frames.
 */
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/ui/camera/InventoryQualitySettingHandler.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using GuideLine = GameTest;

// Drops the height, because the line is drawn raised over the ground and would differ from the
// path in y at its corners.
std::vector<Vec2> Flat(const std::vector<Vec3>& points)
{
    std::vector<Vec2> flat;
    for (const Vec3& point : points)
        flat.emplace_back(point.x, point.z);
    return flat;
}

// The route the line is expected to take: a path over the nav areas except GuideObstacle, from the
// target to the crab. The direction matters, as ExpectNear compares corner by corner.
std::vector<Vec2> FreshWay(Vec3 from, Vec3 to)
{
    return Flat(Navigation::FindPath(from, to, NavAreaMask::All().Without(NavArea::GuideObstacle)).corners);
}

// The size check comes first and leaves this helper when it fails, so the loop cannot index past
// the shorter list. A failed ASSERT here returns only from the helper; the calling test goes on.
void ExpectNear(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected, std::string_view when)
{
    ASSERT_EQ(actual.size(), expected.size()) << when;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_LT(Math::Distance(actual[i], expected[i]), 0.05f) << when << ", corner " << i;
}

TEST_F(GuideLine, ItFollowsTheWayFromTheTargetToTheCrabEveryFrameAndKeepsItWhenNoneIsFound)
{
    Start([](Player& player) {
        const Vec3 target{-10.4f, 0, 8.6f};
        const Ref<SceneObject> mark = SceneObject::Create("Guide Mark");
        mark->GetTransform()->SetPosition(target);
        Teleport(player, {0, 0, -11});
        LineIndicatorController::Instance->SetTarget(mark->GetTransform());
        player.Step();
        // Held by reference, so each later look at points sees the line as the last step left it.
        const std::vector<Vec3>& points = LineIndicatorController::Instance->GetComponent<LineRenderer>()->Points;
        ExpectNear(Flat(points), FreshWay(target, player.Position()), "at first");
        ASSERT_GE(points.size(), 2u);
        EXPECT_NEAR(points.front().y, Navigation::FindPath(target, player.Position()).corners.front().y + 0.2f, 0.01f)
            << "raised over the ground";

        // The steps add up: from about (0, -11) the crab goes to (0.3, -11) and then to (0.3, -3),
        // a nudge first and then a move long enough to change the route.
        for (const Vec3 step : {Vec3(0.3f, 0, 0), Vec3(0, 0, 8)}) {
            Teleport(player, player.Position() + step);
            player.Step();
            ExpectNear(Flat(points), FreshWay(target, player.Position()), "a step on");
        }

        // A target off every way leaves the line as it was.
        const std::vector<Vec2> before = Flat(points);
        mark->GetTransform()->SetPosition({5000, -500, 5000});
        // Makes sure that this place really has no path; if one were found, an unchanged line
        // would be the wrong thing to expect.
        ASSERT_EQ(Navigation::FindPath(mark->GetTransform()->Position(), player.Position()).status,
                  NavPathStatus::Invalid);
        player.Step();
        ExpectNear(Flat(points), before, "without a way");
        Destroy(mark);
    });
}

TEST_F(GuideLine, ItFadesInForItsTargetAndOutFromFullWhenHiddenHalfWay)
{
    Start([](Player& player) {
        const Ref<LineIndicatorController> guide = LineIndicatorController::Instance;
        const Ref<LineRenderer> line = guide->GetComponent<LineRenderer>();
        const auto alpha = [&] { return line->Overrides.GetFloat(LineIndicatorController::Alpha, -1); };
        const Ref<SceneObject> mark = SceneObject::Create("Guide Mark");
        mark->GetTransform()->SetPosition({-10.4f, 0, 8.6f});

        guide->Hide();
        player.Step();
        EXPECT_FALSE(line->IsEnabled()) << "hiding a hidden line does nothing";

        guide->SetTarget(mark->GetTransform());
        // Stops part way through the fade, so the alpha must lie strictly between the two bounds
        // and Hide is called on a line that is neither out nor full.
        player.Advance(0.15);
        EXPECT_TRUE(line->IsEnabled());
        EXPECT_GT(alpha(), 0.1f);
        EXPECT_LT(alpha(), 0.9f);
        // Half way in, it goes out from full opacity, and the line still follows until it has gone.
        guide->Hide();
        player.Step();
        EXPECT_GT(alpha(), 0.9f);
        EXPECT_TRUE(line->IsEnabled());
        player.Advance(0.4);
        EXPECT_FALSE(line->IsEnabled());
        EXPECT_EQ(alpha(), 0);

        // Shown again, it starts from nothing.
        guide->SetTarget(mark->GetTransform());
        player.Step();
        EXPECT_LT(alpha(), 0.2f);
        player.Advance(0.4);
        EXPECT_EQ(alpha(), 1);
        Destroy(mark);
    });
}

// GuideLine is an alias of GameTest, so this test runs on the same fixture but is listed under the
// suite name GameTest.
TEST_F(GameTest, ScreensThatCoverTheWorldStopItsDrawingFiveFramesOnAndGiveItBackAtOnce)
{
    Start([](Player& player) {
        const Ref<InventoryQualitySettingHandler> layers = InventoryQualitySettingHandler::Instance;
        const LayerMask world = Camera::Main()->CullingMask;
        layers->ChangeQualitySettingsForUI();
        player.Step(4);
        EXPECT_EQ(Camera::Main()->CullingMask, world) << "the world is still drawn while the screen comes in";
        // Four frames and two more make six, one past the delay of five.
        player.Step(2);
        const LayerMask screens = Camera::Main()->CullingMask;
        EXPECT_NE(screens, world);
        layers->ChangeQualitySettingsForGame();
        // No step lies between the call and this check, so the mask must come back within the call
        // itself.
        EXPECT_EQ(Camera::Main()->CullingMask, world);

        // Given back within the five frames, the world stays drawn.
        layers->ChangeQualitySettingsForUI();
        player.Step(2);
        layers->ChangeQualitySettingsForGame();
        // With the two frames before, eight have passed since the screen was asked for, so a
        // switch still pending from it would have landed by now.
        player.Step(6);
        EXPECT_EQ(Camera::Main()->CullingMask, world);
    });
}

} // namespace
