#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class TriangleTree;

/// A form in world space: all that lies within `radius` of the hull around some points, or else a triangle mesh.
struct Shape {
    struct Hit {
        float distance = 0;
        Vec3 normal{0};
    };

    void SetCapsule(Vec3 from, Vec3 to, float capRadius);
    void SetBox(Vec3 center, Vec3 halfSize, Quat rotation);
    void SetHull(std::span<const Vec3> localPoints, const Mat4& toWorld);
    void SetMesh(std::span<const Vec3> localCorners, const Mat4& toWorld);
    void Translate(Vec3 offset);

    /// At most one of the two may be a mesh.
    bool Overlaps(const Shape& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The direction must have length 1.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;

    std::vector<Vec3> points;
    float radius = 0;
    std::shared_ptr<TriangleTree> mesh;
    Vec3 min{0}, max{0};

private:
    void Measure(std::span<const Vec3> corners);
};

} // namespace Engine
