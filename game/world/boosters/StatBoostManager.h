#pragma once

#include "game/world/boosters/StatBooster.h"

namespace Pelanor::StatBoosters::SpawnManagers {
class BaseStatBoostSpawnManager;
} // namespace Pelanor::StatBoosters::SpawnManagers

namespace Pelanor::StatBoosters {

using SpawnManagers::BaseStatBoostSpawnManager;

/// Owns the three world boosters and their spawn rules. Nothing of it is saved.
class StatBoostManager : public Component {
    ENGINE_TYPE(StatBoostManager, Component)

public:
    /// The multiplier in force: 1 without a manager, or without such a booster.
    static float CurrentValue(StatBoostType type);

    Ref<StatBooster> DamageStatBooster() const { return _statBoosterDict.ValueOr(StatBoostType::Damage); }
    Ref<StatBooster> CargoStatBooster() const { return _statBoosterDict.ValueOr(StatBoostType::Cargo); }
    Ref<StatBooster> MovementStatBooster() const { return _statBoosterDict.ValueOr(StatBoostType::Movement); }
    std::vector<Ref<StatBooster>> GetCurrentlyActiveBoosters() const { return CurrentlyActivatedBoosters.Values(); }

    /// Also true for one whose time ran out; only an activation clears it.
    bool IsSpawnedAlready(StatBoostType type) const { return _currentlySpawnedBoosters.contains(type); }
    /// `force` moves and restarts a booster that is already out.
    void SpawnBooster(const BaseStatBoostSpawnData& spawnData, bool force);
    /// The boosters lying out and those boosting go on in the next manager of this chapter, once: for a reload that
    /// only rebuilds the scene, as a change of language does. Nothing of it is saved.
    static void KeepThroughReload();
    const BaseStatBoostSpawnData* GetLastRequestedSpawnDataForBooster(StatBoostType type) const;

    void FireBoosterActivatedEvent(Ref<StatBooster> booster);
    void FireBoosterDeActivatedEvent(Ref<StatBooster> booster);
    void FireBoosterDeSpawnedEvent(Ref<StatBooster> booster) { OnBoosterDeSpawned.Raise(booster); }

    void Validate(Problems& problems) const override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool m_DisableStatBoost = false;
    std::vector<Ref<StatBooster>> m_StatBoosters;
    std::vector<Ref<BaseStatBoostSpawnManager>> m_StatBoostSpawnManagers;

    OrderedMap<StatBoostType, Ref<StatBooster>> _statBoosterDict;
    OrderedMap<StatBoostType, Ref<StatBooster>> _currentlySpawnedBoosters;

public:
    OrderedMap<StatBoostType, Ref<StatBooster>> CurrentlyActivatedBoosters;

private:
    OrderedMap<StatBoostType, BaseStatBoostSpawnData> _lastRequestedSpawnDataForBoosters;

public:
    static inline Ref<StatBoostManager> Instance;
    Event<Ref<StatBooster>> OnBoosterSpawned;
    Event<Ref<StatBooster>> OnBoosterDeSpawned;
    Event<Ref<StatBooster>> OnBoosterActivated;
    Event<Ref<StatBooster>> OnBoosterDeActivated;
    /// A multiplier changed. Its subscribers outlast the level.
    static inline Event<> OnStatBoosterUpdated;

private:
    struct Kept {
        StatBoostType type;
        bool activated = false;
        int duration = 0;
        std::string spawnPoint;
        float secondsLeft = 0;
    };
    void RestoreKept();
    static inline std::vector<Kept> s_Kept;
    static inline int s_KeptChapter = -1;
};

} // namespace Pelanor::StatBoosters

namespace Pelanor {
using StatBoosters::StatBoostManager;
} // namespace Pelanor
