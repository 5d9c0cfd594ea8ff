#pragma once

#include "engine/ui/CanvasGroup.h"

#include <deque>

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

    const std::vector<Layer>& Layers() const { return m_Layers; }

private:
    void Collect(Transform& transform, std::size_t layer, Item inherited);

    std::vector<Layer> m_Layers;
    std::deque<MaskLink> m_Masks;
};

} // namespace Engine
