/*
 * Creates, finds, changes, clones and destroys scene objects. The methods here check their input
 * and set the object's own fields, then leave linking, hooks and the active state in the hierarchy
 * to `World`. New and cloned objects are first made whole and then attached, and a component hears
 * that its fields are loaded before it is refreshed. An object without a scene belongs to a
 * prefab, which `Destroy` refuses.
 */
#include "engine/scene/SceneObject.h"

#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

REGISTER(SceneObject, SetActive);

Ref<SceneObject> SceneObject::CreateWith(const Type& transform, std::string name, Ref<Transform> parent)
{
    SceneObject& object = World::NewObject(transform, std::move(name), nullptr);
    // Written straight to the field and before the object is attached, so `OnLayerChanged` is not
    // called for it.
    if (parent)
        object.m_Layer = parent->GetSceneObject()->Layer();
    World::Attach(object, parent.Get(), nullptr);
    return &object;
}

Ref<SceneObject> SceneObject::Find(std::string_view path)
{
    const size_t slash = path.find('/');
    for (const Ref<Transform>& start : FindComponents<Transform>()) {
        if (start->Name() != path.substr(0, slash))
            continue;
        const Ref<Transform> found = slash == path.npos ? start : start->Find(path.substr(slash + 1));
        // The starting transforms are active, but `Transform::Find` also returns inactive objects
        // below them. If this one does not qualify, the search goes on with the next start of the
        // same name.
        if (found && found->m_SceneObject->m_ActiveInHierarchy)
            return found->m_SceneObject;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::FindWithTag(std::string_view tag)
{
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Transform>& transform : FindComponents<Transform>())
        if (transform->m_SceneObject->Tag == tag)
            found.emplace_back(transform->m_SceneObject);
    return found;
}

std::string SceneObject::Path() const
{
    return m_Transform->m_Parent ? m_Transform->m_Parent->Path() + "/" + m_Name : m_Name;
}

// Without a stored id the current name serves, and `SetName` then changes the result.
const std::string& SceneObject::Id() const { return m_Id ? *m_Id : m_Name; }

void SceneObject::SetLayer(int layer)
{
    if (std::exchange(m_Layer, layer) == layer)
        return;
    for (const auto& component : m_Components)
        component->OnLayerChanged();
}

void SceneObject::SetLayerWithChildren(int layer)
{
    // This returns early if the layer is already right, but the walk still goes on to the
    // children, whose layers may differ.
    SetLayer(layer);
    for (Transform* child : m_Transform->m_Children)
        child->m_SceneObject->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_ActiveSelf, active) == active)
        return;
    World::AnnounceChildrenChanged(m_Transform->m_Parent);
    World::Refresh(*this);
}

Ref<Component> SceneObject::AddComponent(const Type& type)
{
    Component& component = World::NewComponent(*this, type);
    component.OnFieldsLoaded();
    World::Refresh(component);
    return &component;
}

bool SceneObject::Send(std::string_view operation, const std::string& text)
{
    bool received = false;
    // Walked by index, since an operation may add a component and so move the list; the new one is
    // reached too.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        const Operation* found = component.GetType().FindOperation(operation);
        // An operation without an argument is called as well; one that takes something other than
        // a string is passed over.
        if (!found || (found->argument && *found->argument->id != typeid(std::string*)))
            continue;
        received = true;
        Loop::Guarded(&component, [&] { found->call(component, &text); });
    }
    return received;
}

Ref<Scene> SceneObject::GetScene() const { return m_Scene; }

void SceneObject::KeepAcrossScenes() { Scenes::MoveTo(this, Scenes::Persistent()); }

void Destroy(Ref<HierarchyObject> target)
{
    if (!target)
        return;
    if (target->GetSceneObject()->IsPrefab() || target == target->GetTransform())
        Log::Error("The {} of '{}' cannot be destroyed: it is a prefab's, or a transform.", target->TypeName(),
                   target->Path());
    else
        World::Doom(*target);
}

void DestroyAfter(Ref<HierarchyObject> target, float seconds)
{
    Routines::CallAfter(seconds, {target, [target] { Destroy(target); }});
}

Object* Detail::CloneSubtree(const RefBase& original, Ref<Transform> parent, const WorldPose* pose)
{
    const auto* source = dynamic_cast<const HierarchyObject*>(original.GetObject());
    if (!source)
        throw EmptyRefError("Nothing to instantiate");

    // What the caller gets: given a component, the whole object is cloned, and this is the same
    // component on the clone.
    Object* counterpart = nullptr;
    SceneObject* top = nullptr;
    {
        Cloner cloner;
        top = &World::CloneTree(*source->GetSceneObject(), nullptr, cloner);
        // Fields are copied once the whole tree exists, so that a reference to an object further
        // down already has a clone to point to.
        World::CopyTreeFields(*source->GetSceneObject(), cloner);
        counterpart = cloner.CloneOf(*source);
    }
    World::Attach(*top, parent.Get(), pose);
    return counterpart;
}

} // namespace Engine
