#include "engine/ui/CanvasContents.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

CanvasContents::CanvasContents(const Camera* camera)
{
    for (const Canvas* canvas : Canvas::All()) {
        const bool inWorld = canvas->Mode() == CanvasMode::World;
        if (!canvas->IsRoot() || (inWorld && !camera) || canvas->GetCamera().Get() != camera)
            continue;
        Transform& transform = *canvas->GetTransform();
        const float distance = inWorld ? Math::Distance(transform.Position(), camera->GetTransform()->Position()) : 0;
        m_Layers.push_back({canvas, canvas->SortingOrder(), distance, {}});

        const Ref<Transform> parent = transform.Parent();
        const CanvasGroup::Effect effect = parent ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect{};
        Collect(transform, m_Layers.size() - 1, {nullptr, nullptr, nullptr, canvas, effect});
    }
    std::ranges::stable_sort(m_Layers, {}, [](const Layer& layer) {
        return std::tuple(layer.root->Mode() != CanvasMode::World, layer.order, -layer.distance);
    });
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
                m_Layers.push_back({m_Layers[layer].root, parts.canvas->SortingOrder(), m_Layers[layer].distance, {}});
                layer = m_Layers.size() - 1;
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
