/*
 * Answers overlap, closest-point and ray queries by measuring gaps between forms in world space. A
 * convex form is a set of points with a radius around their hull: one point makes a sphere, two a
 * capsule. Gap finds the shortest way between two hulls, and the queries weigh its length against
 * the radii. A mesh keeps its triangles in a Bullet tree and leaves the points empty; overlaps and
 * closest points then treat each triangle as a hull of three points, while rays go to Bullet. The
 * setters end up in Measure, whose bounds let Overlaps reject distant pairs early.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace Engine {
namespace {

constexpr float Touching = 1e-3f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// The shortest way from one segment to another.
Vec3 GapBetweenSegments(Vec3 fromA, Vec3 toA, Vec3 fromB, Vec3 toB)
{
    const Vec3 a = toA - fromA;
    const Vec3 b = toB - fromB;
    const Vec3 apart = fromB - fromA;
    const float aa = Math::Dot(a, a);
    const float bb = Math::Dot(b, b);
    const float ab = Math::Dot(a, b);
    // Gives 0 where the divisor vanishes: for parallel segments, and for a segment that is a
    // single point.
    const auto fraction = [](float part, float whole) { return whole > 1e-9f ? Math::Clamp01(part / whole) : 0.0f; };

    // Finds the nearest place on the first segment, then the one on the second nearest to that,
    // then the first again, since clamping t can shift the best s. From (0,0) to (2,0) against
    // (3,1) to (3,5), s is 1.5 clamped to 1, t is clamped to 0, and the gap is (1,1).
    float s = fraction(Math::Dot(apart, a) * bb - Math::Dot(apart, b) * ab, aa * bb - ab * ab);
    const float t = fraction(Math::Dot(a * s - apart, b), bb);
    s = fraction(Math::Dot(apart + b * t, a), aa);
    return apart + b * t - a * s;
}

/// The shortest way from the hull around `a` to the hull around `b`; zero where they intersect.
Vec3 Gap(std::span<const Vec3> a, std::span<const Vec3> b)
{
    // A single point passes as a segment without length, its front and back being the same.
    if (a.size() <= 2 && b.size() <= 2)
        return GapBetweenSegments(a.front(), a.back(), b.front(), b.back());

    // Measured from one of the points, which keeps the precision far from the origin.
    static std::vector<btVector3> points;
    points.clear();
    for (const std::span<const Vec3> hull : {a, b})
        for (const Vec3& point : hull)
            points.push_back(ToBullet(point - a.front()));

    const btVector3 unscaled(1, 1, 1);
    // These shapes refer to the buffer and do not copy it, so it must be full before they are made
    // and unchanged while they are in use.
    const btConvexPointCloudShape first(points.data(), static_cast<int>(a.size()), unscaled, false);
    const btConvexPointCloudShape second(points.data() + a.size(), static_cast<int>(b.size()), unscaled, false);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    // Bullet gives false for hulls that intersect, and their gap then counts as zero.
    if (!btGjkEpaSolver2::Distance(&first, identity, &second, identity, -points[a.size()], result))
        return Math::Zero;
    return FromBullet(result.witnesses[1] - result.witnesses[0]);
}

// The small addition lets bare hulls touch despite rounding: with a reach of 0, a gap of up to
// 0.0001 still counts.
bool Within(Vec3 gap, float reach) { return Math::SqrLength(gap) <= reach * reach + 1e-8f; }

} // namespace

/// Triangles sorted for quick searches.
class TriangleTree {
public:
    explicit TriangleTree(std::span<const Vec3> corners)
    {
        // Corners that do not complete a triangle are dropped: seven give two triangles.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            m_Triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
        m_Tree.emplace(&m_Triangles, true);
    }

    template<class F>
    void ForEachIn(Vec3 min, Vec3 max, F visit) const
    {
        struct Visitor final : btTriangleCallback {
            explicit Visitor(F& f) : function(f) {}
            void processTriangle(btVector3* corners, int, int) override
            {
                function(std::array{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
            }
            F& function;
        } visitor(visit);
        m_Tree->processAllTriangles(&visitor, ToBullet(min), ToBullet(max));
    }

    std::optional<Shape::Hit> Raycast(const Ray& ray, float maxDistance)
    {
        struct Nearest final : btTriangleRaycastCallback {
            using btTriangleRaycastCallback::btTriangleRaycastCallback;
            // Bullet calls this only for a hit nearer than the limit so far, and the returned
            // fraction becomes the new limit. The last normal stored is therefore that of the
            // nearest hit.
            btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override
            {
                normal = FromBullet(hitNormal);
                return fraction;
            }
            std::optional<Vec3> normal;
        } nearest(ToBullet(ray.origin), ToBullet(ray.GetPoint(maxDistance)));
        m_Tree->performRaycast(&nearest, nearest.m_from, nearest.m_to);
        if (!nearest.normal)
            return std::nullopt;
        // The fraction is a part of the whole ray: 0.25 of a ray of 40 is a distance of 10.
        return Shape::Hit{nearest.m_hitFraction * maxDistance, *nearest.normal};
    }

private:
    // The tree shape keeps a pointer to these triangles, so they are declared first and destroyed
    // last.
    btTriangleMesh m_Triangles;
    std::optional<btBvhTriangleMeshShape> m_Tree;
};

void Shape::SetCapsule(Vec3 from, Vec3 to, float capRadius)
{
    points.assign({from, to});
    radius = std::abs(capRadius);
    Measure(points);
}

void Shape::SetBox(Vec3 center, Vec3 halfSize, Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    points.clear();
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f})
                points.push_back(center + axes * (halfSize * Vec3(x, y, z)));
    Measure(points);
}

void Shape::SetHull(std::span<const Vec3> localPoints, const Mat4& toWorld)
{
    points.clear();
    for (const Vec3& point : localPoints)
        points.push_back(Math::TransformPoint(toWorld, point));
    // Measure and Gap need at least one point, so an empty hull shrinks to the origin of its
    // transform.
    if (points.empty())
        points.push_back(Vec3(toWorld[3]));
    Measure(points);
}

void Shape::SetMesh(std::span<const Vec3> localCorners, const Mat4& toWorld)
{
    SetHull(localCorners, toWorld);
    mesh = nullptr;
    // SetHull has already measured the bounds, so the corners can move into the tree. With fewer
    // than three, the form stays a hull of what there is.
    if (points.size() >= 3)
        mesh = std::make_shared<TriangleTree>(std::exchange(points, {}));
}

void Shape::Translate(Vec3 offset)
{
    for (Vec3& point : points)
        point += offset;
    min += offset;
    max += offset;
}

void Shape::Measure(std::span<const Vec3> corners)
{
    min = max = corners.front();
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    min -= radius;
    max += radius;
}

bool Shape::Overlaps(const Shape& other) const
{
    // Bounds that just meet go on to the exact test, as only a true separation ends here.
    if (glm::any(glm::greaterThan(min, other.max)) || glm::any(glm::lessThan(max, other.min)))
        return false;
    if (!mesh && !other.mesh)
        return Within(Gap(points, other.points), radius + other.radius);
    // Swaps the sides so that the code below finds the mesh in this one.
    if (!mesh)
        return other.Overlaps(*this);
    if (other.mesh)
        return false;

    bool found = false;
    mesh->ForEachIn(other.min, other.max, [&](std::span<const Vec3> triangle) {
        found = found || Within(Gap(other.points, triangle), other.radius);
    });
    return found;
}

Vec3 Shape::ClosestPoint(Vec3 point) const
{
    const std::array probe{point};
    if (mesh) {
        Vec3 shortest(Math::Infinity);
        mesh->ForEachIn(min, max, [&](std::span<const Vec3> triangle) {
            const Vec3 gap = Gap(probe, triangle);
            if (Math::SqrLength(gap) < Math::SqrLength(shortest))
                shortest = gap;
        });
        return point + shortest;
    }
    const Vec3 gap = Gap(probe, points);
    const float distance = Math::Length(gap);
    // The gap leads to the hull, and the surface lies one radius short of it: with a radius of 1
    // and a gap of 4, the point goes 0.75 of the way. A point inside is its own closest point,
    // which also avoids dividing by a zero distance.
    return distance <= radius ? point : point + gap * (1 - radius / distance);
}

std::optional<Shape::Hit> Shape::Raycast(const Ray& ray, float maxDistance) const
{
    if (mesh)
        return mesh->Raycast(ray, maxDistance);

    // A convex form lies wholly behind the plane through its closest point, so the ray can safely jump to that plane.
    std::optional<Hit> hit;
    for (int jump = 0; jump < 32; ++jump) {
        const float travelled = hit ? hit->distance : 0;
        const Vec3 point = ray.GetPoint(travelled);
        const Vec3 gap = ClosestPoint(point) - point;
        const float distance = Math::Length(gap);
        // On the first pass there is no hit yet, so a ray that starts inside or at the surface
        // gives nothing.
        if (distance < Touching)
            return hit;
        // The cosine between ray and gap turns the distance to the plane into a distance along the
        // ray: a gap of 3 at 0.5 takes a jump of 6. At 0 or below, the ray never reaches the
        // plane.
        const float approach = Math::Dot(ray.direction, gap) / distance;
        if (approach <= 0 || travelled + distance / approach > maxDistance)
            return std::nullopt;
        hit = Hit{travelled + distance / approach, -gap / distance};
    }
    // A ray that has not come within reach of the surface after 32 jumps counts as a miss.
    return std::nullopt;
}

} // namespace Engine
