/*
 * Builds a small coast from two overlapping areas and checks that colliders, navigation, props and
 * ground meshes all agree with the one landscape behind them. Expected positions come from the
 * YAML, where each area's shapes are relative to its own position, so South's z = 0 is -10 in the
 * world. Other tests load the Gallery scene to try a less regular shore and to see the first
 * terrain go.
 */
#include "engine/terrain/Terrain.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/terrain/TerrainChunk.h"
#include "engine/terrain/TerrainMeshes.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// Two squares of land that overlap along z = 0, with shallows to the west and a wall across the east.
constexpr std::string_view Coast = R"(
children:
  - {name: Nest, active: false, position: [-5, 0, -10], TerrainClearing: {radius: 4}}
  - name: Terrain
    Terrain: {roughness: 0}
    children:
      - name: South
        position: [0, 0, -10]
        TerrainArea:
          land: [{corners: [[-12, -10], [12, -10], [12, 10.5], [-12, 10.5]], sharp: true}]
          shallows: [{corners: [[-20, -5], [-10, -5], [-10, 5], [-20, 5]], sharp: true}]
          cliffs: [{line: [[3, 0], [14, 0]], width: 2}]
          paths: [{line: [[0, -8], [0, 8]], width: 2}]
          scatter: [{rules: [{models: [props/rock], density: 6, solid: 0.5, radius: 0.8}]}]
          clear: [[7, 5, 3]]
      - name: North
        position: [0, 0, 10]
        TerrainArea:
          palette: {colors: {sand: 0000FF}}
          land: [{corners: [[-12, -10.5], [12, -10.5], [12, 10], [-12, 10]], sharp: true}]
          pools: [{at: [5, 2], radius: 5}]
)";

class TerrainTest : public EngineTest {
protected:
    static Ref<Terrain> Build() { return InstantiateYaml(Coast)->GetComponentInChildren<Terrain>(); }

    // This runs the build anew for each test, before its body, so every test starts with the coast
    // in place.
    Ref<Terrain> m_Terrain = Build();
};

} // namespace

TEST_F(TerrainTest, CollidersAndNavigationAgreeOnWhatIsWhere)
{
    // An empty area means that nothing can walk or swim there, though the ray below must still hit
    // ground or water. At (-17, 10) there is water outside the shallows, and at (8, -10) stands
    // the wall.
    struct Case {
        Vec3 point;
        std::optional<NavArea> area;
        bool water;
    };
    for (const auto& [point, area, water] : std::vector<Case>{{{0, 0, -10}, NavArea::Land, false},
                                                              {{0, 0, 0}, NavArea::Land, false},
                                                              {{-11.7f, 0, 10}, NavArea::Land, false},
                                                              {{-17, 0, -10}, NavArea::Water, true},
                                                              {{5, 0, 12}, NavArea::Water, true},
                                                              {{-17, 0, 10}, std::nullopt, true},
                                                              {{8, 0, -10}, std::nullopt, false}}) {
        SCOPED_TRACE(fmt::format("{}, {}", point.x, point.z));
        EXPECT_EQ(Navigation::AreaAt(point), area);
        // The ray starts 2 above the point and is 4 long, so it also reaches surfaces up to 2
        // below it.
        const auto hit = Physics::Raycast({point + Math::Up * 2, Math::Down}, 4, LayerMask::Of({"Ground", "Water"}));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->HasTag("Water"), water);
        EXPECT_NEAR(hit->point.y, water ? Landscape::WaterLevel : 0, 0.01f);
        if (area)
            EXPECT_EQ(Navigation::Sample(point, 1).value().y, water ? Landscape::SwimLevel : 0);
    }

    EXPECT_EQ(Navigation::FindPath({-17, 0, -10}, {5, 0, 12}).status, NavPathStatus::Complete);
    const auto wall = Physics::Raycast({{8, 1, -5}, Math::Back}, 10, LayerMask::Of({"Obstacle"}));
    // The wall's line runs along z = -10 with a width of 2, so a ray coming from z = -5 meets its
    // face at -9.
    EXPECT_NEAR(wall.value().point.z, -9, 0.1f);
}

