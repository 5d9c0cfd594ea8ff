/*
 * Builds a terrain's scene objects from its areas when it is created, and afterwards answers
 * navigation's questions about it. `OnCreate` makes the landscape, scatters props on it, enters
 * the solid ones as obstacles, and then adds colliders, ground and water surfaces, and scenery.
 * Visible parts are split into square chunks, each handed a box and a function that builds its
 * mesh. Those functions refer to the landscape and the props held here, so both must stay in place
 * and unchanged as long as a chunk may still build.
 */
#include "engine/terrain/Terrain.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/model/Model.h"
#include "engine/terrain/TerrainChunk.h"
#include "engine/terrain/TerrainMeshes.h"

namespace Engine {
namespace {

constexpr float ChunkSize = Landscape::ChunkSize;

Bounds BoxOver(Rect area, float bottom, float top)
{
    return Bounds::FromMinMax({area.x, bottom, area.y}, {area.XMax(), top, area.YMax()});
}

Rect ChunkAt(Vec2 corner, float margin = 0) { return Rect::FromMinMax(corner - margin, corner + ChunkSize + margin); }

// The extent is a whole number of chunks, so the steps end exactly on its far edges.
std::vector<Vec2> ChunkCorners(Rect extent)
{
    std::vector<Vec2> corners;
    for (float z = extent.y; z < extent.YMax(); z += ChunkSize)
        for (float x = extent.x; x < extent.XMax(); x += ChunkSize)
            corners.emplace_back(x, z);
    return corners;
}

/// Whether a test holds at any point of a chunk's unit grid.
template<class F>
bool Anywhere(Vec2 corner, F test)
{
    // Both edges are included, 13 points a side, so neighbouring chunks agree about the edge they
    // share.
    for (float z = 0; z <= ChunkSize; ++z)
        for (float x = 0; x <= ChunkSize; ++x)
            if (test(corner + Vec2(x, z)))
                return true;
    return false;
}

// The box is passed in apart from the mesh, so the caller has to make it large enough for whatever
// `build` returns.
Ref<TerrainChunk> AddChunk(SceneObject& holder, Bounds bounds, Ref<Material> material, bool castShadows,
                           std::function<MeshData()> build)
{
    const Ref<TerrainChunk> chunk = holder.AddComponent<TerrainChunk>();
    chunk->CastShadows = castShadows;
    chunk->Setup(bounds, material, std::move(build));
    return chunk;
}

/// Palms, rocks and cliffs thin out where they would hide the hero.
void AddSceneryChunk(SceneObject& holder, Bounds bounds, Ref<Material> material, std::function<MeshData()> build)
{
    AddChunk(holder, bounds, material, true, std::move(build))->Overrides.SetFloat("_SeeThrough", 1);
}

struct PropShape {
    MeshData mesh;
    Bounds bounds;
};

const PropShape& ShapeOf(const ScatteredProp& prop)
{
    // Filled once for each model path and shared by all terrains. A model that cannot be had
    // leaves an empty shape behind, which adds nothing to a mesh and is not tried again.
    // References stay valid as the map grows, since its entries do not move.
    static std::unordered_map<std::string, PropShape> shapes;
    const auto [entry, isNew] = shapes.try_emplace(prop.model->path);
    PropShape& shape = entry->second;
    if (isNew && prop.model->Get()) {
        for (const PlacedMesh& piece : Model::MeshesOf(*prop.model->Get()))
            shape.mesh.Append(piece.mesh.Data(), piece.matrix);
        shape.bounds = shape.mesh.ComputeBounds();
    }
    return shape;
}

void AddProps(MeshData& mesh, std::span<const ScatteredProp* const> props)
{
    for (const ScatteredProp* prop : props)
        mesh.Append(ShapeOf(*prop).mesh, prop->Matrix(), prop->rule->tint);
}

} // namespace

REGISTER(Terrain, m_Roughness, m_Water);

Terrain::Terrain() = default;
// Defined here, where `Landscape` is a complete type, as deleting it through its owning pointer
// requires.
Terrain::~Terrain() = default;

std::span<const ScatteredProp> Terrain::Props() const { return m_Props; }

void Terrain::Validate(Problems& problems) const
{
    if (!GetComponentInChildren<TerrainArea>(Inactive::Include))
        problems.Warning("a terrain without a TerrainArea below it is empty");
}

// The order matters: props need the landscape's habitats, and solids go in only after scattering,
// since they are made from the props' final places and scales. `Paint` sees them from then on.
void Terrain::OnCreate()
{
    m_Landscape = std::make_unique<Landscape>(GetComponentsInChildren<TerrainArea>(), m_Roughness);
    // The steps below ask for the area or the look at a point, which needs at least one area. The
    // landscape itself stays, so later queries still have one to read.
    if (m_Landscape->areas.empty())
        return;

    m_Props = ScatterProps(*m_Landscape, FindClearings());
    for (const ScatteredProp& prop : m_Props)
        if (prop.rule->solid > 0)
            m_Landscape->solids.AddCircle({prop.position.x, prop.position.z}, prop.rule->solid * prop.scale);
    AddColliders();
    AddSurfaces();
    AddScenery();
}

std::vector<Vec3> Terrain::FindClearings() const
{
    std::vector<Vec3> circles;
    // Gives circles of (x, z, radius) in world space. Only the center is transformed; the radius
    // is taken as written, whatever the owner's scale.
    const auto add = [&](const Component& owner, Vec3 local, float radius) {
        const Vec3 center = owner.GetTransform()->TransformPoint(local);
        circles.emplace_back(center.x, center.z, radius);
    };
    for (const Ref<TerrainArea>& area : GetComponentsInChildren<TerrainArea>())
        for (const Vec3& circle : area->Clear)
            add(*area, {circle.x, 0, circle.y}, circle.z);
    // The search is not limited to this terrain's scene, so clearings of other scenes are sorted
    // out here.
    for (const Ref<TerrainClearing>& clearing : FindComponents<TerrainClearing>(Inactive::Include))
        if (clearing->GetSceneObject()->GetScene() == GetSceneObject()->GetScene())
            add(*clearing, Math::Zero, clearing->Radius);
    return circles;
}

Ref<SceneObject> Terrain::AddPart(std::string name, std::string_view layer)
{
    const Ref<SceneObject> part = SceneObject::Create(std::move(name));
    // The meshes and boxes are in world space already. Keeping the world pose stops the terrain's
    // own transform from moving them a second time.
    part->GetTransform()->SetParent(GetTransform(), Keep::WorldPose);
    part->SetLayer(Layers::Index(layer));
    return part;
}

void Terrain::AddColliders()
{
    AddPart("Ground", "Ground")->AddComponent<MeshCollider>()->SetTriangles(TerrainMeshes::GroundSurface(*m_Landscape));
    // Without cliffs there are no triangles, and then no object is made either.
    if (std::vector<Vec3> faces = TerrainMeshes::CliffFaces(*m_Landscape); !faces.empty())
        AddPart("Cliffs", "Obstacle")->AddComponent<MeshCollider>()->SetTriangles(std::move(faces));

    const Ref<SceneObject> sea = AddPart("Sea", "Water");
    sea->Tag = "Water";
    // One box for the whole extent, from -0.6 up to -0.1, so it runs on beneath the land as well.
    const Bounds volume = BoxOver(m_Landscape->extent, Landscape::SeaFloor, Landscape::WaterLevel);
    const Ref<BoxCollider> box = sea->AddComponent<BoxCollider>();
    box->SetFixed(true);
    box->SetCenter(volume.center);
    box->SetSize(volume.Size());
}

void Terrain::AddSurfaces()
{
    // The builders below capture this by reference, which reaches the landscape itself and not the
    // local name, so it still holds after this function returns.
    const Landscape& landscape = *m_Landscape;
    const Ref<SceneObject> sand = AddPart("Land", "Ground");
    const Ref<SceneObject> waves = AddPart("Waves", "Water");
    const Ref<Material> water = m_Water ? Ref<Material>(m_Water) : Material::Default(ShaderKind::Water);
    for (const Vec2& corner : ChunkCorners(landscape.extent)) {
        const Bounds bounds = BoxOver(ChunkAt(corner), Landscape::SeaFloor, 0);
        if (Anywhere(corner, [&](Vec2 at) { return landscape.SeaDistanceAt(at) < TerrainMeshes::FloorSeenWithin; }))
            AddChunk(*sand, bounds, Material::Default(ShaderKind::Ground), false,
                     [&landscape, corner] { return TerrainMeshes::Ground(landscape, corner); });
        // Reaches 1 unit inland of the waterline, so a chunk whose edge only just meets the shore
        // has water too. A chunk on the coast can get both surfaces.
        if (Anywhere(corner, [&](Vec2 at) { return landscape.SeaDistanceAt(at) > -1; }))
            AddChunk(*waves, bounds, water, false,
                     [&landscape, corner] { return TerrainMeshes::Water(landscape, corner); });
    }
    // Built at once, unlike the chunks, because its box is computed from the finished mesh.
    MeshData horizon = TerrainMeshes::Horizon(landscape);
    AddChunk(*waves, horizon.ComputeBounds(), water, false, [horizon] { return horizon; });
}

void Terrain::AddScenery()
{
    struct Contents {
        std::vector<const ScatteredProp*> still, swaying;
        std::vector<CliffColumn> columns;
    };
    // Keyed by the chunk's corner. Comparing floats exactly works because props, columns and the
    // loop below all arrive at whole multiples of the chunk size.
    std::map<std::pair<float, float>, Contents> chunks;
    const auto chunkOf = [&](Vec2 point) -> Contents& {
        // Rounds down for negative places too: (13, -5) belongs to the chunk at (12, -12).
        const Vec2 corner = glm::floor(point / ChunkSize) * ChunkSize;
        return chunks[{corner.x, corner.y}];
    };
    for (const ScatteredProp& prop : m_Props) {
        // Swaying grows with the height above the ground, so a plant on a cliff would slide about as a whole.
        Contents& contents = chunkOf({prop.position.x, prop.position.z});
        (prop.rule->sways && prop.rule->on != Habitat::CliffTop ? contents.swaying : contents.still).push_back(&prop);
    }
    const Landscape& landscape = *m_Landscape;
    for (const CliffColumn& column : PlaceCliffColumns(landscape))
        chunkOf(column.center).columns.push_back(column);

    const Ref<SceneObject> scenery = AddPart("Scenery", "Default");
    for (const Vec2& corner : ChunkCorners(landscape.extent)) {
        // Makes an empty entry for a chunk with nothing in it. The reference holds because a map's
        // entries stay where they are.
        const Contents& contents = chunkOf(corner);
        // Leaves room above the height at the chunk's middle: columns reach up to 1.3 times the
        // cliff's height, and that height may vary across the chunk. A height of 4 gives 7.
        const float cliffTop = landscape.LookAt(corner + ChunkSize / 2).cliffHeight * 1.5f + 1;
        // A prop belongs to the chunk of its position but may lean over the edge or rise above the
        // base box, so the box is grown around each one.
        const auto boundsWith = [](Bounds bounds, std::span<const ScatteredProp* const> props) {
            for (const ScatteredProp* prop : props)
                bounds.Encapsulate(ShapeOf(*prop).bounds.Transformed(prop->Matrix()));
            return bounds;
        };

        const bool hasCliff = Anywhere(corner, [&](Vec2 at) { return landscape.cliffs.At(at) > -0.5f; });
        if (hasCliff || !contents.still.empty()) {
            // The margin of 1.5 covers columns at the chunk's edge, whose radius is at most 1.3.
            // Without a cliff the box starts flat, and the props give it its height.
            const Bounds base = BoxOver(ChunkAt(corner, hasCliff ? 1.5f : 0), -1, hasCliff ? cliffTop : 0);
            AddSceneryChunk(*scenery, boundsWith(base, contents.still), Material::Default(),
                            [&landscape, corner, contents] {
                                MeshData mesh;
                                TerrainMeshes::AddCliffTop(mesh, landscape, corner);
                                for (const CliffColumn& column : contents.columns)
                                    TerrainMeshes::AddCliffColumn(mesh, landscape, column);
                                AddProps(mesh, contents.still);
                                return mesh;
                            });
        }
        // A mesh of its own, as foliage uses another material. The builder takes a copy of the
        // list, but the pointers in it still lead to `m_Props`.
        if (!contents.swaying.empty())
            AddSceneryChunk(*scenery, boundsWith(BoxOver(ChunkAt(corner), 0, 0), contents.swaying),
                            Material::Default(ShaderKind::Foliage), [props = contents.swaying] {
                                MeshData mesh;
                                AddProps(mesh, props);
                                return mesh;
                            });
    }
}

Rect Terrain::Extent() const { return m_Landscape->extent; }

// Leaves the cell as it was where nobody can walk, so whatever was painted there before remains.
void Terrain::Paint(Vec2 point, Cell& cell) const
{
    if (const Cell walkable = m_Landscape->WalkableAt(point))
        cell = walkable;
}

// For example, a land depth of -1 gives (-1 + 0.3) * 0.15, or -0.105. From about -3 outward the
// result stays at the swimming level of -0.4, although the sea floor goes down to -0.6.
std::optional<float> Terrain::HeightAt(Vec2 point) const
{
    // The mesh's outline strays a little from the land's, which must not make anyone on it dip.
    return std::clamp((m_Landscape->land.At(point) + 0.3f) * Landscape::BeachSlope, Landscape::SwimLevel, 0.0f);
}

} // namespace Engine
