/*
 * Gathers draw items for one view. Adding a renderer sets up a template item with its material,
 * overrides, order and distance, then calls its Collect, which adds meshes or loose triangles that
 * start as copies of that template. Loose triangles from different renderers share one vertex and
 * index buffer, each item marking its own run.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

void DrawList::Add(const Renderer& renderer, const Bounds& bounds)
{
    m_Current = {.material = renderer.SharedMaterial().Get(),
                 .overrides = &renderer.Overrides,
                 .sortingOrder = renderer.SortingOrder,
                 .distance = Math::Distance(view.position, bounds.center)};
    renderer.Collect(*this);
    // Keeps items added outside a renderer from inheriting this one's settings.
    m_Current = {};
}

void DrawList::Add(const Mesh& mesh, const Mat4& matrix, const Material* material)
{
    if (mesh.TriangleCount() == 0)
        return;
    Item& item = items.emplace_back(m_Current);
    item.mesh = &mesh;
    item.matrix = matrix;
    if (material)
        item.material = material;
}

void DrawList::AddLoose(const MeshData& triangles, Texture* texture, BlendMode blend)
{
    if (triangles.indices.empty())
        return;
    // The template's overrides and material are read below without a check, so this belongs inside
    // a renderer's Collect.
    Item& item = items.emplace_back(m_Current);
    item.firstIndex = static_cast<std::uint32_t>(loose.indices.size());
    item.indexCount = static_cast<std::uint32_t>(triangles.indices.size());
    item.texture = texture ? texture : Texture::White().Get();

    const auto first = static_cast<std::uint32_t>(loose.vertices.size());
    // Indices are shifted to the shared buffer: after 4 earlier vertices, index 2 becomes 6.
    for (const std::uint32_t index : triangles.indices)
        loose.indices.push_back(first + index);

    // Premultiplied, with no alpha for added light, both kinds share one blend mode and so one draw call.
    const Color tint = item.overrides->GetColor("_Color", item.material->Properties.GetColor("_Color"));
    const float opacity = item.overrides->GetFloat("_Alpha_L", item.material->Properties.GetFloat("_Alpha_L", 1));
    for (Vertex vertex : triangles.vertices) {
        const Color color = vertex.color * tint;
        const float alpha = color.a * opacity;
        // White at alpha 0.5 becomes (0.5, 0.5, 0.5, 0.5). As added light its alpha is 0, so
        // nothing behind it is dimmed.
        vertex.color = (color * alpha).WithAlpha(blend == BlendMode::Additive ? 0 : alpha);
        loose.vertices.push_back(vertex);
    }
}

} // namespace Engine
