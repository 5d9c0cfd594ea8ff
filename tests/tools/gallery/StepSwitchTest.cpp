/*
 * Checks, without player input, that an agent walking onto the switch opens the way through the
 * gallery's fence.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

using StepSwitchTest = EngineTest;

TEST_F(StepSwitchTest, WalkingOntoItOpensTheGallerysFence)
{
    Scenes::LoadNow("Gallery");
    const Vec3 fence = SceneObject::Find("Obstacle")->GetTransform()->Position();
    // Casts along the navigation mesh from 2 behind the fence to 2 beyond it; a hit means the way
    // is cut.
    const auto isBlocked = [&] {
        return Navigation::Raycast(fence + Math::Back * 2, fence + Math::Forward * 2).has_value();
    };
    EXPECT_TRUE(isBlocked());

    const Ref<SceneObject> walker = InstantiateYaml("{layer: Player, SphereCollider: {}, NavAgent: {}}");
    walker->GetComponent<NavAgent>()->SetDestination(SceneObject::Find("Switch")->GetTransform()->Position());
    Advance(4);
    EXPECT_FALSE(isBlocked());
}
