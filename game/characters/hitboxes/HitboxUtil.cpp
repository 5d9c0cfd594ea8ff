/*
 * Turns hitbox colliders into world-space physics queries, one for each part, and merges the finds
 * into a single list without repeats. Boxes, spheres and capsules are rebuilt from their local
 * values and their transform; other shapes go to the physics engine as they are.
 */
#include "game/characters/hitboxes/HitboxUtil.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Pelanor {

namespace HitboxUtil {

const std::vector<Ref<Collider>>& CollectOverlap(std::span<const Ref<Collider>> hitboxColliders, LayerMask layerMask)
{
    // Kept between calls to reuse their memory. All callers share them, so two threads must not be
    // in here at once.
    static std::vector<Ref<Collider>> buffer, results;

    results.clear();
    for (const Ref<Collider>& part : hitboxColliders) {
        if (!part)
            continue;
        const Transform& transform = *part->GetTransform();
        const Vec3 scale = AbsVec(transform.WorldScale());
        if (const Ref<BoxCollider> box = part.As<BoxCollider>()) {
            // The query takes half extents: an edge of 2 under a scale of 3 gives 3.
            Physics::OverlapBox(buffer, transform.TransformPoint(box->Center()), box->Size() * 0.5f * scale,
                                transform.Rotation(), layerMask);
        } else if (const Ref<SphereCollider> sphere = part.As<SphereCollider>()) {
            // A sphere cannot be stretched, so the largest scale counts: radius 0.5 under (1, 2,
            // 1) becomes 1.
            Physics::OverlapSphere(buffer, transform.TransformPoint(sphere->Center()),
                                   sphere->Radius() * MaxAbs(scale.x, scale.y, scale.z), layerMask);
        } else if (const Ref<CapsuleCollider> capsule = part.As<CapsuleCollider>()) {
            Vec3 pointA, pointB;
            float radius = 0;
            GetCapsuleWorld(*capsule, pointA, pointB, radius);
            Physics::OverlapCapsule(buffer, pointA, pointB, radius, layerMask);
        } else {
            // Other shapes are tested exactly against their own geometry.
            Physics::Overlap(buffer, *part, layerMask);
        }
        if (Count(buffer) > OverlapBufferSize)
            buffer.resize(OverlapBufferSize);
        // Must happen before the next part, whose query refills the buffer.
        Add(buffer, *part, results);
    }
    return results;
}

void GetCapsuleWorld(const CapsuleCollider& capsule, Vec3& pointA, Vec3& pointB, float& radius)
{
    const Transform& transform = *capsule.GetTransform();
    const Vec3 center = transform.TransformPoint(capsule.Center());
    const Vec3 scale = AbsVec(transform.WorldScale());
    const int direction = capsule.Direction();
    const Vec3 axis = direction == 0 ? transform.Right() : direction == 1 ? transform.Up() : transform.Forward();
    radius = capsule.Radius() * MaxAbs(scale.x, scale.y, scale.z);
    // The height includes both caps, so the radius is taken off each half: height 2 and radius
    // 0.5, unscaled, put the cap centres 0.5 from the middle. Height 1 and radius 1 would give
    // -0.5; the limit of 0 makes that a plain sphere.
    const float halfSegment = std::max(capsule.Height() * GetAxis(scale, direction) * 0.5f - radius, 0.0f);
    pointA = center + axis * halfSegment;
    pointB = center - axis * halfSegment;
}

float MaxAbs(float a, float b, float c) { return std::max({std::abs(a), std::abs(b), std::abs(c)}); }

Vec3 AbsVec(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

float GetAxis(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void Add(std::span<const Ref<Collider>> found, const Collider& hitboxCollider, std::vector<Ref<Collider>>& results)
{
    for (const Ref<Collider>& other : found)
        if (other && other.Get() != &hitboxCollider)
            AddUnique(results, other);
}

} // namespace HitboxUtil

} // namespace Pelanor
