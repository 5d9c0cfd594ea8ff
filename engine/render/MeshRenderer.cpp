/*
 * Passes its mesh and world matrix to the draw list, and works out world bounds only when asked
 * after a new mesh or a moved transform made them stale.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"

namespace Engine {

REGISTER(MeshRenderer, m_Mesh);

void MeshRenderer::SetMesh(Mesh mesh)
{
    m_Mesh = std::move(mesh);
    m_BoundsStale = true;
}

Bounds MeshRenderer::WorldBounds() const
{
    if (std::exchange(m_BoundsStale, false))
        m_Bounds = m_Mesh.LocalBounds().Transformed(GetTransform()->WorldMatrix());
    return m_Bounds;
}

void MeshRenderer::Collect(DrawList& list) const { list.Add(m_Mesh, GetTransform()->WorldMatrix()); }

} // namespace Engine
