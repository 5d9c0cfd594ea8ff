/*
 * Gathers the graphics seen through one camera, or those of the overlays, into layers sorted from
 * back to front. A rebuild starts a layer for each matching root canvas and walks down its active
 * children, handing masks, group effects and the nearest canvas from parent to child. An inner
 * canvas with its own order opens another layer. Storage is reused between rebuilds, so the layer
 * count, not the vector's size, tells what is current.
 */
#include "engine/ui/CanvasContents.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Engine {

CanvasContents::CanvasContents(const Camera* camera) { Rebuild(camera); }

std::size_t CanvasContents::AddLayer(const Canvas* root, int order, float distance)
{
    if (m_LayerCount == m_Layers.size())
        m_Layers.emplace_back();
    Layer& layer = m_Layers[m_LayerCount];
    layer.root = root;
    layer.order = order;
    layer.distance = distance;
    layer.items.clear();
    // Callers hold an index, not a reference, since adding a layer can move the vector's elements.
    return m_LayerCount++;
}

void CanvasContents::Rebuild(const Camera* camera)
{
    m_LayerCount = 0;
    m_Masks.clear();
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas)
            continue;
        const bool inWorld = canvas->Mode() == CanvasMode::World;
        // A camera canvas that has no camera matches null and joins the overlays; a world canvas
        // in the same position is left out.
        if (!canvas->IsRoot() || (inWorld && !camera) || canvas->GetCamera().Get() != camera)
            continue;
        Transform& transform = *canvas->GetTransform();
        const float distance = inWorld ? Math::Distance(transform.Position(), camera->GetTransform()->Position()) : 0;
        const std::size_t layer = AddLayer(canvas, canvas->SortingOrder(), distance);

        const Ref<Transform> parent = transform.Parent();
        // The walk starts at the canvas itself, so groups above it must be worked out beforehand.
        const CanvasGroup::Effect effect = parent ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect{};
        Collect(transform, layer, {nullptr, nullptr, nullptr, canvas, effect});
    }
    SortLayers();
}

void CanvasContents::SortLayers()
{
    // Back to front: world canvases first, then by order, the farthest first, and ties in the order of collection.
    // The world can hold a canvas over every creature, so each layer's key is read once and the sort is no slower
    // than n log n; the index makes it stable, and the kept vectors spare a rebuild every allocation.
    m_Keys.clear();
    for (std::size_t i = 0; i < m_LayerCount; ++i) {
        const Layer& layer = m_Layers[i];
        // NaN has no place in an ordering and would break the sort. Negating puts distance 5 (-5)
        // before distance 3 (-3).
        const float nearness = std::isnan(layer.distance) ? 0 : -layer.distance;
        m_Keys.push_back({layer.root->Mode() != CanvasMode::World, layer.order, nearness, i});
    }
    std::ranges::sort(m_Keys);
    m_Sorted.resize(m_Layers.size());
    // Leftover layers keep their own index, so their storage survives the swap too.
    for (std::size_t i = 0; i < m_Layers.size(); ++i)
        std::swap(m_Sorted[i], m_Layers[i < m_LayerCount ? m_Keys[i].index : i]);
    std::swap(m_Layers, m_Sorted);
}

// The item is a copy for each call, so what one child changes never reaches its siblings. A group
// applies to its own graphic, while a mask is linked after it and so affects only what lies below.
void CanvasContents::Collect(Transform& transform, std::size_t layer, Item item)
{
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        const RectTransform::Parts& parts = rect->Attached;
        if (parts.canvas && parts.canvas != item.canvas) {
            if (!parts.canvas->IsActiveAndEnabled())
                return;
            item.canvas = parts.canvas;
            if (parts.canvas->HasOwnSortingOrder()) {
                layer = AddLayer(m_Layers[layer].root, parts.canvas->SortingOrder(), m_Layers[layer].distance);
                // A layer of its own also escapes the masks outside it.
                item.mask = nullptr;
            }
        }
        if (parts.group)
            item.effect = parts.group->Within(item.effect);
        if (parts.graphic)
            m_Layers[layer].items.push_back(
                {rect, parts.graphic, parts.graphic->Maskable ? item.mask : nullptr, item.canvas, item.effect});
        if (parts.mask)
            item.mask = &m_Masks.emplace_back(MaskLink{rect, item.mask});
    }
    for (Transform* child : transform.ChildSpan())
        if (child->GetSceneObject()->IsActiveSelf())
            Collect(*child, layer, item);
}

} // namespace Engine
