#include "engine/scene/Prefab.h"
#include "game/ui/widgets/SlidePanel.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;

namespace {

using GameWidgetTest = EngineTest;

} // namespace

TEST_F(GameWidgetTest, ASwipeNeedsAStartAndOneAxisPastTheMinimum)
{
    using Direction = TouchDetector::SlideDirection;
    const Ref<TouchDetector> detector =
        InstantiateYaml("{name: Swipe, rect: {}, TouchDetector: {}}")->GetComponent<TouchDetector>();
    struct Case {
        Vec2 from, to;
        Direction expected;
    };
    const Case cases[] = {
        {{100, 100}, {100.4f, 100}, Direction::None}, // under the default half pixel
        {{100, 100}, {140, 140}, Direction::None},    // exactly diagonal
        {{0, 0}, {300, 0}, Direction::None},          // no press was seen
        {{100, 100}, {100, 160}, Direction::Up},      {{100, 100}, {90, 20}, Direction::Down},
        {{100, 100}, {20, 110}, Direction::Left},     {{100, 100}, {101, 100}, Direction::Right},
    };
    std::vector<Direction> reported;
    detector->OnTouchComplete.Subscribe(Owner::Process(), [&](Direction direction) { reported.push_back(direction); });
    int started = 0;
    detector->OnTouchStarted.Subscribe(Owner::Process(), [&] { started++; });
    for (const Case& c : cases) {
        PointerEvent event;
        event.position = c.from;
        detector->OnPointerDown(event);
        event.position = c.to;
        detector->OnPointerUp(event);
        EXPECT_EQ(reported.back(), c.expected) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(started, int(std::size(cases)));
}
