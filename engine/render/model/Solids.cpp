/*
 * Makes triangle surfaces from profiles, outlines, paths and box sizes. `Lathe` and `Tube` lay out
 * circles with equal numbers of points, which `Skin` joins in order, while `Ball` and `Ring` only
 * prepare a profile for `Lathe`. `Extrude` skins copies of its outline and closes both ends with
 * triangles, and `Box` is put together from convex polygons. Every face passes through `AddFace`,
 * which drops those without area, so a loop may shrink to a point to form a tip.
 */
#include "engine/render/model/Solids.h"

#include "engine/core/Lists.h"

#include <algorithm>
#include <numeric>

namespace Engine::Solids {
namespace {

using Loop = std::vector<Vec3>;

// The cross product is as long as twice the triangle's area, and its direction tells which way the
// triangle faces.
Vec3 AreaOf(Vec3 a, Vec3 b, Vec3 c) { return Math::Cross(b - a, c - a); }

void AddFace(Surface& surface, const Face& face)
{
    // The length is squared, so the limit of 1e-14 stands for a cross product of length 1e-7.
    if (Math::SqrLength(AreaOf(face.corners[0], face.corners[1], face.corners[2])) > 1e-14f)
        surface.push_back(face);
}

/// Joins each loop to the next; a loop may have shrunk to a point.
Surface Skin(const std::vector<Loop>& loops)
{
    Surface surface;
    // Progress counts rows, not distance: three loops lie at 0, 0.5 and 1 however far apart they
    // are. With a single loop this is 0, but then no row is left to divide by it.
    const float last = static_cast<float>(loops.size()) - 1;
    for (int row = 0; row + 1 < Count(loops); ++row) {
        const Loop& near = loops[row];
        // Must have as many points as `near`, because both are indexed alike.
        const Loop& far = loops[row + 1];
        const float from = static_cast<float>(row) / last;
        const float to = static_cast<float>(row + 1) / last;
        for (int i = 0; i < Count(near); ++i) {
            const int next = (i + 1) % Count(near);
            // The two triangles split the quad from near[i] to far[next]. If `near` is a point the
            // first has no area, and if `far` is one the second has none, so a tip gets one
            // triangle for each slice.
            AddFace(surface, {{near[i], near[next], far[next]}, {from, from, to}, i});
            AddFace(surface, {{near[i], far[next], far[i]}, {from, to, to}, i});
        }
    }
    return surface;
}

/// Runs from `first` towards `second`, which must be at a right angle.
Loop Circle(Vec3 center, Vec3 first, Vec3 second, int sides)
{
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / static_cast<float>(sides);
        // The lengths of `first` and `second` are the radius. Four sides give first, second,
        // -first and -second around the centre.
        loop.push_back(center + first * std::cos(angle) + second * std::sin(angle));
    }
    return loop;
}

// Twice the signed area, above 0 when the corners run from X towards Y: (0,0), (1,0), (0,1) gives
// 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Ear clipping, for an outline that runs from X towards Y.
std::vector<Vec3i> Triangulate(const std::vector<Vec2>& outline)
{
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](int i) {
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below 0 at
        // the first corner.
        return Vec3i(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
    };
    const auto isEar = [&](Vec3i corner) {
        const Vec2 a = outline[corner.x], b = outline[corner.y], c = outline[corner.z];
        const auto isInside = [&](int i) {
            const Vec2 p = outline[i];
            // Points are compared by position, so a second corner at the same place does not block
            // the ear. A point on an edge counts as inside.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, isInside);
    };

    std::vector<Vec3i> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; it then loses its last corner.
        int ear = 0;
        while (ear + 1 < Count(left) && !isEar(cornerAt(ear)))
            ++ear;
        // Each round removes one corner, found ear or not, so the loop ends and n corners give n -
        // 2 triangles: 6 give 4.
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance)
{
    // A quarter turn from X towards Y: an edge along (1, 0) gives (0, 1). That points inward only
    // if the outline runs the same way, which `Extrude` sees to beforehand.
    const auto inward = [](Vec2 from, Vec2 to) { return Math::Normalize(Vec2(from.y - to.y, to.x - from.x)); };
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inward(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 middle = Math::Normalize(before + inward(outline[i], outline[(i + 1) % outline.size()]));
        // Dividing by the cosine moves both edges by the full distance. At a square corner it is
        // 0.707, so the corner moves 1.41 times as far; the floor of 0.4 holds sharp corners to
        // 2.5 times.
        inset.push_back(outline[i] + middle * (distance / std::max(Math::Dot(middle, before), 0.4f)));
    }
    return inset;
}

/// For a convex solid around the origin, so that the caller need not mind the winding.
void AddConvex(Surface& surface, std::initializer_list<Vec3> polygon)
{
    const Vec3* points = polygon.begin();
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        Face face{.corners = {points[0], points[i], points[i + 1]}, .progress = {}};
        // With the origin inside the solid, an outward face has its normal on the same side as its
        // corners. A negative product means that it faces inward, and swapping two corners turns
        // it round.
        if (Math::Dot(AreaOf(points[0], points[i], points[i + 1]), points[0]) < 0)
            std::swap(face.corners[1], face.corners[2]);
        AddFace(surface, face);
    }
}

} // namespace

