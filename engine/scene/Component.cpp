/*
 * Walks the scene hierarchy for component searches and ties a component's switches and routines to
 * its object. `Search` offers candidates one by one to a plain function with an untyped result
 * pointer; the header's templates supply functions that cast, then keep the first match or gather
 * them all. A true from that function ends the whole walk.
 */
#include "engine/scene/Component.h"

#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using Visit = bool (*)(Object*, void*);

bool SearchObject(const SceneObject& object, Visit visit, void* result)
{
    for (const auto& component : object.Components())
        if (visit(component.get(), result))
            return true;
    return false;
}

bool SearchAmong(std::span<Transform* const> transforms, Inactive inactive, Visit visit, void* result)
{
    for (const Transform* transform : transforms) {
        const SceneObject& object = *transform->GetSceneObject();
        // Skips everything below as well. The object's own flag is enough, since the walk down
        // never passes through an inactive object.
        if (inactive == Inactive::Skip && !object.IsActiveSelf())
            continue;
        // An object comes before its children, and they come before its next sibling.
        if (SearchObject(object, visit, result) || SearchAmong(transform->ChildSpan(), inactive, visit, result))
            return true;
    }
    return false;
}

} // namespace

REGISTER(HierarchyObject);

void HierarchyObject::Search(const SceneObject* from, Scope scope, Inactive inactive, Visit visit, void* result)
{
    // Handled first, because `from` is not used here and need not point to anything.
    if (scope == Scope::Everywhere) {
        SearchAmong(World::AllTops(), inactive, visit, result);
        return;
    }
    if (SearchObject(*from, visit, result) || scope == Scope::Self)
        return;
    if (scope == Scope::Children) {
        SearchAmong(from->m_Transform->ChildSpan(), inactive, visit, result);
        return;
    }
    for (Ref<Transform> parent = from->m_Transform->Parent(); parent; parent = parent->Parent()) {
        const SceneObject& object = *parent->m_SceneObject;
        // Going up, the objects above have not been looked at yet, so the whole chain must be
        // asked: a parent that is on itself may sit under one that is off.
        if ((inactive == Inactive::Include || object.IsActiveInHierarchy()) && SearchObject(object, visit, result))
            return;
    }
}

// By hand, since the flag's name in content is not the member's.
const Type& Component::StaticType()
{
    static const Type& type = []() -> const Type& {
        TypeBuilder builder;
        builder.Begin(typeid(Self), &Base::StaticType(), nullptr, 0);
        builder.Add<Self, &Self::m_ComponentEnabled>("enabled");
        builder.Add<Self, &Self::SetEnabled>("SetEnabled");
        return builder.Keep();
    }();
    return type;
}

const std::string& Component::Name() const { return m_SceneObject->Name(); }

std::string Component::Path() const { return m_SceneObject->Path(); }

void Component::SetEnabled(bool enabled)
{
    // Only a real change refreshes the world. Before creation just the flag is stored.
    if (std::exchange(m_ComponentEnabled, enabled) != enabled && m_ComponentCreated)
        World::Refresh(*this);
}

void Component::SetObjectActive(bool active) { m_SceneObject->SetActive(active); }

Owner Component::WhileActive()
{
    if (!m_SceneObject->IsActiveInHierarchy()) {
        if (!m_Doomed)
            Log::Warning("{} cannot start a routine while '{}' is inactive.", TypeName(), Path());
        return {};
    }
    // Made on first need and shared by later calls while it exists, so `StopAllRoutines` can stop
    // them through one owner. Routines from `StartBound` belong to the component itself and go on.
    if (!m_Activation)
        m_Activation = std::make_unique<Lifetime>();
    return m_Activation.get();
}

void Component::StopAllRoutines()
{
    if (m_Activation)
        Routines::StopAll(m_Activation.get());
}

} // namespace Engine
