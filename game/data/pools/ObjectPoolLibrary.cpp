/*
 * Keeps one pool of scene objects for each key name and hands out items from it. The library makes
 * the whole-game pools when it is created; an ObjectPoolChapterData adds its chapter's set on
 * creation and withdraws it on destruction. New items pass through CreateItem, which tells their
 * releaser which pool to go back to. The name is the identity, so two keys with the same name
 * share the pool of the first.
 */
#include "game/data/pools/ObjectPoolLibrary.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(ObjectPoolLibrary, m_PreWarmPos, m_ObjectPoolItemSo, m_CommonEnemyPools);
REGISTER(ObjectPoolChapterData, m_ChapterPoolSet);

void ObjectPoolLibrary::OnCreate()
{
    // A second library removes its own scene object and makes no pools, so the first one keeps
    // serving.
    if (Instance) {
        Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    for (const Ref<ObjectPoolKey>& key : m_ObjectPoolItemSo->m_ObjectPoolItems)
        CreatePool(key);
    for (const Ref<ObjectPoolKey>& key : m_CommonEnemyPools)
        CreatePool(key);
}

void ObjectPoolLibrary::CreatePool(Ref<ObjectPoolKey> key, Ref<ObjectPoolChapterSet> chapterSet)
{
    if (!key)
        return;
    if (!key->Prefab.Get()) {
        Log::Error("[ObjectPoolLibrary] Pool key '{}' has no prefab — pool skipped.", key->Name());
        return;
    }
    // The existing entry keeps its chapter set as well, so a whole-game pool that a chapter also
    // lists survives the end of that chapter.
    if (_objectPools.contains(key->Name())) {
        Log::Warning("[ObjectPoolLibrary] Pool '{}' registered twice — keeping the existing pool.", key->Name());
        return;
    }

    // The entry must be in the map, with its chapter set, before the warm-up below: the create
    // function finds it by name, and CreateItem reads the set to decide whether to track the item.
    Entry& entry = _objectPools[key->Name()];
    entry.chapterSet = chapterSet;
    entry.pool = std::make_shared<SceneObjectPool>(SceneObjectPool::Rules{
        // A caller may keep the pool after its chapter has gone, so the entry is looked up afresh.
        .create = [library = Ref(this),
                   key] { return library->CreateItem(*key, library->_objectPools.at(key->Name())); },
        .onTake = [](Ref<SceneObject> item) { item->SetActive(true); },
        .onReturn = [](Ref<SceneObject> item) { item->SetActive(false); },
        .onDiscard = Destroy,
        .capacity = key->m_DefaultCapacity,
        .maxIdle = key->m_MaxCapacity,
    });
    // The items are taken without being returned in the loop, so a count of 3 has three out at
    // once instead of reusing one. They wait at the warm-up position until their releasers act.
    for (int i = 0; i < key->m_PreWarmCount; ++i)
        entry.pool->Get()->GetTransform()->SetPosition(m_PreWarmPos->Position());
}

Ref<SceneObject> ObjectPoolLibrary::CreateItem(const ObjectPoolKey& key, Entry& entry)
{
    const Ref<SceneObject> item = Instantiate(key.Prefab);
    item->SetName(fmt::format("{} - {}", key.Prefab->Name(), entry.pool->CountAll()));
    if (const Ref<PoolReleaser> releaser = item->GetComponent<PoolReleaser>())
        releaser->SetParentPool(entry.pool);
    else
        Log::Error("[ObjectPoolLibrary] The prefab of pool '{}' has no PoolReleaser.", key.Name());

    // Only chapter items are tracked, since only their pools are withdrawn. References that have
    // become null are dropped before each addition, so the list does not pile up dead entries.
    if (entry.chapterSet) {
        std::erase(entry.instances, nullptr);
        entry.instances.push_back(item);
    }
    return item;
}

std::shared_ptr<SceneObjectPool> ObjectPoolLibrary::GetPool(Ref<ObjectPoolKey> key)
{
    // A null key and an unknown one end the same way, with an error and a null pool, which
    // GetPooledItem passes on as a null item.
    if (const Entry* entry = key ? _objectPools.Find(key->Name()) : nullptr)
        return entry->pool;
    Log::Error("[ObjectPoolLibrary] There is no pool for the key '{}'.", key ? key->Name() : "");
    return nullptr;
}

Ref<SceneObject> ObjectPoolLibrary::GetPooledItem(Ref<ObjectPoolKey> key)
{
    const std::shared_ptr<SceneObjectPool> pool = GetPool(key);
    return pool ? pool->Get() : nullptr;
}

void ObjectPoolLibrary::RegisterChapterPools(Ref<ObjectPoolChapterSet> chapterSet)
{
    if (!chapterSet)
        return;
    if (!AddUnique(_registeredChapterSets, chapterSet)) {
        Log::Warning("[ObjectPoolLibrary] Chapter pool set '{}' is already registered — ignored.", chapterSet->Name());
        return;
    }
    for (const Ref<ObjectPoolKey>& key : chapterSet->ObjectPoolItems())
        CreatePool(key, chapterSet);
}

void ObjectPoolLibrary::UnregisterChapterPools(Ref<ObjectPoolChapterSet> chapterSet)
{
    // A set that is not registered ends here, so a repeated call does nothing.
    if (!RemoveFirst(_registeredChapterSets, chapterSet))
        return;
    // The tracked list covers items in use as well as idle ones, so both go, newest first. This
    // must come before the erase, which discards the lists.
    for (const auto& [name, entry] : _objectPools)
        if (entry.chapterSet == chapterSet)
            std::for_each(entry.instances.rbegin(), entry.instances.rend(), Destroy);
    _objectPools.EraseIf([&](const auto& pool) { return pool.second.chapterSet == chapterSet; });
}

void ObjectPoolChapterData::OnCreate()
{
    if (!m_ChapterPoolSet) {
        Log::Error("[ObjectPoolChapterData] '{}' has no chapter pool set — this chapter's enemies will not spawn.",
                   Name());
    } else if (!ObjectPoolLibrary::Instance) {
        Log::Warning("[ObjectPoolChapterData] No ObjectPoolLibrary in the loaded scenes — '{}' not registered. "
                     "Expected when playing a chapter scene directly.",
                     m_ChapterPoolSet->Name());
    } else {
        ObjectPoolLibrary::Instance->RegisterChapterPools(m_ChapterPoolSet);
        // Set only on this path, so OnDestroy does not withdraw a set that this object never
        // handed over.
        _registered = true;
    }
}

void ObjectPoolChapterData::OnDestroy()
{
    // The exchange clears the flag, so the set is withdrawn at most once, and the library is
    // tested again because it may have gone first.
    if (std::exchange(_registered, false) && ObjectPoolLibrary::Instance)
        ObjectPoolLibrary::Instance->UnregisterChapterPools(m_ChapterPoolSet);
}

} // namespace Pelanor