Surface Lathe(std::span<const Vec2> profile, int sides)
{
    std::vector<Loop> loops;
    for (const Vec2& point : profile)
        loops.push_back(Circle(Math::Up * point.y, Math::Forward * point.x, Math::Right * point.x, sides));
    return Skin(loops);
}

Surface Ball(int sides, int rings)
{
    // By default 12 sides give 7 rings. A single ring is replaced too, as it would leave nothing
    // between the poles.
    if (rings < 2)
        rings = sides / 2 + 1;
    // The poles are set by hand so that their radius is exactly 0, which sin(pi) in floats would
    // not give. The profile climbs, as `Lathe` needs for the outside to face out.
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < rings; ++i) {
        const float angle = Math::Pi * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    return Lathe(profile, sides);
}

Surface Ring(float radius, float thickness, int sides)
{
    std::vector<Vec2> profile;
    for (const Vec3& point : Circle(Math::Right * radius, Math::Right * thickness, Math::Up * thickness, 5))
        profile.emplace_back(point);
    // Repeating the first point closes the cross-section: 6 points make 5 strips.
    profile.push_back(profile.front());
    return Lathe(profile, sides);
}

Surface Box(Vec3 size, float bevel)
{
    const Vec3 half = size / 2;
    // A larger bevel would push corners past the middle. For size (2, 1, 4) the limit is 0.5; the
    // sides that then shrink to lines are dropped by `AddFace`.
    bevel = std::min({bevel, half.x, half.y, half.z});
    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        // A corner of one of the six flat sides; 0 is this axis, 1 and 2 are the ones after it.
        const auto corner = [&](int side, Vec3 signs) {
            // Only the coordinate along `side` keeps its full half size. With halves of 1, a bevel
            // of 0.1 and axis 0, side 0 has a corner at (1, 0.9, 0.9).
            Vec3 point;
            for (int i = 0; i < 3; ++i)
                point[(axis + i) % 3] = signs[i] * (half[(axis + i) % 3] - (i == side ? 0 : bevel));
            return point;
        };
        for (const int a : {-1, 1}) {
            AddConvex(surface,
                      {corner(0, {a, -1, -1}), corner(0, {a, 1, -1}), corner(0, {a, 1, 1}), corner(0, {a, -1, 1})});
            // Bevel strips between this axis's sides and the next one's: 4 for each axis, which
            // covers all 12 edges once.
            for (const int b : {-1, 1}) {
                AddConvex(surface,
                          {corner(0, {a, b, -1}), corner(0, {a, b, 1}), corner(1, {a, b, 1}), corner(1, {a, b, -1})});
                // The 8 corner triangles touch all three axes, so a single pass makes them;
                // otherwise each would appear three times.
                if (axis == 0)
                    for (const int c : {-1, 1})
                        AddConvex(surface, {corner(0, {a, b, c}), corner(1, {a, b, c}), corner(2, {a, b, c})});
            }
        }
    }
    return surface;
}

