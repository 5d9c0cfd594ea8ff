/*
 * Holds the local pose of a node and works out its world pose when it is read. Setters store local
 * values and call `MarkStale`; readers of the world pose go through `Refresh`, which brings the
 * ancestors up to date first and recalculates what has changed. Children are not always told of a
 * change, and find out by comparing the parent's refresh count with the one they last used. World
 * setters convert to local values through the parent, and changes to the hierarchy go through
 * `World`.
 */
#include "engine/scene/Transform.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// A flattened axis cannot be undone; it gives zero.
Vec3 Divide(Vec3 value, Vec3 scale)
{
    const auto part = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {part(value.x, scale.x), part(value.y, scale.y), part(value.z, scale.z)};
}

} // namespace

REGISTER(Transform);

// Hearers are told once for a run of changes: two moves in a row give one `OnTransformChanged`,
// and the next comes after something has read the world pose. `m_HearersBelow` includes this
// transform, hence the comparison with 1 if it notifies.
void Transform::MarkStale()
{
    // Whatever hears below a stale transform is stale already: it cannot refresh before this one does.
    if (std::exchange(m_Stale, true))
        return;
    // Without a hearer below, not even the children are read.
    if (m_HearersBelow > (m_Notifies ? 1u : 0u))
        for (Transform* child : m_Children)
            if (child->m_HearersBelow > 0)
                child->MarkStale();
    if (m_Hearer)
        m_Hearer->OnTransformChanged();
    else if (m_Notifies)
        for (const auto& component : m_SceneObject->m_Components)
            if (component->HasHook(TransformHook))
                component->OnTransformChanged();
}

