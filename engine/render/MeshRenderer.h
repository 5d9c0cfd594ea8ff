#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws one mesh at its object's pose. A clone shares the mesh.
class MeshRenderer : public Renderer {
    ENGINE_TYPE(MeshRenderer, Renderer)

public:
    const Mesh& GetMesh() const { return m_Mesh; }
    void SetMesh(Mesh mesh);

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;
    void OnTransformChanged() override { m_BoundsStale = true; }

private:
    Mesh m_Mesh;
    mutable Bounds m_Bounds;
    mutable bool m_BoundsStale = true;
};

} // namespace Engine
