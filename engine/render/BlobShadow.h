#pragma once

#include "engine/render/Renderer.h"

#include <optional>

namespace Engine {

/// A soft dark spot on the ground under its object. It grows with the object's scale.
class BlobShadow : public Renderer {
    ENGINE_TYPE(BlobShadow, Renderer)

public:
    BlobShadow();

    float Radius = 0.6f;
    float Opacity = 0.35f;
    /// Keeps it at this height, shrinking as the object rises; unset, it lies at the object's own.
    std::optional<float> GroundHeight;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;
};

} // namespace Engine
