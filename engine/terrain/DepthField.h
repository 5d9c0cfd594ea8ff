#pragma once

#include "engine/terrain/Outline.h"

namespace Engine {

/// How deep each point of a grid lies inside a region made of outlines; negative outside. Until `Spread` is called,
/// only the values within `Band` of an outline's edge are true.
class DepthField {
public:
    static constexpr float Spacing = 0.5f;
    static constexpr float Band = 2;

    DepthField() = default;
    explicit DepthField(Rect extent);

    void Add(const Outline& outline);
    void Cut(const Outline& outline);
    void AddCircle(Vec2 center, float radius);
    /// Measures every point anew from the edge of the whole region, so that no seam is left where outlines overlap.
    void Spread();
    /// Rounds the creases where outlines meet.
    void Smooth();
    /// Makes the edge wander by up to about that much.
    void Roughen(float amount);

    float At(Vec2 point) const;

private:
    /// The nodes from `first` to `last`, both included.
    struct Window {
        Vec2i first, last;
    };

    Window WindowOf(Rect area) const;
    Vec2 PointOf(int x, int y) const { return m_Origin + Vec2(x, y) * Spacing; }
    int IndexOf(int x, int y) const { return y * m_Size.x + x; }
    void Merge(const Outline& outline, float sign);

    Vec2 m_Origin{0};
    Vec2i m_Size{0};
    std::vector<float> m_Values;
};

} // namespace Engine
