#pragma once

#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/pools/PoolReleaser.h"

namespace Pelanor {

/// The gameplay scene's pools of everything that is spawned again and again.
class ObjectPoolLibrary : public Component {
    ENGINE_TYPE(ObjectPoolLibrary, Component)

private:
    Ref<Transform> m_PreWarmPos;

public:
    static inline Ref<ObjectPoolLibrary> Instance;

    /// Both log an error and give none for a key without a pool.
    Ref<SceneObject> GetPooledItem(Ref<ObjectPoolKey> key);
    std::shared_ptr<SceneObjectPool> GetPool(Ref<ObjectPoolKey> key);

    template<class T>
    Ref<T> GetPooledItem(Ref<ObjectPoolKey> key)
    {
        const Ref<SceneObject> item = GetPooledItem(key);
        return item ? item->GetComponent<T>() : nullptr;
    }

    void RegisterChapterPools(Ref<ObjectPoolChapterSet> chapterSet);
    /// Destroys the objects of the set's own pools, those in use too.
    void UnregisterChapterPools(Ref<ObjectPoolChapterSet> chapterSet);

private:
    // One entry per pool holds the chapter set that created it and that set's objects, in place of a second map by
    // name, which could not tell whose pool a name is: unloading a chapter then removes only the pools its own set
    // created, never a library pool or another chapter's pool that the set also listed.
    struct Entry {
        std::shared_ptr<SceneObjectPool> pool;
        /// Empty for the library's own pools.
        Ref<ObjectPoolChapterSet> chapterSet;
        std::vector<Ref<SceneObject>> instances;
    };

    void OnCreate() override;
    void CreatePool(Ref<ObjectPoolKey> key, Ref<ObjectPoolChapterSet> chapterSet = {});
    Ref<SceneObject> CreateItem(const ObjectPoolKey& key, Entry& entry);

    Ref<ObjectPoolItemSO> m_ObjectPoolItemSo;
    std::vector<Ref<ObjectPoolKey>> m_CommonEnemyPools;

    OrderedMap<std::string, Entry> _objectPools;
    std::vector<Ref<ObjectPoolChapterSet>> _registeredChapterSets;
};

/// Keeps a chapter's pools in the library for as long as the chapter's scene is loaded.
class ObjectPoolChapterData : public Component {
    ENGINE_TYPE(ObjectPoolChapterData, Component)

    void OnCreate() override;
    void OnDestroy() override;

    Ref<ObjectPoolChapterSet> m_ChapterPoolSet;
    bool _registered = false;
};

} // namespace Pelanor
