/*
 * Builds object trees, places them in the hierarchy and drives their components from creation
 * through the frame's hooks to destruction. `Attach` links a finished tree, and `Refresh` then
 * turns its active flags into create, enable and disable hooks. Enabled components sit in listener
 * lists, which the frame's `Run` methods walk. Destruction goes in steps: `Doom` only marks,
 * `DestroyDoomed` runs the last hooks and detaches, and `FreeDestroyed` releases the memory. Hooks
 * may call back in here, so the shared lists they can grow are walked by index, and flags are set
 * before the hook they guard.
 */
#include "engine/scene/World.h"

#include "engine/content/LoadContext.h"
#include "engine/core/Lists.h"
#include "engine/core/Loop.h"

#include <algorithm>

namespace Engine {
namespace {

// In the order of the first four `Component::Hook` bits.
enum HookList { FixedList, UpdateList, LateList, ImmediateGuiList, ListCount };

struct Listeners {
    /// Leaving makes a gap, so that the list can change while it runs.
    std::vector<Component*> components;
    // Null entries in `components`. `Disable` adds to it, and `RunHook` closes the gaps before its
    // next walk.
    int gaps = 0;
};

struct State {
    Listeners lists[ListCount];
    // A component disabled and enabled again before its start is listed twice;
    // `m_ComponentStarted` keeps it from starting twice.
    std::vector<Ref<Component>> awaitingStart;
    /// Components whose object was just switched. Nested switches stack their own on top.
    std::vector<Component*> switched;
    // Holds what was destroyed in its own right, not what merely lies below it. `SpreadDoom`
    // relies on the difference.
    std::vector<Ref<HierarchyObject>> doomed;
    // Detached and with references ended, but still allocated until `FreeDestroyed`.
    std::vector<std::unique_ptr<Object>> graveyard;
    int liveObjects = 0;
};

// Allocated and not deleted, so that its references and objects are not torn down among the static
// destructors at exit.
State& s_State = *new State;

} // namespace

SceneObject& World::NewObject(const Type& transform, std::string name, SceneObject* parent)
{
    // Owned by its place in the hierarchy from here on; see `BuryTree`.
    SceneObject& object = *new SceneObject;
    // An object is its own `m_SceneObject`; `Doom` and `DestroyDoomed` tell objects from
    // components by this.
    object.m_SceneObject = &object;
    object.m_Name = std::move(name);
    object.m_Components.reserve(4);
    // The transform has to be component 0, since `CloneTree` skips the first one. `m_Transform` is
    // still null during this call, so `NewComponent` leaves the hearer fields to the lines below.
    object.m_Transform = static_cast<Transform*>(&NewComponent(object, transform));
    object.m_Transform->m_Notifies = (object.m_Hooks & Component::TransformHook) != 0;
    object.m_Transform->m_Hearer = object.m_Transform->m_Notifies ? object.m_Transform : nullptr;
    if (parent) {
        object.m_Transform->m_Parent = parent->m_Transform;
        parent->m_Transform->m_Children.push_back(object.m_Transform);
    }
    // Comes after the parent is set, so that the count reaches everything above as well.
    if (object.m_Transform->m_Notifies)
        object.m_Transform->AddHearers(1);
    return object;
}

Component& World::NewComponent(SceneObject& object, const Type& type)
{
    Component& component = *object.m_Components.emplace_back(static_cast<Component*>(type.create()));
    component.m_SceneObject = &object;
    // A component added to a doomed object is doomed too, which keeps `Create` and `Enable` from
    // running its hooks.
    component.m_Doomed = object.m_Doomed;
    component.m_Hooks = type.hooks;
    object.m_Hooks |= type.hooks;
    if ((type.hooks & Component::TransformHook) && object.m_Transform) {
        Transform& transform = *object.m_Transform;
        // The count is of transforms, not of components. A first hearer is stored in `m_Hearer`
        // and adds 1; a second finds `m_Notifies` set, so `m_Hearer` becomes null and the count
        // stays.
        transform.m_Hearer = transform.m_Notifies ? nullptr : &component;
        if (!std::exchange(transform.m_Notifies, true))
            transform.AddHearers(1);
    }
    return component;
}

// Writes the fields without running hooks, so `active` has no effect until the next `Refresh`.
void World::SetAuthored(SceneObject& object, std::string id, bool active, int layer, int priority)
{
    object.m_Id = std::make_shared<const std::string>(std::move(id));
    object.m_ActiveSelf = active;
    object.m_Layer = layer;
    object.m_Priority = priority;
}

// Builds the objects and components and pairs each with its original, but copies no component
// fields. `CopyTreeFields` looks clones up by these pairs, so it must run after the whole tree is
// paired.
SceneObject& World::CloneTree(const SceneObject& original, SceneObject* parent, Cloner& cloner)
{
    const Transform& pose = *original.m_Transform;
    SceneObject& clone = NewObject(pose.GetType(), original.m_Name, parent);
    clone.Tag = original.Tag;
    clone.m_Id = original.m_Id;
    clone.m_Layer = original.m_Layer;
    clone.m_Priority = original.m_Priority;
    clone.m_ActiveSelf = original.m_ActiveSelf;
    // Written straight to the fields, since `SetLocalPosition` is virtual and an override would
    // run before the clone's own fields are copied. A new transform starts out stale, so nothing
    // needs marking.
    clone.m_Transform->m_LocalPosition = pose.m_LocalPosition;
    clone.m_Transform->m_LocalRotation = pose.m_LocalRotation;
    clone.m_Transform->m_LocalScale = pose.m_LocalScale;

    cloner.Pair(original, clone);
    cloner.Pair(pose, *clone.m_Transform);
    for (const auto& component : original.Components().subspan(1))
        cloner.Pair(*component, NewComponent(clone, component->GetType()));
    clone.m_Transform->m_Children.reserve(pose.m_Children.size());
    for (const Transform* child : pose.m_Children)
        CloneTree(*child->m_SceneObject, &clone, cloner);
    return clone;
}

void World::CopyTreeFields(const SceneObject& original, Cloner& cloner)
{
    for (const auto& component : original.m_Components)
        cloner.CopyObject(*cloner.CloneOf(*component), *component);
    for (const Transform* child : original.m_Transform->m_Children)
        CopyTreeFields(*child->m_SceneObject, cloner);
}

void World::AnnounceFieldsLoaded(SceneObject& object)
{
    // The size is read again at each turn, because a hook may add components or, below, children.
    for (size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        Loop::Guarded(&component, [&] { component.OnFieldsLoaded(); });
    }
    for (size_t i = 0; i < object.m_Transform->m_Children.size(); ++i)
        AnnounceFieldsLoaded(*object.m_Transform->m_Children[i]->m_SceneObject);
}

// The order matters. Linking comes first, so that hooks see the parent and the world pose is set
// relative to it. Doom is settled before `Refresh`, because a tree put under a doomed parent must
// not be created or enabled.
void World::Attach(SceneObject& top, Transform* parent, const Detail::WorldPose* pose)
{
    Link(*top.m_Transform, parent, parent ? nullptr : Scenes::Active().Get());
    AnnounceFieldsLoaded(top);
    if (pose)
        top.m_Transform->SetPose(pose->position, pose->rotation);
    RefreshDoom(top);
    Refresh(top);
}

// Null for a top object without a scene, which stands in no list.
std::vector<Transform*>* World::SiblingsOf(const Transform& transform)
{
    if (transform.m_Parent)
        return &transform.m_Parent->m_Children;
    Scene* scene = transform.m_SceneObject->m_Scene;
    return scene ? &scene->m_Top : nullptr;
}

void World::Spread(SceneObject& object, Scene* scene)
{
    // Entering a scene adds 1, leaving for none takes 1 away, and moving between two scenes gives
    // 1 - 1 = 0.
    s_State.liveObjects += (scene != nullptr) - (object.m_Scene != nullptr);
    object.m_Scene = scene;
    for (Transform* child : object.m_Transform->m_Children)
        Spread(*child->m_SceneObject, scene);
}

void World::Link(Transform& transform, Transform* parent, Scene* scene)
{
    // Must run before the parent or scene changes, since `SiblingsOf` finds the list through them.
    // Linking to the same parent again therefore moves the transform to the end.
    if (std::vector<Transform*>* siblings = SiblingsOf(transform))
        std::erase(*siblings, &transform);
    // The whole subtree's count leaves the old ancestors and joins the new ones.
    const int hearers = static_cast<int>(transform.m_HearersBelow);
    if (transform.m_Parent)
        transform.m_Parent->AddHearers(-hearers);
    const Transform* former = std::exchange(transform.m_Parent, parent);
    if (parent)
        parent->AddHearers(hearers);
    // A parent's scene overrides the one passed in.
    if (parent)
        scene = parent->m_SceneObject->m_Scene;
    // Has to precede the second `SiblingsOf`, which reads the new scene of a top object. With
    // neither parent nor scene the transform ends up in no list, as `DestroyDoomed` needs.
    if (transform.m_SceneObject->m_Scene != scene)
        Spread(*transform.m_SceneObject, scene);
    if (std::vector<Transform*>* siblings = SiblingsOf(transform))
        siblings->push_back(&transform);
    transform.MarkStale();
    AnnounceChildrenChanged(former);
    AnnounceChildrenChanged(parent);
}

void World::AnnounceChildrenChanged(const Transform* parent)
{
    if (!parent)
        return;
    for (const auto& component : parent->m_SceneObject->m_Components)
        component->OnChildrenChanged();
}

// Goes through the whole subtree, since everything below has new ancestors too.
void World::AnnounceParentChanged(const Transform& transform)
{
    for (const auto& component : transform.m_SceneObject->m_Components)
        component->OnParentChanged();
    for (const Transform* child : transform.m_Children)
        AnnounceParentChanged(*child);
}

void World::Collect(SceneObject& object, bool parentActive)
{
    const bool active = parentActive && object.m_ActiveSelf;
    // An unchanged flag ends the walk, because nothing below can change either: a child switched
    // off by itself stays inactive when its parent is switched on.
    if (std::exchange(object.m_ActiveInHierarchy, active) == active)
        return;
    object.m_Transform->m_ActiveInHierarchy = active;
    for (const auto& component : object.m_Components) {
        if (!active && component->m_Activation)
            component->m_Activation->RenewLifetime();
        s_State.switched.push_back(component.get());
    }
    for (Transform* child : object.m_Transform->m_Children)
        Collect(*child->m_SceneObject, active);
}

// Flags are updated for all the trees before the first hook runs, so hooks see the final state. A
// top without a parent counts as active only if it is in a scene.
void World::Refresh(std::span<Transform* const> tops)
{
    std::vector<Component*>& switched = s_State.switched;
    const size_t first = switched.size();
    for (const Transform* top : tops) {
        SceneObject& object = *top->m_SceneObject;
        Collect(object, top->m_Parent ? top->m_Parent->m_SceneObject->m_ActiveInHierarchy : object.m_Scene != nullptr);
    }
    const size_t end = switched.size();

    const auto priority = [](const Component* component) { return component->m_SceneObject->m_Priority; };
    const std::span batch = std::span(switched).subspan(first);
    // Lower priorities go first, and equal ones keep hierarchy order, parents before children. The
    // span is not used after this, as a nested switch may reallocate the list.
    if (!std::ranges::is_sorted(batch, {}, priority))
        std::ranges::stable_sort(batch, {}, priority);

    // Any hook may switch things again, so each step looks at the flags afresh.
    for (size_t i = first; i < end; ++i)
        Create(*switched[i]);
    for (size_t i = first; i < end; ++i)
        Refresh(*switched[i]);
    // Nested calls cut the list back to their own start in the same way, which keeps the outer
    // range intact.
    switched.resize(first);
}

void World::Refresh(SceneObject& object) { Refresh(std::span(&object.m_Transform, 1)); }

void World::Refresh(Component& component)
{
    // Runs before the flags are read, since `OnCreate` may change them. It does nothing for a
    // component already created.
    Create(component);
    if (component.m_SceneObject->m_ActiveInHierarchy && component.m_ComponentEnabled)
        Enable(component);
    else
        Disable(component);
}

void World::Create(Component& component)
{
    if (component.m_ComponentCreated || component.m_Doomed || !component.m_SceneObject->m_ActiveInHierarchy)
        return;
    // Set before the hook, so that a switch made inside `OnCreate` cannot create the component
    // again.
    component.m_ComponentCreated = true;
    // Without a start hook it counts as started at once; `RunHook` would otherwise pass it over.
    component.m_ComponentStarted = !component.HasHook(Component::StartHook);
    Loop::Guarded(&component, [&] { component.OnCreate(); });
}

void World::Enable(Component& component)
{
    if (component.m_HookedIn || component.m_Doomed)
        return;
    component.m_HookedIn = true;
    for (int list = 0; list < ListCount; ++list) {
        // Bit number `list` decides: `LateList` is 2, so it tests the bit of value 4. The slot is
        // remembered so that `Disable` finds the entry without a search.
        if (component.m_Hooks >> list & 1) {
            component.m_HookSlots[list] = Count(s_State.lists[list].components);
            s_State.lists[list].components.push_back(&component);
        }
    }
    if (!component.m_ComponentStarted)
        s_State.awaitingStart.emplace_back(&component);
    Loop::Guarded(&component, [&] { component.OnEnable(); });
}

void World::Disable(Component& component)
{
    if (!std::exchange(component.m_HookedIn, false))
        return;
    for (int list = 0; list < ListCount; ++list) {
        if (const int slot = std::exchange(component.m_HookSlots[list], -1); slot >= 0) {
            // Erasing here would shift the slots of later components and upset a walk in progress.
            s_State.lists[list].components[slot] = nullptr;
            ++s_State.lists[list].gaps;
        }
    }
    Loop::Guarded(&component, [&] { component.OnDisable(); });
}

void World::Doom(HierarchyObject& target)
{
    // Something doomed only through its parent is still listed, so that it stays doomed if it is
    // moved out.
    if (target.m_Doomed && Contains(s_State.doomed, &target))
        return;
    s_State.doomed.emplace_back(&target);
    if (&target == target.m_SceneObject)
        SpreadDoom(*target.m_SceneObject, true);
    else
        target.m_Doomed = true;
}

// Works the flags out anew, so it can also lift doom: a subtree moved out of a doomed parent is
// spared, except for what is listed itself.
void World::SpreadDoom(SceneObject& object, bool parentDoomed)
{
    object.m_Doomed = parentDoomed || Contains(s_State.doomed, &object);
    for (const auto& component : object.m_Components)
        component->m_Doomed = object.m_Doomed || Contains(s_State.doomed, component.get());
    for (Transform* child : object.m_Transform->m_Children)
        SpreadDoom(*child->m_SceneObject, object.m_Doomed);
}

void World::RefreshDoom(SceneObject& object)
{
    const Transform* parent = object.m_Transform->m_Parent;
    const bool parentDoomed = parent && parent->m_Doomed;
    if (object.m_Doomed != parentDoomed)
        SpreadDoom(object, parentDoomed);
}

void World::CollectDoomed(SceneObject& object, std::vector<Component*>& components)
{
    // Cleared before any hook runs, so that a refresh from a hook does not enable these components
    // again.
    object.m_ActiveSelf = object.m_ActiveInHierarchy = object.m_Transform->m_ActiveInHierarchy = false;
    for (const auto& component : object.m_Components)
        components.push_back(component.get());
    for (Transform* child : object.m_Transform->m_Children)
        CollectDoomed(*child->m_SceneObject, components);
}

void World::DestroyDoomed()
{
    std::vector<Ref<HierarchyObject>>& doomed = s_State.doomed;
    const auto collect = [&](size_t from, size_t to) {
        std::vector<Component*> components;
        for (size_t i = from; i < to; ++i) {
            if (doomed[i] == doomed[i]->m_SceneObject)
                CollectDoomed(*doomed[i]->m_SceneObject, components);
            else
                components.push_back(static_cast<Component*>(doomed[i].Get()));
        }
        return components;
    };

    // What the hooks destroy in turn joins this batch, and no reference ends before the last hook has run.
    for (size_t done = 0; done < doomed.size();) {
        // Hooks may append to `doomed`; entries from here on wait for the next round of the loop.
        const size_t end = doomed.size();
        for (Component* component : collect(done, end))
            Disable(*component);
        // Collected again, since a disable hook may have moved objects in or out.
        for (Component* component : collect(done, end)) {
            Disable(*component);
            // A component whose object was never active gets no `OnDestroy`. Clearing the flag
            // keeps one listed both by itself and through its object from getting two.
            if (component->m_Doomed && std::exchange(component->m_ComponentCreated, false))
                Loop::Guarded(component, [&] { component->OnDestroy(); });
        }
        done = end;
    }

    // The shared list is emptied first, so whatever is doomed during burial waits for the next
    // call.
    for (const Ref<HierarchyObject>& target : std::exchange(doomed, {})) {
        // Already buried along with an object earlier in the list.
        if (!target)
            continue;
        SceneObject& object = *target->m_SceneObject;
        if (target == &object) {
            Link(*object.m_Transform, nullptr, nullptr);
            BuryTree(object);
        } else {
            const auto owned = std::ranges::find_if(object.m_Components, [&](auto& c) { return target == c.get(); });
            // The only one that heard of moves leaves none behind.
            if (object.m_Transform->m_Hearer == owned->get()) {
                object.m_Transform->m_Hearer = nullptr;
                object.m_Transform->m_Notifies = false;
                object.m_Transform->AddHearers(-1);
            }
            BuryComponent(**owned);
            Bury(std::move(*owned));
            object.m_Components.erase(owned);
        }
    }
}

void World::BuryComponent(Component& component)
{
    component.m_Activation.reset();
    static_cast<Object&>(component).EndLifetime();
}

// Ends the lifetimes of the whole subtree, children first. Components stay owned by their object
// and are freed with it.
void World::BuryTree(SceneObject& object)
{
    for (Transform* child : object.m_Transform->m_Children)
        BuryTree(*child->m_SceneObject);
    for (const auto& component : object.m_Components)
        BuryComponent(*component);
    Bury(std::unique_ptr<Object>(&object));
}

void World::Bury(std::unique_ptr<Object> object)
{
    object->EndLifetime();
    s_State.graveyard.push_back(std::move(object));
}

// Each batch is taken out of `s_State` before it is cleared, so that a destructor's `Bury` adds to
// a fresh list.
void World::FreeDestroyed()
{
    // A destructor may bury more.
    while (!s_State.graveyard.empty())
        std::exchange(s_State.graveyard, {}).clear();
}

void World::RunStart()
{
    std::vector<Ref<Component>>& waiting = s_State.awaitingStart;
    // Components enabled by a `Start` join the end and are started in this same pass.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        // The exchange comes last, so that a disabled component is not marked as started. It drops
        // out here, and `Enable` queues it again.
        if (component && component->m_HookedIn && !component->m_Doomed &&
            !std::exchange(component->m_ComponentStarted, true))
            Loop::Guarded(component, [&] { component->Start(); });
    }
    waiting.clear();
}

