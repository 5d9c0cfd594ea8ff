#pragma once

#include "engine/core/Math.h"

namespace Engine {

class LoadContext;
class Node;

/// Distances inwards from the sides of a rectangle. Content writes one number, `[horizontal, vertical]`,
/// `[left, top, right, bottom]`, or a map of some of the sides.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Total() const { return Min() + Max(); }
    Rect Shrink(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + Min(), rect.Max() - Max()); }
    bool operator==(const Insets&) const = default;

    void ReadFrom(const Node& node, LoadContext& context);
};

} // namespace Engine
