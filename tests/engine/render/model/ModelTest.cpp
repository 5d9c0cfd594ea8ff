/*
 * Builds models from YAML parts and checks the geometry, the sharing of meshes, the bounds and the
 * reported mistakes. Volume serves as the test of a solid, because a hole or a face turned inwards
 * changes it. The later tests share one small prefab with a right arm and its mirrored left arm,
 * and change copies of it to see what follows.
 */
#include "engine/render/model/Model.h"

#include "engine/content/Register.h"
#include "engine/render/model/Limb.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using ModelTest = EngineTest;

/// Right only for a closed surface that faces outwards.
float VolumeOf(const MeshData& mesh, Vec3 from)
{
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position - from; };
        // Each triangle and the chosen point span a tetrahedron with a signed volume; over a
        // closed surface the parts outside the solid cancel out.
        volume += Math::Dot(corner(0), Math::Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards)
{
    // The last case adds a box of side 1 and one grown to side 2, so 1 + 8 = 9, and mirroring
    // doubles it to 18.
    const std::pair<std::string, float> cases[] = {
        {"ball: [1, 2, 0.5], along: z, sides: 40", 4.19f},
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 1", 0},
        {"box: 2, bevel: 0.2", 7.56f},
        {"cylinder: 1, to: [0, -2, 0], sides: 40", 6.28f},
        {"cone: 1, to: [3, 0, 0], sides: 40", 3.14f},
        {"capsule: 1, to: [0, 0, 2], sides: 40", 9.9f},
        {"lathe: [[0, 0], [1, 0], [0, 3]], sides: 40", 3.14f},
        {"ring: [2, 0.5], sides: 40", 7.47f},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, plane: zy", 6},
        {"extrude: [[0, 0], [2, 0], [2, 2], [0, 2]], depth: 1, bevel: 0.5, plane: xz", 2.33f},
        {"tube: [[0, 0, 0], [0, 5, 0], [5, 5, 0]], radius: 0.1, smooth: 12, sides: 40", 0.325f},
        {"group: [{box: 1, at: [3, 0, 0], repeat: 2, step: [0, 5, 0], grow: 2}], mirror: true", 18},
    };
    for (const auto& [part, volume] : cases) {
        const Mesh mesh = ReadAs<ModelParts>(Node::Parse("[{" + part + "}]")).GetMesh();
        // An expected 0 skips this check, since the tolerance is a share of the volume; the fully
        // bevelled box is still tested for closure below.
        if (volume > 0)
            EXPECT_NEAR(VolumeOf(mesh.Data(), {}), volume, volume * 0.03f) << part;
        // A closed surface has the same volume seen from anywhere, while a gap makes the result
        // depend on the point.
        EXPECT_NEAR(VolumeOf(mesh.Data(), {3, 2, 1}), VolumeOf(mesh.Data(), {}), 0.002f) << part;
    }
}

// The right arm's box spans x from 1.5 to 2.5, so the mirrored one reaches from -2.5 to -1.5.
constexpr const char* Bug = R"(
name: Bug
Model: {colors: {skin: FF0000}}
children:
  - {name: ArmR, Limb: {parts: [{box: 1, at: [2, 0, 0], color: $skin}]}}
  - {name: ArmL, Limb: {mirror: $ArmR}}
)";

TEST_F(ModelTest, CopiesShareMeshesUntilRecoloured)
{
    Content::AddFile("test/bug.prefab.yaml", Bug);
    const auto meshOf = [](const Ref<SceneObject>& bug) { return bug->GetComponentInChildren<Limb>()->GetMesh(); };
    const Ref<SceneObject> first = Instantiate(Prefab<>("test/bug"));
    const Ref<SceneObject> second = InstantiateYaml("{prefab: test/bug}");
    EXPECT_TRUE(meshOf(first) == meshOf(second));

    const Ref<SceneObject> variant = InstantiateYaml("{prefab: test/bug, Model: {colors: {skin: 00FF00}}}");
    EXPECT_EQ(meshOf(variant).Data().vertices[0].color, Color::Green);

    const Ref<Material> upgrade = Material::Create(ShaderKind::Lit);
    // The property is the colour's name followed by "Color", and it overrides the model's own red
    // for this copy alone.
    upgrade->Properties.SetColor("skinColor", Color::Blue);
    second->GetComponent<Model>()->SetSharedMaterial(upgrade);
    EXPECT_EQ(meshOf(second).Data().vertices[0].color, Color::Blue);
    EXPECT_EQ(meshOf(first).Data().vertices[0].color, Color::Red);
}

TEST_F(ModelTest, BoundsFollowTheLimbs)
{
    const Ref<Model> model = InstantiateYaml(Bug)->GetComponent<Model>();
    const Ref<Transform> left = model->GetTransform()->Find("ArmL");
    EXPECT_FLOAT_EQ(model->WorldBounds().Min().x, -2.5f);
    left->Translate({-1, 0, 0});
    EXPECT_FLOAT_EQ(model->WorldBounds().Min().x, -3.5f);
    left->SetObjectActive(false);
    EXPECT_FLOAT_EQ(model->WorldBounds().Min().x, 1.5f);
    // Switched on again first, so that the bounds shrink because of the destruction and not
    // because the arm was inactive.
    left->SetObjectActive(true);
    Destroy(left->GetSceneObject());
    Step();
    EXPECT_FLOAT_EQ(model->WorldBounds().Min().x, 1.5f);
}

TEST_F(ModelTest, MistakesAreReported)
{
    // The part naming both a ball and a box is reported while the model is built; the unknown
    // colour comes up later, in Validate.
    ExpectError("a part is one of");
    const Ref<Model> model =
        InstantiateYaml("{name: Odd, Model: {parts: [{ball: 1, box: 1}, {group: [{eye: 1, lid: $lid}]}]}}")
            ->GetComponent<Model>();
    Problems problems;
    model->Validate(problems);
    EXPECT_THAT(problems.errors, testing::ElementsAre(testing::HasSubstr("'lid'")));
}

} // namespace
