#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Something that shapes the navigation mesh while it is enabled. The mesh is a plan seen from above: points are (x,
/// z).
class NavSource : public Component {
    ENGINE_TYPE(NavSource, Component)

public:
    /// Later stages paint over earlier ones.
    enum class Stage { Terrain, Floor, Marking, Obstacle };
    /// What is at one spot: an area, or nothing to walk on.
    using Cell = std::optional<NavArea>;

    virtual Stage GetStage() const = 0;
    /// All that it may paint.
    virtual Rect Extent() const = 0;
    virtual void Paint(Vec2 point, Cell& cell) const = 0;
    /// How high one stands there, if it provides the ground.
    virtual std::optional<float> HeightAt(Vec2 /*point*/) const { return std::nullopt; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

protected:
    /// Has the mesh rebuilt around it.
    void Invalidate();
};

/// A source with the outline of a box that turns about the vertical, or of a circle if it has a radius.
class NavFootprint : public NavSource {
    ENGINE_TYPE(NavFootprint, NavSource)

public:
    void SetBox(Vec3 center, Vec3 size);
    void SetCircle(Vec3 center, float radius);
    Rect Extent() const override;

protected:
    bool Covers(Vec2 point, float margin = 0) const;

private:
    struct Outline {
        Vec2 center, right, halfSize;
        float radius = 0;
    };
    Outline WorldOutline() const;

    Vec3 m_Center{0};
    Vec3 m_Size{1};
    float m_Radius = 0;
};

/// Ground to walk on where the terrain has none, at its object's height: a bridge, a jetty, a floor in a test.
class NavFloor final : public NavFootprint {
    ENGINE_TYPE(NavFloor, NavFootprint)

public:
    Stage GetStage() const override { return Stage::Floor; }
    void Paint(Vec2 point, Cell& cell) const override;
    std::optional<float> HeightAt(Vec2 point) const override;

private:
    NavArea m_Area = NavArea::Land;
};

/// Gives the walkable ground under it another area.
class NavMarking final : public NavFootprint {
    ENGINE_TYPE(NavMarking, NavFootprint)

public:
    Stage GetStage() const override { return Stage::Marking; }
    void Paint(Vec2 point, Cell& cell) const override;

private:
    NavArea m_Area = NavArea::GuideObstacle;
};

/// Cuts a hole in the mesh, wider than itself by `Navigation::Clearance`.
class NavObstacle final : public NavFootprint {
    ENGINE_TYPE(NavObstacle, NavFootprint)

public:
    Stage GetStage() const override { return Stage::Obstacle; }
    void Paint(Vec2 point, Cell& cell) const override;
};

} // namespace Engine
