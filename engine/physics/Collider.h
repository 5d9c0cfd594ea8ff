#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class PhysicsBody;
struct Shape;
struct Volume;

/// A volume that follows its transform. Where it touches another whose layer its own meets, the components of both
/// objects get `OnTrigger...` if either is a trigger, or else `OnCollision...` if either has a `PhysicsBody`.
class Collider : public Component {
    ENGINE_TYPE(Collider, Component)

public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);
    /// Two fixed volumes never notify each other.
    bool IsFixed() const { return m_Fixed; }
    void SetFixed(bool fixed);
    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);

    /// Its object's.
    int Layer() const;
    bool HasTag(std::string_view tag) const;
    /// The body on its object or above it, if any.
    Ref<PhysicsBody> Body() const;

    // These use the current transform, and also work while it is off.
    Bounds WorldBounds() const;
    /// The point itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Exact, whatever their layers.
    bool Overlaps(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

protected:
    /// Gives its form in world space.
    virtual void Describe(Shape& shape) const = 0;
    void Invalidate();

private:
    friend class PhysicsWorld;
    const Shape& CurrentShape() const;

    Vec3 m_Center{0};
    bool m_Trigger = false;
    bool m_Fixed = false;
    std::unique_ptr<Volume> m_Volume;
};

class BoxCollider final : public Collider {
    ENGINE_TYPE(BoxCollider, Collider)

public:
    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size);

private:
    void Describe(Shape& shape) const override;
    Vec3 m_Size{1};
};

/// Scaled by the largest part of the world scale.
class SphereCollider final : public Collider {
    ENGINE_TYPE(SphereCollider, Collider)

public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    void Describe(Shape& shape) const override;
    float m_Radius = 0.5f;
};

/// The height includes both caps; a capsule shorter than its diameter is a sphere.
class CapsuleCollider final : public Collider {
    ENGINE_TYPE(CapsuleCollider, Collider)

public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    /// The local axis it lies along: 0, 1 or 2.
    int Direction() const { return m_Direction; }
    void SetDirection(int axis);

private:
    void Describe(Shape& shape) const override;
    float m_Radius = 0.5f;
    float m_Height = 2;
    int m_Direction = 1;
};

/// The hull around some points, such as a wedge in front of a claw.
class ConvexCollider final : public Collider {
    ENGINE_TYPE(ConvexCollider, Collider)

public:
    const std::vector<Vec3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec3> points);
    void Validate(Problems& problems) const override;

private:
    void Describe(Shape& shape) const override;
    std::vector<Vec3> m_Points;
};

/// A fixed surface of two-sided triangles. It has no inside.
class MeshCollider final : public Collider {
    ENGINE_TYPE(MeshCollider, Collider)

public:
    MeshCollider() { SetFixed(true); }

    /// Three corners for each triangle.
    void SetTriangles(std::vector<Vec3> corners);

private:
    void Describe(Shape& shape) const override;
    std::vector<Vec3> m_Triangles;
};

/// A touch between two solid volumes. Nothing is pushed apart.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    Vec3 point{0};
    /// The other's velocity less one's own.
    Vec3 relativeVelocity{0};

    /// Records of one touch are equal from step to step.
    bool operator==(const Collision& other) const { return collider == other.collider; }
};

} // namespace Engine
