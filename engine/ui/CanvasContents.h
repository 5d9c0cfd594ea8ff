#pragma once

#include "engine/ui/CanvasGroup.h"

#include <deque>
#include <span>

namespace Engine {

class Camera;

/// The graphics that a camera shows, or those of the overlays, from back to front. Drawing and picking share it so that
/// they always agree. It is good until the hierarchy changes.
class CanvasContents {
public:
    struct MaskLink {
        const RectTransform* rect;
        const MaskLink* outer;
    };
    struct Item {
        RectTransform* rect;
        Graphic* graphic;
        const MaskLink* mask;
        /// The nearest one.
        const Canvas* canvas;
        CanvasGroup::Effect effect;
    };
    struct Layer {
        const Canvas* root;
        int order;
        /// From the camera, for a world canvas.
        float distance;
        std::vector<Item> items;
    };

    /// Null stands for the overlays.
    explicit CanvasContents(const Camera* camera);
    CanvasContents(const CanvasContents&) = delete;

    /// Collects afresh into the storage it already has, which a caller that asks every frame can keep.
    void Rebuild(const Camera* camera);
    std::span<const Layer> Layers() const { return {m_Layers.data(), m_LayerCount}; }

private:
    void Collect(Transform& transform, std::size_t layer, Item inherited);
    std::size_t AddLayer(const Canvas* root, int order, float distance);
    void SortLayers();

    struct SortKey {
        bool overlay;
        int order;
        float nearness;
        std::size_t index;
        auto operator<=>(const SortKey&) const = default;
    };

    /// Those past `m_LayerCount` are left over from an earlier rebuild, kept for their room.
    std::vector<Layer> m_Layers;
    std::size_t m_LayerCount = 0;
    std::deque<MaskLink> m_Masks;
    std::vector<SortKey> m_Keys;
    std::vector<Layer> m_Sorted;
};

} // namespace Engine
