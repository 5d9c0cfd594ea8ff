/*
 * Turns a path of world points into one mesh that faces the camera or lies level. Both the width
 * and the colour are looked up by the share of the path's length covered so far, not by the
 * point's index. With a `Look` the path carries separate stamps at even spacing; otherwise it is a
 * band with two vertices for each point.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {

REGISTER(RibbonRenderer, Width, WidthAlong, ColorAlong, Flat, Additive, Look, Spacing, Scroll);

float RibbonRenderer::WidthAt(float along) const
{
    return Width * (WidthAlong.keys.empty() ? 1 : WidthAlong.Evaluate(along));
}

Bounds RibbonRenderer::WorldBounds() const
{
    const std::vector<Vec3> points = WorldPoints();
    Bounds bounds{points.empty() ? GetTransform()->Position() : points[0], {}};
    for (const Vec3& point : points)
        bounds.Encapsulate(point);
    // Half the width would hold a band where `WidthAlong` is 1; the whole leaves room for values
    // up to 2.
    bounds.extents += Width;
    return bounds;
}

void RibbonRenderer::Collect(DrawList& list) const
{
    std::vector<Vec3> points = WorldPoints();
    // Neighbours that coincide have no direction to normalise, and a path of length 0 would be
    // divided by below.
    points.erase(std::unique(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return Math::Approximately(a, b); }),
                 points.end());
    if (points.size() < 2)
        return;
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + Math::Distance(points[i - 1], points[i]));

    // At right angles to both the path and the line to the eye, which turns the face to the
    // camera. With `Flat`, world up replaces that line.
    const auto sideways = [&](Vec3 point, Vec3 direction) {
        return Math::Normalize(Math::Cross(Flat ? Math::Up : list.view.position - point, direction));
    };
    MeshData& mesh = list.scratch;
    mesh.Clear();
    if (Look) {
        // Without a lower bound, a spacing of 0 would never move the loop on.
        const float spacing = std::max(Spacing, 0.05f);
        std::size_t end = 1;
        // The first stamp's distance shrinks with time, so stamps travel towards the first point.
        // At 0.3 seconds, with scroll 1 and spacing 0.8, it is 0.5.
        for (float at = Math::Repeat(-Scroll * Time::Now(), spacing); at < distances.back(); at += spacing) {
            // `at` only grows and stays below the last distance, so `end` need not go back and
            // stays within the points.
            while (distances[end] < at)
                ++end;
            const Vec3 back = Math::Normalize(points[end - 1] - points[end]);
            const Vec3 point = points[end] + back * (distances[end] - at);
            const float along = at / distances.back();
            // Stamps grow in and shrink out at the ends instead of popping.
            const float half = WidthAt(along) / 2 * Math::Clamp01(std::min(at, distances.back() - at) / spacing);
            Stamps::AddQuad(mesh, point, sideways(point, back) * half, back * half, Stamps::UvOf(*Look),
                            ColorAlong.Evaluate(along));
        }
    } else {
        // A slice through the round stamp gives the band smooth edges.
        const Rect uv = Stamps::UvOf(Stamp::Circle);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The sum of the unit directions into and out of the point, so the side splits the
            // corner evenly.
            const Vec3 direction = Math::Normalize(points[std::min(i + 1, points.size() - 1)] - points[i]) +
                                   Math::Normalize(points[i] - points[i > 0 ? i - 1 : 0]);
            const float along = distances[i] / distances.back();
            const Vec3 side = sideways(points[i], direction) * (WidthAt(along) / 2);
            const Color color = ColorAlong.Evaluate(along);
            const std::uint32_t left = mesh.Add({points[i] - side, Math::Up, color, {uv.x, uv.Center().y}});
            mesh.Add({points[i] + side, Math::Up, color, {uv.XMax(), uv.Center().y}});
            // The previous point's pair sits just before this one: for the second point the quad
            // is 0, 2, 3, 1.
            if (i > 0)
                mesh.AddQuad(left - 2, left, left + 1, left - 1);
        }
    }
    list.AddLoose(mesh, Stamps::Sheet().Get(), Additive ? BlendMode::Additive : BlendMode::Alpha);
}

} // namespace Engine
