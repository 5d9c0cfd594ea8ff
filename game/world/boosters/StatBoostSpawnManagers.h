#pragma once

#include "game/world/boosters/StatBooster.h"

namespace Pelanor {

class BaseObjectiveEventSO;
class MainObjectiveEventSO;
class Objective;
class SideQuestObjectiveEventSO;

using DefaultStatBoostSpawnData = BaseStatBoostSpawnData;
using XPLevelStatBoostSpawnData = BaseStatBoostSpawnData;

/// A rule for when boosters appear; `StatBoostManager` starts and stops it.
class BaseStatBoostSpawnManager : public Component {
    ENGINE_TYPE(BaseStatBoostSpawnManager, Component)

public:
    virtual void Initialize() = 0;
    virtual void DeInitialize() {}

protected:
    static void SpawnBooster(const BaseStatBoostSpawnData& spawnData, bool force);
};

/// Offers one random booster a little while after the scene starts.
class DefaultStatBoostSpawnManager : public BaseStatBoostSpawnManager {
    ENGINE_TYPE(DefaultStatBoostSpawnManager, BaseStatBoostSpawnManager)

public:
    void Initialize() override;
    void SpawnBoosterAtRandomPosition();

private:
    int m_RandomSpawnStartsFromLevel = 2;
    float m_RandomSpawnDelay = 20;
    std::vector<DefaultStatBoostSpawnData> m_DefaultSpawnData;
};

ENGINE_ENUM(FireOnType, Started = 0, ReadyToCollect = 1, Completed = 2);

template<class EventAsset>
struct ObjectiveStatBoostSpawnData {
    Ref<EventAsset> m_ObjectiveEventSO;
    FireOnType FireOn = FireOnType::Started;
    std::vector<DefaultStatBoostSpawnData> StatBoostSpawnData;
    FIELDS(m_ObjectiveEventSO, FireOn, StatBoostSpawnData)
};

/// Brings boosters out at chosen moments of objectives, even those that are already out.
class ObjectiveStatBoostSpawnManager : public BaseStatBoostSpawnManager {
    ENGINE_TYPE(ObjectiveStatBoostSpawnManager, BaseStatBoostSpawnManager)

public:
    void Initialize() override;
    void DeInitialize() override;
    void Validate(Problems& problems) const override;

private:
    void InitializeMainObjectives();
    void InitializeSideQuests();
    static Event<Objective&>& EventOf(BaseObjectiveEventSO& asset, FireOnType moment);
    static void SpawnAll(const std::vector<DefaultStatBoostSpawnData>& list);

    std::vector<ObjectiveStatBoostSpawnData<MainObjectiveEventSO>> m_MainObjectiveSpawnData;
    std::vector<ObjectiveStatBoostSpawnData<SideQuestObjectiveEventSO>> m_SideQuestObjectiveSpawnData;
};

/// Brings out the boosters of the highest listed level that the player has reached, at the start and on each level-up.
class XPLevelStatBoostSpawnManager : public BaseStatBoostSpawnManager {
    ENGINE_TYPE(XPLevelStatBoostSpawnManager, BaseStatBoostSpawnManager)

public:
    struct StatBoostDataForXPLevel {
        int XPLevel = 0;
        std::vector<XPLevelStatBoostSpawnData> StatBoostSpawnData;
        FIELDS(XPLevel, StatBoostSpawnData)
    };

    void Initialize() override;
    void SpawnBoosterForXPLevel(int xpLevel);
    void Validate(Problems& problems) const override;

private:
    void OnCreate() override;

    std::vector<StatBoostDataForXPLevel> m_StatBoostDataForXPLevel;
};

} // namespace Pelanor
