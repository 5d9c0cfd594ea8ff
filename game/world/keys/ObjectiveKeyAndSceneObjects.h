#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"
#include "game/data/areas/AreaId.h"

namespace Pelanor {

namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;

using ObjectiveSceneObjectsDict = PersistedDictionary<Ref<ObjectiveGameObjectKey>, Ref<SceneObject>>;

/// Lets an object carry its own key.
class OGKSceneObject : public Component {
    ENGINE_TYPE(OGKSceneObject, Component)

public:
    Ref<ObjectiveGameObjectKey> GetObjectiveSceneObjectKey() const { return m_ObjectiveSceneObjectKey; }
    void SetObjectiveSceneObjectKey(Ref<ObjectiveGameObjectKey> key) { m_ObjectiveSceneObjectKey = key; }

private:
    OptionalRef<ObjectiveGameObjectKey> m_ObjectiveSceneObjectKey;
};

/// The keyed objects of one chapter's scene.
class ObjectiveKeyAndSceneObjectsData : public Component {
    ENGINE_TYPE(ObjectiveKeyAndSceneObjectsData, Component)

public:
    ChapterId m_ChapterId = ChapterId::Chapter1;
    ObjectiveSceneObjectsDict m_ObjectPoolItems;

    void Validate(Problems& problems) const override;

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void Register();
};

/// Resolves the keys that assets hold to the scene objects that carry them now, and back. None means that the object is
/// not in this chapter.
class ObjectiveKeyAndSceneObjects : public Component {
    ENGINE_TYPE(ObjectiveKeyAndSceneObjects, Component)

public:
    static Ref<SceneObject> GetObjectiveSceneObject(Ref<ObjectiveGameObjectKey> key);
    static Ref<ObjectiveGameObjectKey> GetObjectiveSceneObjectKey(Ref<SceneObject> object);
    /// The first registration of a key wins.
    static void AddObjectiveSceneObject(Ref<ObjectiveGameObjectKey> key, Ref<SceneObject> object);

    /// The key of the object's tag, which from then on resolves to that object.
    Ref<ObjectiveGameObjectKey> GetLoadedSceneObjectKey(Ref<SceneObject> object);
    void HandleLoadingOtherData();
    void ForceLoadOtherData();

    void Validate(Problems& problems) const override;

private:
    void OnCreate() override;
    static Ref<ObjectiveKeyAndSceneObjects> Find();

    ChapterId m_ChapterId = ChapterId::Chapter1;
    ObjectiveSceneObjectsDict m_ObjectPoolItems;

public:
    std::vector<Ref<ObjectiveKeyAndSceneObjectsData>> OtherDataList;
    static inline Ref<ObjectiveKeyAndSceneObjects> Instance;
};

} // namespace Pelanor
