#pragma once

#include "game/Prelude.h"
#include "game/data/areas/AreaId.h"

namespace Pelanor {

namespace Data {

/// Lets an asset name a scene object, and says in which chapter that lives. What lies across the sea is stood in for by
/// the ship.
class ObjectiveGameObjectKey : public Asset {
    ENGINE_TYPE(ObjectiveGameObjectKey, Asset)

public:
    Pelanor::ChapterId ChapterId() const { return m_ChapterId; }
    void SetChapterId(Pelanor::ChapterId chapter) { m_ChapterId = chapter; }
    bool BelongsToCurrentChapter() const;

    Ref<SceneObject> GetSceneObject();
    template<class T>
    Ref<T> GetComponent()
    {
        const Ref<SceneObject> object = GetSceneObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
    template<class T>
    Ref<T> GetComponentForCurrentChapter()
    {
        return BelongsToCurrentChapter() ? GetComponent<T>() : nullptr;
    }

    static Ref<Transform> GetCurrentChapterShipTransform();
    Ref<Transform> GetTransformOrCurrentChapterShip();
    Ref<ObjectiveGameObjectKey> GetOGKOrCurrentChapterShipOGK();

private:
    Pelanor::ChapterId m_ChapterId = Pelanor::ChapterId::Chapter1;
};

} // namespace Data

using Data::ObjectiveGameObjectKey;

} // namespace Pelanor
