#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stamps.h"

#include <optional>

namespace Engine {

/// What lines and trails share: an unlit band through points in the world.
class RibbonRenderer : public Renderer {
    ENGINE_TYPE(RibbonRenderer, Renderer)

public:
    RibbonRenderer() { CastShadows = false; }

    float Width = 0.2f;
    /// Both run from 0 at the first point to 1 at the last; a trail starts at its object.
    Curve WidthAlong;
    Gradient ColorAlong;
    /// Lies level instead of facing the camera.
    bool Flat = false;
    bool Additive = false;
    /// Draws a row of stamps that point towards the first point, in place of a band.
    std::optional<Stamp> Look;
    float Spacing = 0.8f;
    /// Units a second at which the stamps travel the way they point.
    float Scroll = 0;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;

protected:
    virtual std::vector<Vec3> WorldPoints() const = 0;

private:
    float WidthAt(float along) const;
};

} // namespace Engine
