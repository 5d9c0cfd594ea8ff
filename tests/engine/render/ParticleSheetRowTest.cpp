#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using ParticleSheets = EngineTest;

TEST_F(ParticleSheets, ARowOfTheSheetPlaysThroughOnItsOwn)
{
    const Ref<SceneObject> object =
        InstantiateYaml("{name: Sparks, ParticleSystem: {sheet: icons/coin, tiles: [4, 2], sheetRow: 1}}");
    const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>();
    Particle particle;
    particle.lifetime = 1;
    const std::pair<float, float> ages[] = {{0, 0}, {0.3f, 0.25f}, {0.99f, 0.75f}};
    for (const auto& [age, u] : ages) {
        particle.age = age;
        const Rect uv = system->UvOf(particle);
        EXPECT_FLOAT_EQ(uv.x, u) << age;
        // The second row from the top.
        EXPECT_FLOAT_EQ(uv.y + uv.height, 0.5f);
    }
    system->SheetRow = -1;
    particle.age = 0.5f;
    EXPECT_FLOAT_EQ(system->UvOf(particle).x, 0);
    EXPECT_FLOAT_EQ(system->UvOf(particle).y, 1);
}

} // namespace
