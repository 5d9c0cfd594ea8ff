/*
 * Declares the rules that decide when stat boosters are asked for, behind one base with a start
 * and a stop. Three kinds of trigger derive from it: a delay, moments in the life of objectives,
 * and the player's level. The rules keep lists of requests that extend BaseStatBoostSpawnData, and
 * the static SpawnBooster takes such a request from any of them. The objective rule also overrides
 * the stop; the other two inherit an empty one.
 */
#pragma once

#include "game/world/boosters/StatBooster.h"

namespace Pelanor {

// Forward declarations are enough here, since the header uses these types only in references and
// as template arguments. Code that touches their members must include their headers.
class BaseObjectiveEventSO;
class MainObjectiveEventSO;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
class SideQuestObjectiveEventSO;
} // namespace Pelanor

namespace Pelanor::StatBoosters::SpawnManagers {

/// A request of the default and the objective rules.
struct DefaultStatBoostSpawnData : BaseStatBoostSpawnData {};
/// A request of the experience-level rule.
struct XPLevelStatBoostSpawnData : BaseStatBoostSpawnData {};

/// A rule for when boosters appear; `StatBoostManager` starts and stops it.
class BaseStatBoostSpawnManager : public Component {
    ENGINE_TYPE(BaseStatBoostSpawnManager, Component)

public:
    virtual void Initialize() = 0;
    // Empty by default, so a rule that must undo something when it is stopped has to override
    // this.
    virtual void DeInitialize() {}

    // Takes the base type by reference, so the requests of every rule go one way. A field added to
    // a derived request cannot be read here without a cast.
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

// One shape for both lists: the template argument keeps a side quest asset out of the main list,
// and the other way round.
template<class EventAsset>
struct ObjectiveStatBoostSpawnData {
    Ref<EventAsset> m_ObjectiveEventSO;
    FireOnType FireOn = FireOnType::Started;
    // A list, so that one moment can bring out several boosters.
    std::vector<DefaultStatBoostSpawnData> StatBoostSpawnData;
    FIELDS(m_ObjectiveEventSO, FireOn, StatBoostSpawnData)
};

/// Brings boosters out at chosen moments of objectives, even those that are already out.
class ObjectiveStatBoostSpawnManager : public BaseStatBoostSpawnManager {
    ENGINE_TYPE(ObjectiveStatBoostSpawnManager, BaseStatBoostSpawnManager)

public:
    using MainEntry = ObjectiveStatBoostSpawnData<MainObjectiveEventSO>;
    using SideEntry = ObjectiveStatBoostSpawnData<SideQuestObjectiveEventSO>;

    void Initialize() override;
    void DeInitialize() override;

    void OnMainObjectiveStarted(Objective& objective);
    void OnMainObjectiveReadyToCollect(Objective& objective);
    void OnMainObjectiveCompleted(Objective& objective);
    void OnSideQuestObjectiveStarted(Objective& objective);
    void OnSideQuestObjectiveReadyToCollect(Objective& objective);
    void OnSideQuestObjectiveCompleted(Objective& objective);
    void ProcessMainObjectiveSpawnBoosterForIndex(int index);
    void ProcessSideQuestObjectiveSpawnBoosterForKey(int index);

    // Designer checks and tools
    static bool ValidateMainObjectiveSpawnData(const std::vector<MainEntry>& list, std::string& errorMessage);
    static bool ValidateSideQuestObjectiveSpawnData(const std::vector<SideEntry>& list, std::string& errorMessage);
    void SortBasedOnObjectiveNumber();
    void Validate(Problems& problems) const override;

private:
    using Handler = void (ObjectiveStatBoostSpawnManager::*)(Objective&);

    // Takes the common base, so one lookup serves both kinds of asset.
    static Event<Objective&>& EventOf(BaseObjectiveEventSO& asset, FireOnType moment);
    static std::string_view SuffixOf(FireOnType moment);
    // The event hands over the objective but not the moment, so the moment has to lie in the
    // choice of handler. The handlers must keep the exact signature of Handler to be returned
    // here.
    static Handler MainHandlerOf(FireOnType moment);
    static Handler SideHandlerOf(FireOnType moment);
    void OnMainObjectiveEvent(Objective& objective, FireOnType moment);
    void OnSideQuestObjectiveEvent(Objective& objective, FireOnType moment);

    std::vector<MainEntry> m_MainObjectiveSpawnData;
    std::vector<SideEntry> m_SideQuestObjectiveSpawnData;
    OrderedMap<std::string, int> _mainObjectiveToIndex;
    OrderedMap<std::string, int> _sideQuestObjectiveToIndex;

public:
    // The three endings differ, so one stem gives three separate keys: "a_s", "a_r" and "a_c".
    static constexpr std::string_view ON_START = "_s";
    static constexpr std::string_view ON_READY_TO_COLLECT = "_r";
    static constexpr std::string_view ON_COMPLETE = "_c";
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
    void OnPlayerLevelledUp(int xpLevel) { SpawnBoosterForXPLevel(xpLevel); }
    /// Sorts the list by level as it checks it.
    static bool ValidateStatBoostData(std::vector<StatBoostDataForXPLevel>& list, std::string& errorMessage);
    // Being const, this cannot pass m_StatBoostDataForXPLevel itself to ValidateStatBoostData,
    // which takes a list it may change; it needs a copy.
    void Validate(Problems& problems) const override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<StatBoostDataForXPLevel> m_StatBoostDataForXPLevel;
};

} // namespace Pelanor::StatBoosters::SpawnManagers

namespace Pelanor {
using StatBoosters::SpawnManagers::BaseStatBoostSpawnManager;
using StatBoosters::SpawnManagers::DefaultStatBoostSpawnData;
using StatBoosters::SpawnManagers::DefaultStatBoostSpawnManager;
using StatBoosters::SpawnManagers::FireOnType;
using StatBoosters::SpawnManagers::ObjectiveStatBoostSpawnData;
using StatBoosters::SpawnManagers::ObjectiveStatBoostSpawnManager;
using StatBoosters::SpawnManagers::XPLevelStatBoostSpawnData;
using StatBoosters::SpawnManagers::XPLevelStatBoostSpawnManager;
} // namespace Pelanor
