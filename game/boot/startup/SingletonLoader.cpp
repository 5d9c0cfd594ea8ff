/*
 * Prepares the save and the downloads, loads the listed singleton assets and then instantiates the
 * listed boot objects. All of it happens inside OnCreate, in list order, so an entry can rely on
 * those before it. A bad entry is logged and passed over, and the rest still load.
 */
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/Prelude.h"
#include "services/downloads/Downloads.h"

namespace Pelanor {

/// Loads every configuration singleton, in order, and then creates the objects that start-up needs.
class SingletonLoader : public Component {
    ENGINE_TYPE(SingletonLoader, Component)

    void OnCreate() override;
    // Runs after the singletons are loaded, so that boot objects can use them as they are created.
    void InstantiateBootObjects();

    std::vector<AssetKey<>> m_SingletonsToLoad;
    std::vector<OptionalPrefab<>> m_ThingsToInstantiate;
    /// The templates of the boot objects stay loaded for the life of the process.
    static inline std::vector<Prefab<>> _pinnedBootObjectHandles;
};

REGISTER(SingletonLoader, m_SingletonsToLoad, m_ThingsToInstantiate);

void SingletonLoader::OnCreate()
{
    // The save and the downloads come before the first asset, which may need either as it loads.
    SaveSystem::Init();
    Services::Downloads::Initialize();
    for (int i = 0; i < Count(m_SingletonsToLoad); ++i) {
        const AssetKey<>& entry = m_SingletonsToLoad[i];
        if (!entry)
            Log::Error("[SingletonLoader] Entry {} is null/invalid.", i);
        else if (!entry.Load())
            Log::Error("[SingletonLoader] Failed to load singleton {} (key: {}).", i, entry.key);
    }
    Log::Info("[SingletonLoader] {} singletons loaded.", m_SingletonsToLoad.size());
    InstantiateBootObjects();
}

void SingletonLoader::InstantiateBootObjects()
{
    for (int i = 0; i < Count(m_ThingsToInstantiate); ++i) {
        const Prefab<>& entry = m_ThingsToInstantiate[i];
        if (!entry)
            Log::Error("[SingletonLoader] ThingsToInstantiate entry {} is null/invalid.", i);
        else if (!entry.Get())
            Log::Error("[SingletonLoader] Failed to load boot object {} (key: {}).", i, entry.path);
        else {
            Instantiate(entry);
            // The copy goes into a static list because this component's own lists end with it.
            _pinnedBootObjectHandles.push_back(entry);
        }
    }
    Log::Info("[SingletonLoader] {} boot objects instantiated.", m_ThingsToInstantiate.size());
}

} // namespace Pelanor
