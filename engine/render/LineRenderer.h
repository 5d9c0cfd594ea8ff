#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Engine {

/// A band through given points.
class LineRenderer : public RibbonRenderer {
    ENGINE_TYPE(LineRenderer, RibbonRenderer)

public:
    std::vector<Vec3> Points;
    bool WorldSpace = true;
    bool Closed = false;

private:
    std::vector<Vec3> WorldPoints() const override;
};

} // namespace Engine
