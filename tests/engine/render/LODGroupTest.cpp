#include "engine/render/LODGroup.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Prefab.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using LODGroupTest = EngineTest;

TEST_F(LODGroupTest, TheLevelFollowsTheHeightOnScreenAndOnlyItsRenderersDraw)
{
    // At 90 degrees a thing of size 2 fills the screen's height from 1 unit away: half of it at 2, a tenth at 10.
    const Ref<Camera> camera = InstantiateYaml("{name: Eye, Camera: {fieldOfView: 90}}")->GetComponent<Camera>();
    const Ref<LODGroup> group = InstantiateYaml(R"({name: Palm, LODGroup: {size: 2, levels: [
        {screenRelativeTransitionHeight: 0.5, renderers: [Near]}, {screenRelativeTransitionHeight: 0.1, renderers: [Far]}]},
        children: [{name: Near, MeshRenderer: {mesh: Cube}}, {name: Far, MeshRenderer: {mesh: Sphere}}]})")
                                    ->GetComponent<LODGroup>();
    const Ref<Renderer> near = group->GetTransform()->Find("Near")->GetComponent<Renderer>();
    const Ref<Renderer> far = group->GetTransform()->Find("Far")->GetComponent<Renderer>();
    struct Case {
        float distance;
        int level;
    };
    for (const Case c : {Case{1.5f, 0}, Case{1.99f, 0}, Case{5, 1}, Case{30, 1}}) {
        camera->GetTransform()->SetPosition({0, 0, -c.distance});
        Step(1);
        EXPECT_EQ(group->VisibleLevel(*camera), c.level) << c.distance;
        EXPECT_EQ(group->CurrentLevel(), c.level) << c.distance;
        EXPECT_EQ(near->IsEnabled(), c.level == 0) << c.distance;
        EXPECT_EQ(far->IsEnabled(), c.level == 1) << c.distance;
    }
    // Beyond every threshold the last level stays; a bias keeps the finer one further out; scale counts too.
    camera->GetTransform()->SetPosition({0, 0, -2.5f});
    EXPECT_NEAR(group->RelativeHeight(*camera), 0.4f, 1e-4f);
    Rendering::LodBias = 2;
    EXPECT_EQ(group->VisibleLevel(*camera), 0);
    Rendering::LodBias = 1;
    group->GetTransform()->SetLocalScale({1, 3, 1});
    EXPECT_EQ(group->WorldSpaceSize(), 6);
    EXPECT_EQ(group->MaxLevel(), 1);
}

} // namespace