TEST_F(TerrainTest, AreasJoinWithoutASeamAndBlendTheirColours)
{
    const Landscape& landscape = m_Terrain->GetLandscape();
    // The point lies 8 from the west shore but right where the areas overlap; a seam would bring
    // the nearest edge much closer.
    EXPECT_GT(landscape.land.At({-4, 0}), 7);
    EXPECT_EQ(landscape.LookAt({0, 10}).colors.sand, Color::Blue);
    // Halfway between the areas the colours mix evenly, and North's blue sand has no red, which
    // leaves half of the default red.
    EXPECT_NEAR(landscape.LookAt({0, 0}).colors.sand.r, TerrainColors().sand.r / 2, 0.05f);

    // However its coats are cut, a chunk of land is covered exactly once, from above.
    const MeshData mesh = TerrainMeshes::Ground(landscape, {-12, -12});
    float covered = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // Half the cross product's y is the triangle's area seen from above, negative if it faces
        // down, so overlaps, gaps and flipped triangles all alter the sum.
        covered += Math::Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    // A chunk measures 12 by 12, which makes 144.
    EXPECT_NEAR(covered, 144, 0.01f);
}

TEST_F(TerrainTest, ScatterRepeatsKeepsToItsGroundAndBlocksTheWay)
{
    const std::span<const ScatteredProp> props = m_Terrain->Props();
    ASSERT_GT(props.size(), 6u);
    for (const ScatteredProp& prop : props) {
        EXPECT_LT(prop.position.z, 0.01f);
        // South's path runs along x = 0 from z = -18 to -2 and is 2 wide, so props beside it must
        // stay more than 1 away; beyond its ends there is no such limit.
        EXPECT_GT(std::abs(prop.position.x), prop.position.z > -18 && prop.position.z < -2 ? 1 : 0);
        // This clearing belongs to the Nest, which is inactive and outside the terrain, yet still
        // keeps props away.
        EXPECT_GT(Math::Distance(prop.position, {-5, 0, -10}), 4);
        // South's own clearing at (7, 5) with radius 3 lies at (7, -5) in the world.
        EXPECT_GT(Math::Distance(prop.position, {7, 0, -5}), 3);
        EXPECT_FALSE(Navigation::Sample(prop.position, 0.5f));
    }
    // A second build from the same text must scatter its props in the same places and the same
    // order.
    EXPECT_TRUE(std::ranges::equal(props, Build()->Props(), {}, &ScatteredProp::position, &ScatteredProp::position));
}

TEST_F(TerrainTest, TheMeshFollowsACrookedShoreAndHasNoHiddenWalls)
{
    Scenes::LoadNow("Gallery");
    // Footprints change the navigation mesh but not the landscape, so with them on the two could
    // not be compared.
    for (const Ref<NavFootprint>& footprint : FindComponents<NavFootprint>())
        footprint->SetEnabled(false);
    const Landscape& landscape = FindComponent<Terrain>()->GetLandscape();

    // The fixed seed tries the same points on each run, so a failure can be repeated.
    RandomSource random(3);
    int wrong = 0, walls = 0, open = 0;
    for (int i = 0; i < 40000; ++i) {
        const Vec3 point{random.Range(-20.0f, 25.0f), 0, random.Range(-20.0f, 60.0f)};
        int walkable = 0;
        // Twelve points on a ring of radius 0.55 are tested together with the centre; a full count
        // of 12 means open ground, clear of the shore.
        for (int angle = 0; angle < 360; angle += 30) {
            const Vec3 near = point + Math::Euler(0, angle, 0) * Math::Forward * 0.55f;
            walkable += landscape.WalkableAt({near.x, near.z}) && landscape.WalkableAt({point.x, point.z}) ? 1 : 0;
        }
        const bool onMesh = Navigation::AreaAt(point).has_value();
        // Open ground must be on the mesh, but points near an edge are not judged, as the mesh may
        // stop short of it.
        wrong += walkable == 12 && !onMesh ? 1 : 0;
        wrong += onMesh && landscape.cliffs.At({point.x, point.z}) > 0 ? 1 : 0;
        if (walkable == 12) {
            ++open;
            // The ray is at most 0.15 long and stays well inside the open ring, so any hit is a
            // wall where none belongs.
            walls += Navigation::Raycast(point, point + Math::Flat(random.OnUnitSphere()) * 0.15f) ? 1 : 0;
        }
    }
    // Without enough open points the two zero counts below would prove nothing.
    EXPECT_GT(open, 5000);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(walls, 0);
}

