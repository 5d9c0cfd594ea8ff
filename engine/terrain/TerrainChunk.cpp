#include "engine/terrain/TerrainChunk.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"

namespace Engine {

REGISTER(TerrainChunk);

void TerrainChunk::Setup(Bounds bounds, Ref<Material> material, std::function<MeshData()> build)
{
    m_Bounds = bounds;
    m_Build = std::move(build);
    SetSharedMaterial(material);
}

const Mesh& TerrainChunk::GetMesh() const
{
    if (m_Build) {
        MeshData data = std::exchange(m_Build, nullptr)();
        if (data.TriangleCount() > 0)
            m_Mesh = Mesh(std::move(data));
    }
    return m_Mesh;
}

void TerrainChunk::Collect(DrawList& list) const
{
    if (const Mesh& mesh = GetMesh())
        list.Add(mesh, Mat4(1));
}

} // namespace Engine
