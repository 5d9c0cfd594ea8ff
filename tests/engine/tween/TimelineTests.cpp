/*
 * Plays a timeline written in YAML and checks it forwards, through a pause it signals to itself,
 * backwards, and after a kill. The steps act on child objects found by name, so each test reads
 * its results from those children.
 */
#include "engine/Engine.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Timeline.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class TimelineTest : public EngineTest {
protected:
    Ref<Transform> Part(std::string_view name) const { return timeline->GetTransform()->Find(name); }
    bool IsGullShown() const { return Part("Gull")->GetSceneObject()->IsActiveSelf(); }

    // Crab slides from 4 to the left of its place, so from 6 to 10 in the first second. The
    // timeline then pauses itself, and the other steps run from 1 to 2.
    Ref<Timeline> timeline = InstantiateYaml(R"(
Timeline:
  steps:
    - {target: Crab, seconds: 1, ease: Linear, relative: true, from: {position: [-4, 0, 0]}}
    - {at: 1, signal: [{target: ., call: Pause}]}
    - {at: 1, target: Gull, to: {active: true}}
    - {at: 1, target: Near, seconds: 1, to: {priority: 50, fieldOfView: 20}}
    - {at: 1.5, target: Gull, seconds: 0.5, from: {scale: 0}}
children:
  - {name: Crab, position: [10, 0, 0]}
  - {name: Gull, active: false, scale: 2}
  - {name: Near, VirtualCamera: {priority: 0}}
  - {name: Far, VirtualCamera: {}}
)")
                                 ->GetComponent<Timeline>();
};

TEST_F(TimelineTest, WaitsAtASignalThenRunsOnAndBack)
{
    timeline->Play();
    // Gull's start scale applies as soon as play begins, although its step starts at 1.5.
    EXPECT_EQ(Part("Gull")->LocalScale().x, 0);
    Advance(0.5);
    EXPECT_NEAR(Part("Crab")->Position().x, 8, 1e-3);
    Advance(5);
    EXPECT_TRUE(timeline->IsPaused());
    // Showing Gull is due at the same moment as the signal but has to wait for Resume.
    EXPECT_FALSE(IsGullShown());

    timeline->Resume();
    Advance(1);
    EXPECT_TRUE(IsGullShown());
    EXPECT_EQ(VirtualCamera::Leader()->Name(), "Near");
    EXPECT_EQ(VirtualCamera::Leader()->FieldOfView, 20);

    timeline->Reverse();
    // Running back passes the signal without pausing, and takes back Gull's activation and Near's
    // priority.
    Advance(2.1);
    EXPECT_FALSE(IsGullShown());
    EXPECT_EQ(VirtualCamera::Leader()->Name(), "Far");
    EXPECT_EQ(Part("Crab")->Position().x, 6);
}

TEST_F(TimelineTest, EndsOnTheAuthoredPoseAfterBeingKilledHalfWayAndSkipped)
{
    int finished = 0;
    timeline->OnFinished.Subscribe(timeline, [&] { ++finished; });
    timeline->Play();
    Advance(0.5);
    Tween::KillAll();
    // The kill left Crab at 8 and Gull at scale 0. Playing again must aim for the authored 10 and
    // 2, not for those values.
    timeline->Play();
    timeline->Skip();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Part("Crab")->Position().x, 10);
    EXPECT_EQ(Part("Gull")->LocalScale().x, 2);
}

} // namespace