Surface Extrude(std::vector<Vec2> outline, float depth, float bevel)
{
    // Adds up to twice the signed area. A negative sum means that the outline runs from Y towards
    // X, and it is reversed because `Inset`, `Triangulate` and the winding of `Skin` rely on the
    // other direction.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);

    const auto loopAt = [](const std::vector<Vec2>& points, float z) {
        Loop loop;
        for (const Vec2& point : points)
            loop.emplace_back(point, z);
        return loop;
    };
    const std::vector<Vec2> side = Inset(outline, bevel);
    const Loop back = loopAt(side, -depth / 2);
    const Loop front = loopAt(side, depth / 2);
    // The middle loop keeps the full outline while both ends use the inset one.
    Surface surface = bevel > 0 ? Skin({back, loopAt(outline, 0), front}) : Skin({back, front});
    for (const Vec3i& triangle : Triangulate(side)) {
        AddFace(surface, {{front[triangle.x], front[triangle.y], front[triangle.z]}, Vec3(1)});
        // Two corners change places so that the back faces away from the front.
        AddFace(surface, {{back[triangle.x], back[triangle.z], back[triangle.y]}, Vec3(0)});
    }
    return surface;
}

Surface Tube(std::span<const Vec4> path, int sides, bool roundEnds)
{
    std::vector<Loop> loops;
    Quat frame = Math::Identity;
    const int last = Count(path) - 1;
    for (int i = 0; i <= last; ++i) {
        const Vec3 center(path[i]);
        const Vec3 ahead = Math::Normalize(Math::Normalize(Vec3(path[std::min(i + 1, last)]) - center) +
                                           Math::Normalize(center - Vec3(path[std::max(i - 1, 0)])));
        // Carrying the frame along keeps the tube from twisting.
        frame = Math::FromToRotation(frame * Math::Up, ahead) * frame;
        const float radius = std::max(path[i].w, 0.0f);
        // Both arguments are in radii: `shift` along the tube, `width` across it.
        const auto addLoop = [&](float shift, float width) {
            loops.push_back(Circle(center + ahead * (shift * radius), frame * Math::Forward * (width * radius),
                                   frame * Math::Right * (width * radius), sides));
        };
        // A thin tube's end is too small to need a shoulder.
        const bool shoulder = roundEnds && sides > 6;
        // A shoulder at (0.7, 0.7) lies almost on the unit circle, so the end comes close to a
        // half ball. A tip of 0 puts the point in the plane of the end circle, which closes the
        // tube with a flat disc.
        const float tip = shoulder ? 1 : roundEnds ? 0.7f : 0;
        if (i == 0) {
            addLoop(-tip, 0);
            if (shoulder)
                addLoop(-0.7f, 0.7f);
        }
        addLoop(0, 1);
        if (i == last) {
            if (shoulder)
                addLoop(0.7f, 0.7f);
            addLoop(tip, 0);
        }
    }
    return Skin(loops);
}

std::vector<Vec4> Smooth(std::span<const Vec4> points, int steps, bool closed)
{
    const int count = Count(points);
    // A closed curve wraps round, and an open one repeats its end points as the missing
    // neighbours.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : Math::Clamp(i, 0, count - 1)]; };
    std::vector<Vec4> curve;
    // With 4 points and 5 steps an open curve has 3 * 5 + 1 = 16 points. A closed one has 20 and
    // does not repeat the first.
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // At t = 0 this is exactly `b`, so the curve meets each point. The radius in `w` is
            // blended as well and may swing below 0, which `Tube` takes as 0.
            curve.push_back(b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
        }
    }
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

} // namespace Engine::Solids
