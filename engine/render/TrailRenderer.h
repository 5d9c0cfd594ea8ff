#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Engine {

/// A band along the way that its object has lately come. Disabling it forgets the way.
class TrailRenderer : public RibbonRenderer {
    ENGINE_TYPE(TrailRenderer, RibbonRenderer)

public:
    /// How long a point lasts.
    float Seconds = 0.4f;
    float MinDistance = 0.1f;
    bool Emitting = true;

    void Clear() { m_Marks.clear(); }
    /// Newest first.
    std::vector<Vec3> WorldPoints() const override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };
    /// Oldest first.
    std::vector<Mark> m_Marks;
};

} // namespace Engine
