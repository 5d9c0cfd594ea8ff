/*
 * Ties each footprint to the one `NavMesh` and answers what it paints there. Enabling adds a
 * source to the mesh and disabling removes it; in between, a new shape or transform marks it for
 * baking. `WorldOutline` projects the local shape onto the ground plane afresh for each question,
 * and `Extent` and `Covers` both build on it, so they agree on where the shape lies.
 */
#include "engine/navigation/NavSource.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

REGISTER(NavSource);
REGISTER(NavFootprint, m_Center, m_Size, m_Radius);
REGISTER(NavFloor, m_Area);
REGISTER(NavMarking, m_Area);
REGISTER(NavObstacle);

void NavSource::OnEnable() { NavMesh::Get().Add(*this); }
void NavSource::OnDisable() { NavMesh::Get().Remove(*this); }
void NavSource::OnTransformChanged() { Invalidate(); }

void NavSource::Invalidate()
{
    // A source that is off is not in the mesh; `OnEnable` adds it later with the shape it has by
    // then.
    if (IsActiveAndEnabled())
        NavMesh::Get().Invalidate(*this);
}

void NavFootprint::SetBox(Vec3 center, Vec3 size)
{
    m_Center = center;
    m_Size = size;
    // Zero is what makes it a box: `WorldOutline` ignores the size as long as the radius is
    // positive.
    m_Radius = 0;
    Invalidate();
}

void NavFootprint::SetCircle(Vec3 center, float radius)
{
    m_Center = center;
    m_Radius = radius;
    Invalidate();
}

NavFootprint::Outline NavFootprint::WorldOutline() const
{
    const Mat4& matrix = GetTransform()->WorldMatrix();
    const Vec3 center = Math::TransformPoint(matrix, m_Center);
    const Vec2 right(matrix[0].x, matrix[0].z);
    const Vec2 scale(Math::Length(right), Math::Length(Vec2(matrix[2].x, matrix[2].z)));

    // An x axis without length in plan has no direction, so the fallback avoids dividing by zero.
    Outline outline{{center.x, center.z}, scale.x > 0 ? right / scale.x : Vec2(1, 0)};
    if (m_Radius > 0)
        outline.radius = m_Radius * std::max(scale.x, scale.y);
    else
        outline.halfSize = glm::abs(Vec2(m_Size.x, m_Size.z)) * scale * 0.5f;
    return outline;
}

Rect NavFootprint::Extent() const
{
    const Outline outline = WorldOutline();
    const Vec2 axis = glm::abs(outline.right);
    // Half the sides of the upright rectangle around the turned box. Half size (2, 1) turned by 90
    // degrees reaches (1, 2), and (1.5, 2.5) with the clearance, which `NavObstacle` paints as
    // well.
    const Vec2 reach =
        axis * outline.halfSize.x + Vec2(axis.y, axis.x) * outline.halfSize.y + outline.radius + Navigation::Clearance;
    return Rect::FromMinMax(outline.center - reach, outline.center + reach);
}

bool NavFootprint::Covers(Vec2 point, float margin) const
{
    const Outline outline = WorldOutline();
    const Vec2 offset = point - outline.center;
    const Vec2 local(Math::Dot(offset, outline.right), Math::Dot(offset, Vec2(-outline.right.y, outline.right.x)));
    // The distance to the box, zero inside it. With half size (2, 1), a local offset of (5, 5)
    // leaves (3, 4), so it is 5 away. A circle has no half size, which leaves the distance to its
    // center.
    return Math::Length(glm::max(glm::abs(local) - outline.halfSize, 0.0f)) <= outline.radius + margin;
}

void NavFloor::Paint(Vec2 point, Cell& cell) const
{
    if (Covers(point))
        cell = m_Area;
}

std::optional<float> NavFloor::HeightAt(Vec2 point) const
{
    // The mesh's outline may lie up to a cell outside.
    return Covers(point, 0.3f) ? std::optional(GetTransform()->Position().y) : std::nullopt;
}

void NavMarking::Paint(Vec2 point, Cell& cell) const
{
    // Tests whether there is ground at all, not which area: `Land` counts although its value is 0.
    // Empty cells stay empty.
    if (cell && Covers(point))
        cell = m_Area;
}

void NavObstacle::Paint(Vec2 point, Cell& cell) const
{
    if (cell && Covers(point, Navigation::Clearance))
        cell.reset();
}

} // namespace Engine
