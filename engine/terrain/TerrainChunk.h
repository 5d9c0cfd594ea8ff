#pragma once

#include "engine/render/Renderer.h"

#include <functional>

namespace Engine {

/// Draws one square of a terrain. Its mesh is made when it first comes into view, so loading pays for none of them.
class TerrainChunk final : public Renderer {
    ENGINE_TYPE(TerrainChunk, Renderer)

public:
    /// The mesh is in world space.
    void Setup(Bounds bounds, Ref<Material> material, std::function<MeshData()> build);
    const Mesh& GetMesh() const;

    Bounds WorldBounds() const override { return m_Bounds; }
    void Collect(DrawList& list) const override;

private:
    Bounds m_Bounds;
    mutable std::function<MeshData()> m_Build;
    mutable Mesh m_Mesh;
};

} // namespace Engine
