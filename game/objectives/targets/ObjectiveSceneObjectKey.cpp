/*
 * Looks up the scene object that belongs to a key, with the current chapter's ship as the
 * substitute for keys of other chapters. Each fallback first compares the key's chapter with the
 * current one, then returns either the key's own result or that of the ship.
 */
#include "game/objectives/targets/ObjectiveSceneObjectKey.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/areas/ChapterLevel.h"
#include "game/world/keys/ObjectiveKeyAndSceneObjects.h"

namespace Pelanor {

REGISTER(ObjectiveSceneObjectKey, m_ChapterId);

namespace {

Ref<ObjectiveSceneObjectKey> CurrentShipKey()
{
    // Without a current chapter there is no ship key, so the ship's transform is null too.
    const Ref<ChapterLevel> chapter = LevelManager::Instance->CurrentChapter();
    return chapter ? chapter->ShipOGK() : nullptr;
}

} // namespace

bool ObjectiveSceneObjectKey::BelongsToCurrentChapter() const { return m_ChapterId == AreaManager::CurrentChapterId(); }

Ref<SceneObject> ObjectiveSceneObjectKey::GetSceneObject()
{
    return ObjectiveKeyAndSceneObjects::GetObjectiveSceneObject(this);
}

Ref<Transform> ObjectiveSceneObjectKey::GetCurrentChapterShipTransform()
{
    const Ref<ObjectiveSceneObjectKey> ship = CurrentShipKey();
    return ship ? ship->GetComponent<Transform>() : nullptr;
}

Ref<Transform> ObjectiveSceneObjectKey::GetTransformOrCurrentChapterShip()
{
    return BelongsToCurrentChapter() ? GetComponent<Transform>() : GetCurrentChapterShipTransform();
}

Ref<ObjectiveSceneObjectKey> ObjectiveSceneObjectKey::GetOGKOrCurrentChapterShipOGK()
{
    // Gives a key and not an object, so the caller still has to resolve it, and it can be null.
    return BelongsToCurrentChapter() ? this : CurrentShipKey();
}

} // namespace Pelanor
