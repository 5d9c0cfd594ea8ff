/*
 * Hands over the points in world space, with the first repeated at the end when the line is
 * closed.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Register.h"

namespace Engine {

REGISTER(LineRenderer, Points, WorldSpace, Closed);

std::vector<Vec3> LineRenderer::WorldPoints() const
{
    std::vector<Vec3> points = Points;
    if (Closed && !Points.empty())
        points.push_back(Points[0]);
    if (!WorldSpace)
        for (Vec3& point : points)
            point = GetTransform()->TransformPoint(point);
    return points;
}

} // namespace Engine
