#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

/// What reparenting leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy. Y is up and Z forward; angles are in degrees.
class Transform : public Component {
    ENGINE_TYPE(Transform, Component)

public:
    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return m_LocalScale; }
    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const;
    /// Exact unless a rotated object sits under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    /// A zero direction changes nothing.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point, Vec3 up = {0, 1, 0});
    /// Moves in world space.
    void Translate(Vec3 offset);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees);
    void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const;

    /// Its object's, kept beside the hierarchy, so that a walk over children need not read each child's object.
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }

    Ref<Transform> Parent() const { return m_Parent; }
    Ref<Transform> Root() const;
    /// A parent below this object is refused with an error.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// Also true for itself.
    bool IsChildOf(Ref<Transform> ancestor) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Empty when out of range.
    Ref<Transform> Child(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Transform>> Children() const;
    /// No copy, for walks that change nothing.
    std::span<Transform* const> ChildSpan() const { return m_Children; }
    /// By a path of names, active or not: "Panel/Title".
    Ref<Transform> Find(std::string_view path) const;
    /// The nearest object of that name at any depth below.
    Ref<Transform> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    /// Sets the position without going through an override of `SetLocalPosition`.
    void StoreLocalPosition(Vec3 position);

private:
    friend class SceneObject;
    friend class World;

    void MarkStale();
    void Refresh() const;
    /// Counts a change in the hearers of moves at or below this transform into it and everything above.
    void AddHearers(int count);

    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation{1, 0, 0, 0};
    Vec3 m_LocalScale{1};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    // Marking walks only into children with hearers below. The others find out that their parent moved when they
    // are read, by its count of refreshes: a creature carries dozens of transforms that nothing reads in a frame, and
    // marking each of them stale after every step was a miss of the cache apiece.
    mutable std::uint32_t m_Refreshes = 0;
    /// The parent's count when this one last refreshed.
    mutable std::uint32_t m_ParentRefreshes = 0;
    /// That component, while it is the only one: a creature's root carries a score of components, and marking
    /// would read each of them to find its collider.
    Component* m_Hearer = nullptr;
    /// Transforms at or below this one whose objects hear of moves.
    std::uint32_t m_HearersBelow = 0;
    mutable bool m_Stale = true;
    /// Whether a component of its object hears of moves, so that marking need not visit the object.
    bool m_Notifies = false;
    bool m_ActiveInHierarchy = false;
    mutable Mat4 m_WorldMatrix{1};
    mutable Quat m_WorldRotation{1, 0, 0, 0};
};

} // namespace Engine
