/*
 * Checks which tile of a 4 by 2 sheet a particle shows, first as texture coordinates from its age,
 * then as a place from 0 to 1 along the sheet. Both tests change fields on a live system and ask
 * again, so the answer must follow the current settings.
 */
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
    // A row has four tiles, so age 0.3 of a life of 1 gives 1.2, which is column 1 and u = 0.25.
    const std::pair<float, float> ages[] = {{0, 0}, {0.3f, 0.25f}, {0.99f, 0.75f}};
    for (const auto& [age, u] : ages) {
        particle.age = age;
        const Rect uv = system->UvOf(particle);
        EXPECT_FLOAT_EQ(uv.x, u) << age;
        // The second row from the top.
        EXPECT_FLOAT_EQ(uv.y + uv.height, 0.5f);
    }
    // With no row chosen all eight tiles play: age 0.5 reaches tile 4, the first of the second
    // row.
    system->SheetRow = -1;
    particle.age = 0.5f;
    EXPECT_FLOAT_EQ(system->UvOf(particle).x, 0);
    EXPECT_FLOAT_EQ(system->UvOf(particle).y, 1);
}

TEST_F(ParticleSheets, FrameCurvesPlaceAParticleOnTheSheetAndWrapPastItsEnd)
{
    const Ref<SceneObject> object = InstantiateYaml(
        "{name: Sparks, ParticleSystem: {sheet: icons/coin, tiles: [4, 2], frameOverTime: [[0, 0], [1, 2]]}}");
    const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>();
    // Twice through the sheet over a life; a start of 0.25 shifts every place by two tiles.
    const std::tuple<float, float, float> cases[] = {{0.25f, 0, 0.5f}, {0.75f, 0, 0.5f}, {0.25f, 0.25f, 0.75f}};
    // In the second case the curve gives 1.5, which wraps to 0.5.
    for (const auto& [life, start, place] : cases) {
        system->StartFrame = start == 0 ? Curve() : Curve::Constant(start);
        EXPECT_NEAR(system->SheetPosition(life), place, 1e-5f) << life << " " << start;
    }
    system->StartFrame = Curve();
    system->FrameOverTime = Curve();
    EXPECT_FLOAT_EQ(system->SheetPosition(0.6f), 0.6f) << "without curves the life is the place";
}

} // namespace