template<void (Component::*Method)()>
void World::RunHook(int list)
{
    std::vector<Component*>& components = s_State.lists[list].components;
    // Closing gaps moves entries, so slots are renumbered: A, null, C becomes A, C, and C's slot
    // goes from 2 to 1.
    if (std::exchange(s_State.lists[list].gaps, 0) > 0) {
        std::erase(components, nullptr);
        for (int i = 0; i < Count(components); ++i)
            components[i]->m_HookSlots[list] = i;
    }
    // The count is fixed beforehand, so components enabled during the walk wait for the next one.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component && component->m_ComponentStarted && !component->m_Doomed)
            Loop::Guarded(component, [=] { (component->*Method)(); });
    }
}

void World::RunFixedUpdate() { RunHook<&Component::FixedUpdate>(FixedList); }

void World::RunUpdate() { RunHook<&Component::Update>(UpdateList); }

void World::RunLateUpdate() { RunHook<&Component::LateUpdate>(LateList); }

void World::RunImmediateGui() { RunHook<&Component::OnImmediateGui>(ImmediateGuiList); }

bool World::HasImmediateGui()
{
    const Listeners& listeners = s_State.lists[ImmediateGuiList];
    // Entries can all be gaps: three components with three gaps means that nobody listens.
    return Count(listeners.components) > listeners.gaps;
}

void World::Broadcast(const std::function<void(Component&)>& notice)
{
    // Each reference is tested at its turn, since an earlier notice may have ended a later
    // component.
    for (const Ref<Component>& component : FindComponents<Component>())
        if (component && component->m_ComponentCreated)
            Loop::Guarded(component.Get(), [&] { notice(*component); });
}

// Counts objects in scenes, active or not; trees not yet attached are left out.
int LiveObjectCount() { return s_State.liveObjects; }

} // namespace Engine