void Transform::Refresh() const
{
    if (m_Parent) {
        m_Parent->Refresh();
        // Catches a change that `MarkStale` did not pass down. If the parent was at 4 when last
        // used and is now at 5, this matrix is out of date.
        if (m_Parent->m_Refreshes != m_ParentRefreshes)
            m_Stale = true;
    }
    if (!m_Stale)
        return;
    m_WorldMatrix = Math::Trs(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // Kept apart from the matrix, so that scale does not distort the rotation.
    m_WorldRotation = m_LocalRotation;
    if (m_Parent) {
        m_WorldMatrix = m_Parent->m_WorldMatrix * m_WorldMatrix;
        m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
        m_ParentRefreshes = m_Parent->m_Refreshes;
    }
    // Tells the children, by their comparison above, that their world pose is out of date.
    ++m_Refreshes;
    m_Stale = false;
}

void Transform::AddHearers(int count)
{
    // Starts at this transform and goes up to the root, so each count on the way covers the node
    // itself and all below it.
    for (Transform* at = this; at; at = at->m_Parent)
        at->m_HearersBelow += count;
}

Vec3 Transform::LocalEuler() const { return Math::ToEuler(m_LocalRotation); }

void Transform::StoreLocalPosition(Vec3 position)
{
    if (std::exchange(m_LocalPosition, position) != position)
        MarkStale();
}

void Transform::SetLocalPosition(Vec3 position) { StoreLocalPosition(position); }

void Transform::SetLocalRotation(Quat rotation)
{
    if (rotation == m_LocalRotation)
        return;
    // Keeps the length at one, which repeated products such as those of `Rotate` would slowly
    // lose.
    m_LocalRotation = glm::normalize(rotation);
    MarkStale();
}

void Transform::SetLocalEuler(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

void Transform::SetLocalScale(Vec3 scale)
{
    if (std::exchange(m_LocalScale, scale) != scale)
        MarkStale();
}

const Mat4& Transform::WorldMatrix() const
{
    Refresh();
    return m_WorldMatrix;
}

Vec3 Transform::Position() const { return WorldMatrix()[3]; }

Quat Transform::Rotation() const
{
    Refresh();
    return m_WorldRotation;
}

Vec3 Transform::Euler() const { return Math::ToEuler(Rotation()); }

Vec3 Transform::WorldScale() const
{
    const Mat4& matrix = WorldMatrix();
    // Measures the matrix columns along the world axes of the rotation. Unlike a plain length,
    // this can give a negative scale. Shear from a rotated child of an unevenly scaled parent is
    // not represented.
    return {Math::Dot(Vec3(matrix[0]), Right()), Math::Dot(Vec3(matrix[1]), Up()),
            Math::Dot(Vec3(matrix[2]), Forward())};
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(m_Parent ? Math::Inverse(m_Parent->Rotation()) * rotation : rotation);
}

void Transform::SetEuler(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }

void Transform::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::Forward() const { return Rotation() * Math::Forward; }

Vec3 Transform::Right() const { return Rotation() * Math::Right; }

Vec3 Transform::Up() const { return Rotation() * Math::Up; }

void Transform::SetForward(Vec3 direction)
{
    if (Math::Normalize(direction) != Math::Zero)
        SetRotation(Math::LookRotation(direction));
}

void Transform::LookAt(Vec3 point, Vec3 up)
{
    const Vec3 direction = Math::Normalize(point - Position());
    if (direction != Math::Zero)
        SetRotation(Math::LookRotation(direction, up));
}

void Transform::Translate(Vec3 offset) { SetPosition(Position() + offset); }

// Multiplied on the right, the turn is about the transform's own axes; `RotateAround` puts it on
// the left for a world axis.
void Transform::Rotate(Vec3 degrees) { SetLocalRotation(m_LocalRotation * Math::Euler(degrees)); }

void Transform::RotateAround(Vec3 point, Vec3 worldAxis, float degrees)
{
    const Quat turn = Math::AngleAxis(degrees, worldAxis);
    // Turns the offset from the point, then the rotation. Half a turn about y around (1, 0, 0)
    // takes (3, 0, 0) to (-1, 0, 0): the offset 2 becomes -2.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Math::TransformPoint(WorldMatrix(), local); }

Vec3 Transform::TransformDirection(Vec3 local) const { return Rotation() * local; }

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    // Undoes one level at a time, from the root down, instead of inverting the world matrix, which
    // a zero scale would make impossible. With no rotation, a position of 10 and a scale of 2, a
    // world x of 14 gives (14 - 10) / 2 = 2.
    return Divide(Math::Inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

Vec3 Transform::InverseTransformDirection(Vec3 world) const { return Math::Inverse(Rotation()) * world; }

Ref<Transform> Transform::Root() const { return m_Parent ? m_Parent->Root() : m_SceneObject->m_Transform; }

void Transform::SetParent(Ref<Transform> parent, Keep keep)
{
    if (parent.Get() == m_Parent)
        return;
    // `IsChildOf` is true for the transform itself, so this refuses both a cycle and an object as
    // its own parent.
    if (parent && (parent->IsChildOf(this) || parent->m_SceneObject->IsPrefab() != m_SceneObject->IsPrefab())) {
        Log::Error("'{}' cannot become a child of '{}'.", Path(), parent->Path());
        return;
    }

    // Read before relinking, because afterwards the same local values would count from the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    World::Link(*this, parent.Get(), m_SceneObject->m_Scene);
    World::AnnounceParentChanged(*this);
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // Divided by axis: a world scale of 2 under a parent of scale 4 becomes 0.5.
        SetLocalScale(parent ? Divide(scale, parent->WorldScale()) : scale);
    }
    World::RefreshDoom(*m_SceneObject);
    World::Refresh(*m_SceneObject);
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const
{
    return ancestor == this || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Child(int index) const { return InRange(m_Children, index) ? m_Children[index] : nullptr; }

std::vector<Ref<Transform>> Transform::Children() const { return {m_Children.begin(), m_Children.end()}; }

Ref<Transform> Transform::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (Transform* child : m_Children) {
        if (child->Name() != path.substr(0, slash))
            continue;
        // If a child of the right name lacks the rest of the path, the next child of that name is
        // tried.
        if (const Ref<Transform> found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const
{
    // Searches level by level, so the match nearest to this transform wins. The queue grows during
    // the loop, hence the index.
    std::vector<Transform*> queue = m_Children;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Transform& next = *queue[i];
        if (next.Name() == name)
            return queue[i];
        queue.insert(queue.end(), next.m_Children.begin(), next.m_Children.end());
    }
    return nullptr;
}

int Transform::SiblingIndex() const
{
    const std::vector<Transform*>* siblings = World::SiblingsOf(*this);
    return siblings ? IndexOf(*siblings, this) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>* siblings = World::SiblingsOf(*this);
    if (!siblings)
        return;
    // Any index is accepted; `SetAsLastSibling` relies on this by passing the largest integer.
    index = Math::Clamp(index, 0, Count(*siblings) - 1);
    if ((*siblings)[index] == this)
        return;
    std::erase(*siblings, this);
    // The index counts in the list without this transform: moving A to 2 in A, B, C leaves B, C
    // and then gives B, C, A.
    siblings->insert(siblings->begin() + index, this);
    World::AnnounceChildrenChanged(m_Parent);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

} // namespace Engine
