/*
 * Checks how a camera maps points to the screen, and how a CameraBrain moves it between virtual
 * cameras, follows targets and adds shakes. The fixture builds one real camera with a brain, and
 * tests add VirtualCameras whose x position tells them apart. After a Step the brain has moved the
 * real camera, so ShownX reveals which virtual camera leads or how far a blend has come.
 */
#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CullingSphere.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/VirtualCamera.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class CameraTest : public EngineTest {
protected:
    Ref<VirtualCamera> AddVirtual(const std::string& name, float x, int priority)
    {
        return InstantiateYaml(fmt::format("{{name: {}, position: [{}, 0, 0], VirtualCamera: {{priority: {}}}}}", name,
                                           x, priority))
            ->GetComponent<VirtualCamera>();
    }
    float ShownX() const { return m_Camera->GetTransform()->Position().x; }

    Ref<Camera> m_Camera = InstantiateYaml(R"(
        Camera: {fieldOfView: 90}
        ImpulseSource: {}
        CameraBrain:
          defaultBlend: 1
          blends: {customBlends: [{to: Boss, time: 4}, {from: Play, to: Boss, time: 2}]})")
                               ->GetComponent<Camera>();
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen)
{
    // At 90 degrees and depth 10 half the view's height is 10 units, so y 5 lies three quarters
    // up. On 540 by 960 pixels that is 720, and x 2.5 is 120 right of the centre, 390.
    EXPECT_LT(Math::Distance(m_Camera->WorldToScreenPoint({2.5f, 5, 10}), {390, 720, 10}), 0.01f);
    EXPECT_LT(m_Camera->WorldToScreenPoint({0, 0, -3}).z, 0);

    m_Camera->GetTransform()->SetPose({3, 20, -9}, Math::Euler(50, 20, 0));
    for (const bool orthographic : {false, true}) {
        m_Camera->Orthographic = orthographic;
        const Vec3 point(4, 1, 6), screen = m_Camera->WorldToScreenPoint(point);
        EXPECT_LT(Math::Distance(m_Camera->ScreenToWorldPoint(screen), point), 0.001f);
        const Ray ray = m_Camera->ScreenPointToRay(screen);
        EXPECT_LT(Math::Distance(ray.GetPoint(Math::Distance(ray.origin, point)), point), 0.001f);
    }
}

TEST_F(CameraTest, BlendsToTheHighestPriorityAndBack)
{
    AddVirtual("Play", 10, 101);
    const Ref<VirtualCamera> boss = AddVirtual("Boss", 30, 0);
    Step();
    EXPECT_FLOAT_EQ(ShownX(), 10) << "the first camera is cut to";

    boss->SetPriority(1000);
    Advance(1);
    // The Play to Boss entry of 2 seconds wins over the earlier one of 4 seconds that names no
    // source: after 1 second the camera is midway from 10 to 30.
    EXPECT_NEAR(ShownX(), 20, 0.3f) << "halfway through the pair's own blend";

    Destroy(boss->GetSceneObject());
    Step(2);
    EXPECT_NEAR(ShownX(), 20, 0.3f) << "an interrupted blend goes on from where it was";
    // No custom blend leads back to Play, so the default of 1 second applies and has now run out.
    Advance(1);
    EXPECT_FLOAT_EQ(ShownX(), 10);

    // Among equal priorities the newest camera leads.
    EXPECT_EQ(AddVirtual("Equal", 0, 101), VirtualCamera::Leader());
}

TEST_F(CameraTest, FollowsWithDampingAndSettlesAfterAShake)
{
    const Ref<VirtualCamera> follower = AddVirtual("Play", 0, 1);
    follower->Follow = SceneObject::Create("Crab")->GetTransform();
    Step();
    follower->Follow->SetPosition({100, 0, 0});
    Advance(0.5);
    EXPECT_NEAR(ShownX(), 90, 0.1f);

    // Without damping the camera sits right at its resting place, so the distance measured after
    // the impulse is the shake alone.
    follower->Damping = Vec3(0);
    m_Camera->GetComponent<ImpulseSource>()->GenerateImpulse(2);
    Step();
    const Vec3 rest = Vec3(100, 0, 0) + follower->FollowOffset;
    EXPECT_GT(Math::Distance(m_Camera->GetTransform()->Position(), rest), 0.1f);
    // The shake must die away even while the game is paused, so it cannot run on scaled time.
    Time::SetScale(0);
    Advance(0.5);
    EXPECT_EQ(m_Camera->GetTransform()->Position(), rest);
}

TEST_F(CameraTest, CullingSpheresReportOnlyChangesAndMayEndInTheNotice)
{
    const Lifetime owner;
    std::vector<bool> notices;
    // At depth 10 the view ends at y 10. The edge slopes at 45 degrees, so y 10.5 is 0.35 outside
    // it, less than the radius of 1, while y 12 is 1.41 outside and out of view.
    auto sphere = std::make_unique<CullingSphere>(Vec3(0, 10.5f, 10), 1);
    auto other = std::make_unique<CullingSphere>(Vec3(0, 0, 10), 1);
    // The notice destroys the sphere that gives it and another one as well, so whoever is walking
    // through the spheres must cope with both vanishing.
    sphere->OnChanged = {&owner, [&](bool visible) {
                             if (!visible)
                                 sphere.reset(), other.reset();
                             notices.push_back(visible);
                         }};
    Step(3);
    EXPECT_TRUE(sphere->IsVisible()) << "its centre is out of view, its edge is not";
    sphere->Position.y = 12;
    Step(3);
    EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

} // namespace
