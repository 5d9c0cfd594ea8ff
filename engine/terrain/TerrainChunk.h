#pragma once

#include "engine/render/Renderer.h"

#include <functional>

namespace Engine {

/// Draws one square of a terrain. Its mesh is made when it first comes into view, so loading pays for none of them.
/// The square is drawn in quarters, each only while in view: a software renderer pays for every triangle sent.
class TerrainChunk final : public Renderer {
    ENGINE_TYPE(TerrainChunk, Renderer)

public:
    struct Piece {
        Mesh mesh;
        Bounds bounds;
    };

    /// The mesh is in world space.
    void Setup(Bounds bounds, Ref<Material> material, std::function<MeshData()> build);
    /// The mesh's triangles, split by where they lie.
    const std::vector<Piece>& Pieces() const;

    Bounds WorldBounds() const override { return m_Bounds; }
    void Collect(DrawList& list) const override;

private:
    Bounds m_Bounds;
    mutable std::function<MeshData()> m_Build;
    mutable std::vector<Piece> m_Pieces;
};

} // namespace Engine
