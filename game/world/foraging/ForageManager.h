#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/data/areas/AreaId.h"
#include "game/world/foraging/ForageSpawner.h"

namespace Pelanor {

class ObjectPoolKey;

} // namespace Pelanor

namespace Pelanor::Forage {

/// Which pool each kind of spot takes its breakable from.
class ForageTypeByObjectPoolKey : public PersistedDictionary<ForageSpawner::Type, Ref<ObjectPoolKey>> {
public:
    using PersistedDictionary::PersistedDictionary;
};

/// The spots of one area. It rests for a while after each find, and only fills spots that are out of sight.
class ForageArea : public Component {
    ENGINE_TYPE(ForageArea, Component)

public:
    Pelanor::AreaId AreaId() const { return m_AreaId; }
    int MaxActiveSpawners() const { return m_MaxActiveSpawners; }
    const std::vector<Ref<ForageSpawner>>& ForageSpawners() const { return _forageSpawners; }

    void CheckForSpawning();
    /// Up to the limit, without chances or waiting.
    void SpawnForcefully();
    int GetCurrentActiveSpawnersCount() const;
    void ForageItemGotCollected(Ref<ForageSpawner> spot);
    void PrintStatus() const;
    void ResetTime() { _collectionDelay = 0; }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    std::vector<Ref<ForageSpawner>> HiddenEmptySpots() const;
    float SecondsToWait() const
    {
        return _lastCollectedTime + static_cast<float>(_collectionDelay) - Time::UnscaledNow();
    }

    Pelanor::AreaId m_AreaId;
    /// 0 or below: no limit on the regular checks. At the unlock level a negative limit fills every spot, 0 none.
    int m_MaxActiveSpawners = -1;

    float _lastCollectedTime = -1;
    std::vector<Ref<ForageSpawner>> _forageSpawners;
    int _collectionDelay = 0;
};

/// Has the chapter's areas look to their spots every few seconds.
class ForageManager : public Component {
    ENGINE_TYPE(ForageManager, Component)

public:
    static inline Ref<ForageManager> Instance;

    void Initialize(std::vector<Ref<ForageArea>> areas);
    static bool IsInView(const ForageSpawner& spot);
    Ref<ObjectPoolKey> GetObjectPoolKey(ForageSpawner::Type type) const
    {
        return m_ForageTypeByObjectPoolKey.ValueOr(type);
    }
    int GetRandomCollectionDelay() const;

    // For developer tools
    void PrintForageStatus() const;
    void ResetForageTime();

private:
    void OnCreate() override { Instance = this; }
    void Update() override;

    int m_InitialDelay = 0;
    Vec2i m_CollectionDelayRange{70, 200};
    float _nextForageCheckTime = 0;
    /// Seconds between checks of all areas.
    static constexpr int NEXT_CHECK_DELAY = 3;
    int m_StartsFromXPLevel = 0;
    std::vector<Ref<ForageArea>> _forageAreas;
    ForageTypeByObjectPoolKey m_ForageTypeByObjectPoolKey;
    bool _isInitialized = false;
};

/// Hands the forage areas below it to the manager.
class ForageManagerHelper : public Component {
    ENGINE_TYPE(ForageManagerHelper, Component)

    void Start() override { ForageManager::Instance->Initialize(GetComponentsInChildren<ForageArea>()); }
};

} // namespace Pelanor::Forage

namespace Pelanor {
using Forage::ForageArea;
using Forage::ForageManager;
using Forage::ForageManagerHelper;
using Forage::ForageTypeByObjectPoolKey;
} // namespace Pelanor
