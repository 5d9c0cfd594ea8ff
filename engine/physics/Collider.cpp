/*
 * Keeps a world-space shape for each collider and builds it only when asked. Setters and scene
 * events report changes to `PhysicsWorld` through `Invalidate`; `CurrentShape` then has the
 * subclass's `Describe` refill the shape if it is marked stale. Bounds, closest points and
 * overlaps all go through `CurrentShape`.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

float LargestScale(const Transform& transform)
{
    // Absolute, so that a mirrored axis with scale -2 counts as 2.
    const Vec3 scale = glm::abs(transform.WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

} // namespace

REGISTER(Collider, m_Center, m_Trigger, m_Fixed);
REGISTER(BoxCollider, m_Size);
REGISTER(SphereCollider, m_Radius);
REGISTER(CapsuleCollider, m_Radius, m_Height, m_Direction);
REGISTER(ConvexCollider, m_Points);
REGISTER(MeshCollider, m_Triangles);

// The header only declares `Volume`, and creating or destroying it needs the full type, so both
// are defined here.
Collider::Collider() : m_Volume(std::make_unique<Volume>()) {}
Collider::~Collider() = default;

// Setting the same value again does nothing. While the collider is off only the flag is stored,
// and `OnEnable` adds it with that.
void Collider::SetTrigger(bool trigger)
{
    // Its contacts change their kind, so they begin anew.
    if (std::exchange(m_Trigger, trigger) != trigger && IsActiveAndEnabled())
        PhysicsWorld::Get().Add(*this);
}

void Collider::SetFixed(bool fixed)
{
    // `MeshCollider` calls this from its constructor, so `Invalidate` is also reached by colliders
    // that were never enabled.
    m_Fixed = fixed;
    Invalidate();
}

void Collider::SetCenter(Vec3 center)
{
    m_Center = center;
    Invalidate();
}

int Collider::Layer() const { return GetSceneObject()->Layer(); }
bool Collider::HasTag(std::string_view tag) const { return GetSceneObject()->Tag == tag; }
Ref<PhysicsBody> Collider::Body() const { return GetComponentInParent<PhysicsBody>(); }

Bounds Collider::WorldBounds() const
{
    const Shape& shape = CurrentShape();
    return Bounds::FromMinMax(shape.min, shape.max);
}

Vec3 Collider::ClosestPoint(Vec3 point) const { return CurrentShape().ClosestPoint(point); }
bool Collider::Overlaps(const Collider& other) const { return CurrentShape().Overlaps(other.CurrentShape()); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }
void Collider::OnTransformChanged() { Invalidate(); }
void Collider::OnParentChanged() { Invalidate(); }
void Collider::OnLayerChanged()
{
    m_Volume->layerStale = true;
    Invalidate();
}
void Collider::Invalidate() { PhysicsWorld::Get().Invalidate(*this); }

const Shape& Collider::CurrentShape() const
{
    // The flag is cleared as it is read, so `Describe` runs once for each time the shape went
    // stale. The reference returned is to the stored shape, which the next rebuild overwrites.
    if (std::exchange(m_Volume->shapeStale, false))
        Describe(m_Volume->shape);
    return m_Volume->shape;
}

void BoxCollider::SetSize(Vec3 size)
{
    m_Size = size;
    Invalidate();
}

void BoxCollider::Describe(Shape& shape) const
{
    const Transform& transform = *GetTransform();
    // Half sizes, before rotation: a size of 2 at scale 3 gives 3. The center goes through the
    // whole transform, so it is scaled too.
    shape.SetBox(transform.TransformPoint(Center()), m_Size * transform.WorldScale() * 0.5f, transform.Rotation());
}

void SphereCollider::SetRadius(float radius)
{
    m_Radius = radius;
    Invalidate();
}

void SphereCollider::Describe(Shape& shape) const
{
    const Transform& transform = *GetTransform();
    const Vec3 center = transform.TransformPoint(Center());
    // A capsule whose ends coincide is a sphere.
    shape.SetCapsule(center, center, m_Radius * LargestScale(transform));
}

void CapsuleCollider::SetRadius(float radius)
{
    m_Radius = radius;
    Invalidate();
}

void CapsuleCollider::SetHeight(float height)
{
    m_Height = height;
    Invalidate();
}

void CapsuleCollider::SetDirection(int axis)
{
    m_Direction = axis;
    Invalidate();
}

void CapsuleCollider::Describe(Shape& shape) const
{
    const Transform& transform = *GetTransform();
    // Content may hold any number here, and it indexes a vector: 5 is taken as 2.
    const int axis = std::clamp(m_Direction, 0, 2);
    const float radius = m_Radius * LargestScale(transform);
    Vec3 half(0);
    // From the center to the middle of a cap. Height 2 and radius 0.5 give 0.5, so the ends with
    // their caps span 2 again. The radius grows with the largest scale but the height only with
    // its own axis: at scale (3, 1, 1) the radius is 1.5, 1 - 1.5 is cut to 0, and a sphere
    // remains.
    half[axis] = std::max(m_Height * std::abs(transform.WorldScale()[axis]) / 2 - radius, 0.0f);
    half = transform.Rotation() * half;
    const Vec3 center = transform.TransformPoint(Center());
    shape.SetCapsule(center - half, center + half, radius);
}

void ConvexCollider::SetPoints(std::vector<Vec3> points)
{
    m_Points = std::move(points);
    Invalidate();
}

void ConvexCollider::Validate(Problems& problems) const
{
    if (m_Points.size() < 4)
        problems.Error("a convex collider needs at least four points");
}

void ConvexCollider::Describe(Shape& shape) const
{
    // The translation is applied to the points first, so the center is in local space and is
    // turned and scaled with them, as for the other shapes.
    shape.SetHull(m_Points, glm::translate(GetTransform()->WorldMatrix(), Center()));
}

void MeshCollider::SetTriangles(std::vector<Vec3> corners)
{
    m_Triangles = std::move(corners);
    Invalidate();
}

void MeshCollider::Describe(Shape& shape) const
{
    shape.SetMesh(m_Triangles, glm::translate(GetTransform()->WorldMatrix(), Center()));
}

} // namespace Engine
