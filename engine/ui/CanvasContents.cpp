#include "engine/ui/CanvasContents.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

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
    return m_LayerCount++;
}

void CanvasContents::Rebuild(const Camera* camera)
{
    m_LayerCount = 0;
    m_Masks.clear();
    for (const Canvas* canvas : Canvas::All()) {
        const bool inWorld = canvas->Mode() == CanvasMode::World;
        if (!canvas->IsRoot() || (inWorld && !camera) || canvas->GetCamera().Get() != camera)
            continue;
        Transform& transform = *canvas->GetTransform();
        const float distance = inWorld ? Math::Distance(transform.Position(), camera->GetTransform()->Position()) : 0;
        const std::size_t layer = AddLayer(canvas, canvas->SortingOrder(), distance);

        const Ref<Transform> parent = transform.Parent();
        const CanvasGroup::Effect effect = parent ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect{};
        Collect(transform, layer, {nullptr, nullptr, nullptr, canvas, effect});
    }
    // An insertion sort: stable, as few layers as there are canvases, and it needs no scratch storage, which a stable
    // sort of the library would take on every pick.
    const auto key = [](const Layer& layer) {
        return std::tuple(layer.root->Mode() != CanvasMode::World, layer.order, -layer.distance);
    };
    for (std::size_t i = 1; i < m_LayerCount; ++i)
        for (std::size_t j = i; j > 0 && key(m_Layers[j]) < key(m_Layers[j - 1]); --j)
            std::swap(m_Layers[j], m_Layers[j - 1]);
}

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