TEST_F(TerrainTest, ItsGroundGoesWithItsScene)
{
    Scenes::LoadNow("Gallery");
    Step();
    EXPECT_FALSE(m_Terrain);
    // This was water on the first coast, so an area found here would be navigation left over from
    // it.
    EXPECT_FALSE(Navigation::AreaAt({-17, 0, -10}));
    EXPECT_EQ(Navigation::FindPath({0, 0, 0}, {0, 0, 50}).status, NavPathStatus::Complete);
}

TEST_F(TerrainTest, AChunkKeepsEachTriangleOnceAndDrawsOnlyThePiecesInView)
{
    const Landscape& landscape = m_Terrain->GetLandscape();
    const MeshData whole = TerrainMeshes::Ground(landscape, {-12, -12});
    const Ref<TerrainChunk> chunk = SceneObject::Create("Chunk")->AddComponent<TerrainChunk>();
    // The callback captures the mesh by reference, so the mesh must outlive any use the chunk
    // makes of it.
    chunk->Setup(whole.ComputeBounds(), Material::Default(ShaderKind::Ground), [&] { return whole; });

    int triangles = 0;
    float area = 0;
    for (const TerrainChunk::Piece& piece : chunk->Pieces()) {
        const MeshData& data = piece.mesh.Data();
        triangles += data.TriangleCount();
        for (std::size_t i = 0; i < data.indices.size(); i += 3) {
            const auto corner = [&](int n) { return data.vertices[data.indices[i + n]].position; };
            area += Math::Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
            // A piece is drawn or skipped by its bounds, so a corner outside them could vanish
            // while still in view.
            for (int n = 0; n < 3; ++n)
                EXPECT_TRUE(piece.bounds.Contains(corner(n)));
        }
    }
    EXPECT_EQ(chunk->Pieces().size(), 4u);
    EXPECT_EQ(triangles, whole.TriangleCount());
    // The count alone would miss one triangle lost and another doubled; the area helps to catch
    // that.
    EXPECT_NEAR(area, 144, 0.01f);

    // Looking straight down at the chunk's south-west corner, from close by.
    const auto drawn = [&](Vec3 at, float halfHeight) {
        // The camera hangs 20 above the point and sees down to 40, so the ground lies in the
        // middle of its depth range.
        DrawList list({.position = at + Vec3(0, 20, 0),
                       .rotation = Math::Euler(90, 0, 0),
                       .orthographicSize = halfHeight,
                       .near = 1,
                       .far = 40});
        chunk->Collect(list);
        return list.items.size();
    };
    EXPECT_EQ(drawn({-12, 0, -12}, 1), 1u);
    // The chunk spans -12 to 0 both ways, so its four pieces meet at (-6, -6) and even a narrow
    // view touches them all.
    EXPECT_EQ(drawn({-6, 0, -6}, 1), 4u);
    EXPECT_EQ(drawn({-6, 0, -6}, 20), 4u);
    EXPECT_EQ(drawn({40, 0, 40}, 1), 0u);
}
