/*
 * Keeps a table from objective keys to scene objects and answers lookups in both directions. The
 * registry asks its own table first, and falls back on the data holders found in the scene. A
 * holder tags its objects when it is created, then copies its entries into the registry when a
 * level starts loading. The tags let an object give its key before that copy has happened. The
 * list of holders is a cache, filled on a miss and emptied when a new holder appears.
 */
#include "game/world/keys/ObjectiveKeyAndSceneObjects.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"

namespace Pelanor {

REGISTER(OGKSceneObject, m_ObjectiveSceneObjectKey);
REGISTER(ObjectiveKeyAndSceneObjectsData, m_ChapterId, m_ObjectPoolItems);
REGISTER(ObjectiveKeyAndSceneObjects, m_ChapterId, m_ObjectPoolItems);

namespace {

Ref<ObjectiveGameObjectKey> KeyOf(const ObjectiveSceneObjectsDict& table, Ref<SceneObject> object)
{
    // A walk over the whole table, as it is keyed the other way. For an object listed under two
    // keys, the first one met is returned.
    for (const auto& [key, listed] : table)
        if (listed == object)
            return key;
    return nullptr;
}

/// Lets each listed object find its own key. Content has no editor step that would have done it beforehand.
void TagObjects(const ObjectiveSceneObjectsDict& table)
{
    for (const auto& [key, object] : table) {
        if (!object)
            continue;
        // An existing tag is reused and its key overwritten, so an object listed twice keeps the
        // key that comes last.
        Ref<OGKSceneObject> tag = object->GetComponent<OGKSceneObject>();
        if (!tag)
            tag = object->AddComponent<OGKSceneObject>();
        tag->SetObjectiveSceneObjectKey(key);
    }
}

void ValidateTable(const ObjectiveSceneObjectsDict& table, Problems& problems)
{
    for (const auto& [key, object] : table)
        if (!object)
            problems.Error("{} is null", key ? key->Name() : std::string("None"));
}

} // namespace

void ObjectiveKeyAndSceneObjectsData::OnCreate()
{
    TagObjects(m_ObjectPoolItems);
    // A lookup from an earlier scene may have listed the holders before this one was there.
    if (const Ref<ObjectiveKeyAndSceneObjects> registry = ObjectiveKeyAndSceneObjects::Instance)
        registry->OtherDataList.clear();
}

void ObjectiveKeyAndSceneObjectsData::Validate(Problems& problems) const { ValidateTable(m_ObjectPoolItems, problems); }

void ObjectiveKeyAndSceneObjectsData::Start()
{
    LevelController::OnLevelStartedLoading.Subscribe(this, &ObjectiveKeyAndSceneObjectsData::Register);
}

void ObjectiveKeyAndSceneObjectsData::OnEnable() { LevelController::OnLevelStartedLoading.UnsubscribeAll(this); }

void ObjectiveKeyAndSceneObjectsData::Register()
{
    // Unsubscribing first makes the copy happen once for each subscription. Keys the registry
    // already has keep their object.
    LevelController::OnLevelStartedLoading.UnsubscribeAll(this);
    for (const auto& [key, object] : m_ObjectPoolItems)
        ObjectiveKeyAndSceneObjects::AddObjectiveSceneObject(key, object);
}

void ObjectiveKeyAndSceneObjects::OnCreate()
{
    Instance = this;
    TagObjects(m_ObjectPoolItems);
}

void ObjectiveKeyAndSceneObjects::Validate(Problems& problems) const { ValidateTable(m_ObjectPoolItems, problems); }

Ref<ObjectiveKeyAndSceneObjects> ObjectiveKeyAndSceneObjects::Find()
{
    // Lets a lookup work before the registry's own OnCreate has set the instance.
    if (!Instance)
        Instance = FindComponent<ObjectiveKeyAndSceneObjects>();
    return Instance;
}

Ref<SceneObject> ObjectiveKeyAndSceneObjects::GetObjectiveSceneObject(Ref<ObjectiveGameObjectKey> key)
{
    const Ref<ObjectiveKeyAndSceneObjects> registry = Find();
    if (!registry)
        return nullptr;
    // An entry whose object is null counts as a miss, and the holders are asked next.
    if (const Ref<SceneObject> object = registry->m_ObjectPoolItems.ValueOr(key))
        return object;

    registry->HandleLoadingOtherData();
    // The first holder that lists the key settles the answer, even when its object is null.
    for (const Ref<ObjectiveKeyAndSceneObjectsData>& holder : registry->OtherDataList)
        if (holder && holder->m_ObjectPoolItems.contains(key))
            return holder->m_ObjectPoolItems.at(key);
    return nullptr;
}

Ref<ObjectiveGameObjectKey> ObjectiveKeyAndSceneObjects::GetObjectiveSceneObjectKey(Ref<SceneObject> object)
{
    const Ref<ObjectiveKeyAndSceneObjects> registry = Find();
    // Without an object, every entry whose object is gone would match.
    if (!registry || !object)
        return nullptr;
    if (const Ref<ObjectiveGameObjectKey> key = KeyOf(registry->m_ObjectPoolItems, object))
        return key;
    // The tag is cheaper than searching the holders, and a hit is written to the table, so the
    // next lookup of that key or object ends there.
    if (const Ref<ObjectiveGameObjectKey> key = registry->GetLoadedSceneObjectKey(object))
        return key;

    registry->HandleLoadingOtherData();
    for (const Ref<ObjectiveKeyAndSceneObjectsData>& holder : registry->OtherDataList)
        if (const Ref<ObjectiveGameObjectKey> key = holder ? KeyOf(holder->m_ObjectPoolItems, object) : nullptr)
            return key;
    return nullptr;
}

void ObjectiveKeyAndSceneObjects::AddObjectiveSceneObject(Ref<ObjectiveGameObjectKey> key, Ref<SceneObject> object)
{
    if (const Ref<ObjectiveKeyAndSceneObjects> registry = Find())
        registry->m_ObjectPoolItems.try_emplace(key, object);
}

Ref<ObjectiveGameObjectKey> ObjectiveKeyAndSceneObjects::GetLoadedSceneObjectKey(Ref<SceneObject> object)
{
    // An object that belongs to no scene is not resolved by its tag.
    const Ref<OGKSceneObject> tag = object && object->GetScene() ? object->GetComponent<OGKSceneObject>() : nullptr;
    const Ref<ObjectiveGameObjectKey> key = tag ? tag->GetObjectiveSceneObjectKey() : nullptr;
    // Unlike AddObjectiveSceneObject, this replaces an object already listed under the key.
    if (key)
        m_ObjectPoolItems[key] = object;
    return key;
}

void ObjectiveKeyAndSceneObjects::HandleLoadingOtherData()
{
    // An empty list stands for "not looked up yet". Where the scene has no holders, the search
    // therefore runs again on each miss.
    if (OtherDataList.empty())
        ForceLoadOtherData();
}

void ObjectiveKeyAndSceneObjects::ForceLoadOtherData()
{
    // Holders on inactive objects count too, as their entries are still wanted.
    OtherDataList = FindComponents<ObjectiveKeyAndSceneObjectsData>(Inactive::Include);
}

} // namespace Pelanor
