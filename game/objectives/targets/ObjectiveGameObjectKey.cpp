/*
 * Resolves a key asset to the scene object registered for it, and picks the current chapter's ship
 * in place of a key from another chapter. The chapter comparison decides between the two, and the
 * ship is itself reached through a key, by the same lookup.
 */
#include "game/objectives/targets/ObjectiveGameObjectKey.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/areas/ChapterLevel.h"
#include "game/world/keys/ObjectiveKeyAndSceneObjects.h"

namespace Pelanor {

REGISTER(ObjectiveGameObjectKey, m_ChapterId);

namespace {

Ref<ObjectiveGameObjectKey> CurrentShipKey()
{
    // Null while there is no current chapter, and callers pass that on.
    const Ref<ChapterLevel> chapter = LevelManager::Instance->CurrentChapter();
    return chapter ? chapter->ShipOGK() : nullptr;
}

} // namespace

bool ObjectiveGameObjectKey::BelongsToCurrentChapter() const { return m_ChapterId == AreaManager::CurrentChapterId(); }

Ref<SceneObject> ObjectiveGameObjectKey::GetSceneObject()
{
    return ObjectiveKeyAndSceneObjects::GetObjectiveSceneObject(this);
}

Ref<Transform> ObjectiveGameObjectKey::GetCurrentChapterShipTransform()
{
    const Ref<ObjectiveGameObjectKey> ship = CurrentShipKey();
    return ship ? ship->GetComponent<Transform>() : nullptr;
}

Ref<Transform> ObjectiveGameObjectKey::GetTransformOrCurrentChapterShip()
{
    // The ship replaces only a key of another chapter; an object missing from the current one
    // gives null.
    return BelongsToCurrentChapter() ? GetComponent<Transform>() : GetCurrentChapterShipTransform();
}

Ref<ObjectiveGameObjectKey> ObjectiveGameObjectKey::GetOGKOrCurrentChapterShipOGK()
{
    return BelongsToCurrentChapter() ? this : CurrentShipKey();
}

} // namespace Pelanor
