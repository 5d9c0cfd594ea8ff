/*
 * Decides when boosters appear, through three rules that all pass their requests to
 * StatBoostManager. One draws a random booster after a delay if the player's level is high enough,
 * one answers events of main and side quest objectives, and one goes by XP level. StatBoostManager
 * calls Initialize on its listed rules at the start and DeInitialize at its end. Only the
 * objective rule forces its spawns, which moves a booster already lying out. The Validate methods
 * check the authored lists against the game's objectives and for repeated levels.
 */
#include "game/world/boosters/StatBoostSpawnManagers.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/utilities/RandomNumber.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/world/boosters/StatBoostManager.h"

namespace Pelanor::StatBoosters::SpawnManagers {

REGISTER(BaseStatBoostSpawnManager);
REGISTER(DefaultStatBoostSpawnManager, m_RandomSpawnStartsFromLevel, m_RandomSpawnDelay, m_DefaultSpawnData);
REGISTER(ObjectiveStatBoostSpawnManager, m_MainObjectiveSpawnData, m_SideQuestObjectiveSpawnData);
REGISTER(XPLevelStatBoostSpawnManager, m_StatBoostDataForXPLevel);

namespace {

bool IsCurrent(const MainObjectiveEventSO& asset)
{
    // Compares objective numbers. Without a manager or a running objective, nothing counts as
    // current.
    const Objective* current = ObjectiveManager::Instance ? ObjectiveManager::Instance->CurrentObjective : nullptr;
    return current && current->ObjectiveNumber() == asset.ObjectiveNumber();
}

bool HasStarted(const SideQuestObjectiveEventSO& asset)
{
    const Ref<BaseSideQuest> quest = asset.SideQuest();
    // Objective numbers count from 1 and the quest's steps from 0, so number 3 asks for index 2.
    const Objective* step = quest ? quest->GetSubObjectiveAtIndex(asset.ObjectiveNumber() - 1) : nullptr;
    return step && step->IsStarted;
}

bool IsInUse(Ref<MainObjectiveEventSO> asset)
{
    // If the main chain cannot be loaded, every asset counts as not in use.
    const Ref<ObjectiveCollection> chain = Assets::TryLoad<ObjectiveCollection>(ObjectiveCollection::MainChain);
    return chain && std::ranges::any_of(chain->Objectives, [asset](const std::shared_ptr<Objective>& objective) {
               return objective && objective->ObjectiveEventSO() == asset;
           });
}

bool IsInUse(Ref<SideQuestObjectiveEventSO> asset)
{
    return std::ranges::any_of(Assets::LoadAll<BaseSideQuest>(), [asset](const Ref<BaseSideQuest>& quest) {
        return quest->ContainsSideQuestObjectiveEventSO(asset);
    });
}

} // namespace

// The shared way out for the rules. It needs StatBoostManager::Instance, which is set in that
// manager's OnCreate, before its Start initializes the rules.
void BaseStatBoostSpawnManager::SpawnBooster(const BaseStatBoostSpawnData& spawnData, bool force)
{
    Log::Info("Spawning Booster {}", EnumName(spawnData.BoostType));
    StatBoostManager::Instance->SpawnBooster(spawnData, force);
}

void DefaultStatBoostSpawnManager::Initialize()
{
    // The level is checked only here: with a start level of 5, a player at level 4 gets no timer,
    // even if level 5 is reached soon after.
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_RandomSpawnStartsFromLevel)
        CallAfter(m_RandomSpawnDelay, &DefaultStatBoostSpawnManager::SpawnBoosterAtRandomPosition);
}

void DefaultStatBoostSpawnManager::SpawnBoosterAtRandomPosition()
{
    // One listed type lying out is enough to cancel the draw, even if its time has run out, since
    // only an activation clears it from the spawned map. An active booster does not cancel the
    // draw, but StatBoostManager refuses it if its type comes up.
    const bool anyIsOut = std::ranges::any_of(m_DefaultSpawnData, [](const DefaultStatBoostSpawnData& data) {
        return StatBoostManager::Instance->IsSpawnedAlready(data.BoostType);
    });
    // The draw needs at least one element, hence the check for an empty list.
    if (!anyIsOut && !m_DefaultSpawnData.empty())
        SpawnBooster(RandomNumber::GetRandomElement(m_DefaultSpawnData), false);
}

// Keeps entries for the same objective apart by moment when it is appended to the lookup key.
// Whatever is neither started nor ready to collect is treated as completed.
std::string_view ObjectiveStatBoostSpawnManager::SuffixOf(FireOnType moment)
{
    if (moment == FireOnType::Started)
        return ON_START;
    return moment == FireOnType::ReadyToCollect ? ON_READY_TO_COLLECT : ON_COMPLETE;
}

// Returns the asset's own event by reference, so that subscribing and unsubscribing act on the
// same one. Its choice by moment must match MainHandlerOf and SideHandlerOf.
Event<Objective&>& ObjectiveStatBoostSpawnManager::EventOf(BaseObjectiveEventSO& asset, FireOnType moment)
{
    if (moment == FireOnType::Started)
        return asset.ObjectiveStartedEvent;
    return moment == FireOnType::ReadyToCollect ? asset.ObjectiveReadToCollectEvent : asset.ObjectiveCompletedEvent;
}

// The events pass on the objective but not the moment, so each moment has its own handler that
// adds it.
ObjectiveStatBoostSpawnManager::Handler ObjectiveStatBoostSpawnManager::MainHandlerOf(FireOnType moment)
{
    if (moment == FireOnType::Started)
        return &ObjectiveStatBoostSpawnManager::OnMainObjectiveStarted;
    return moment == FireOnType::ReadyToCollect ? &ObjectiveStatBoostSpawnManager::OnMainObjectiveReadyToCollect
                                                : &ObjectiveStatBoostSpawnManager::OnMainObjectiveCompleted;
}

ObjectiveStatBoostSpawnManager::Handler ObjectiveStatBoostSpawnManager::SideHandlerOf(FireOnType moment)
{
    if (moment == FireOnType::Started)
        return &ObjectiveStatBoostSpawnManager::OnSideQuestObjectiveStarted;
    return moment == FireOnType::ReadyToCollect ? &ObjectiveStatBoostSpawnManager::OnSideQuestObjectiveReadyToCollect
                                                : &ObjectiveStatBoostSpawnManager::OnSideQuestObjectiveCompleted;
}

void ObjectiveStatBoostSpawnManager::Initialize()
{
    for (int index = 0; index < Count(m_MainObjectiveSpawnData); ++index) {
        const MainEntry& entry = m_MainObjectiveSpawnData[index];
        EventOf(*entry.m_ObjectiveEventSO, entry.FireOn).Subscribe(this, MainHandlerOf(entry.FireOn));
        // An objective that is already running will not announce its start again, so its boosters
        // are spawned now. The other two moments are not made up for.
        if (entry.FireOn == FireOnType::Started && IsCurrent(*entry.m_ObjectiveEventSO))
            ProcessMainObjectiveSpawnBoosterForIndex(index);
        const std::string key =
            fmt::format("{}{}", entry.m_ObjectiveEventSO->ObjectiveNumber(), SuffixOf(entry.FireOn));
        // The first entry keeps the key, and events lead to that one; a later entry with the same
        // key is logged.
        if (!_mainObjectiveToIndex.try_emplace(key, index).second)
            Log::Error("Objective Number " + key + " is already present in the m_MainObjectiveSpawnData.");
    }
    for (int index = 0; index < Count(m_SideQuestObjectiveSpawnData); ++index) {
        const SideEntry& entry = m_SideQuestObjectiveSpawnData[index];
        EventOf(*entry.m_ObjectiveEventSO, entry.FireOn).Subscribe(this, SideHandlerOf(entry.FireOn));
        // The same catching up as for the main objectives, but judged by the quest step's own
        // started flag.
        if (entry.FireOn == FireOnType::Started && HasStarted(*entry.m_ObjectiveEventSO))
            ProcessSideQuestObjectiveSpawnBoosterForKey(index);
        // A step's number counts within its own quest, so two quests can share one; the key
        // therefore uses the asset's name.
        const std::string key = entry.m_ObjectiveEventSO->ObjectiveName() + std::string(SuffixOf(entry.FireOn));
        if (!_sideQuestObjectiveToIndex.try_emplace(key, index).second)
            Log::Error("Objective Name " + key + " is already present in the m_SideQuestObjectiveSpawnData.");
    }
}

// Picks event and handler from the entries just as Initialize did, so the assets and moments in
// both lists must not change in between.
void ObjectiveStatBoostSpawnManager::DeInitialize()
{
    for (const MainEntry& entry : m_MainObjectiveSpawnData)
        EventOf(*entry.m_ObjectiveEventSO, entry.FireOn).Unsubscribe(this, MainHandlerOf(entry.FireOn));
    for (const SideEntry& entry : m_SideQuestObjectiveSpawnData)
        EventOf(*entry.m_ObjectiveEventSO, entry.FireOn).Unsubscribe(this, SideHandlerOf(entry.FireOn));
}

void ObjectiveStatBoostSpawnManager::OnMainObjectiveEvent(Objective& objective, FireOnType moment)
{
    // Must be built exactly as in Initialize, or the lookup finds nothing. An objective without an
    // entry for this moment is passed over.
    const std::string key = fmt::format("{}{}", objective.ObjectiveNumber(), SuffixOf(moment));
    if (const int* index = _mainObjectiveToIndex.Find(key))
        ProcessMainObjectiveSpawnBoosterForIndex(*index);
}

void ObjectiveStatBoostSpawnManager::OnSideQuestObjectiveEvent(Objective& objective, FireOnType moment)
{
    // The name in the key comes from the asset, so a step without one cannot be matched.
    const Ref<BaseObjectiveEventSO> asset = objective.ObjectiveEventSO();
    if (!asset)
        return;
    if (const int* index = _sideQuestObjectiveToIndex.Find(asset->ObjectiveName() + std::string(SuffixOf(moment))))
        ProcessSideQuestObjectiveSpawnBoosterForKey(*index);
}

void ObjectiveStatBoostSpawnManager::OnMainObjectiveStarted(Objective& objective)
{
    OnMainObjectiveEvent(objective, FireOnType::Started);
}

void ObjectiveStatBoostSpawnManager::OnMainObjectiveReadyToCollect(Objective& objective)
{
    OnMainObjectiveEvent(objective, FireOnType::ReadyToCollect);
}

void ObjectiveStatBoostSpawnManager::OnMainObjectiveCompleted(Objective& objective)
{
    OnMainObjectiveEvent(objective, FireOnType::Completed);
}

void ObjectiveStatBoostSpawnManager::OnSideQuestObjectiveStarted(Objective& objective)
{
    OnSideQuestObjectiveEvent(objective, FireOnType::Started);
}

void ObjectiveStatBoostSpawnManager::OnSideQuestObjectiveReadyToCollect(Objective& objective)
{
    OnSideQuestObjectiveEvent(objective, FireOnType::ReadyToCollect);
}

void ObjectiveStatBoostSpawnManager::OnSideQuestObjectiveCompleted(Objective& objective)
{
    OnSideQuestObjectiveEvent(objective, FireOnType::Completed);
}

void ObjectiveStatBoostSpawnManager::ProcessMainObjectiveSpawnBoosterForIndex(int index)
{
    // Forced, so a booster already out is moved to the new spot, while an active one runs on
    // undisturbed. An index outside the list throws.
    for (const DefaultStatBoostSpawnData& data : m_MainObjectiveSpawnData.at(index).StatBoostSpawnData)
        SpawnBooster(data, true);
}

// Takes a position in the side quest list, as its main counterpart does, and not the text key.
void ObjectiveStatBoostSpawnManager::ProcessSideQuestObjectiveSpawnBoosterForKey(int index)
{
    for (const DefaultStatBoostSpawnData& data : m_SideQuestObjectiveSpawnData.at(index).StatBoostSpawnData)
        SpawnBooster(data, true);
}

bool ObjectiveStatBoostSpawnManager::ValidateMainObjectiveSpawnData(const std::vector<MainEntry>& list,
                                                                    std::string& errorMessage)
{
    std::vector<std::string> reports;
    int position = 0;
    for (const MainEntry& entry : list) {
        // Entries without an asset are passed over here and not reported.
        if (!entry.m_ObjectiveEventSO)
            continue;
        if (!IsInUse(entry.m_ObjectiveEventSO))
            reports.push_back(Format::Composite(
                R"(Objective Event SO at index {0} - "{1}" is not present in the Objective Collection.)", position,
                entry.m_ObjectiveEventSO->ObjectiveName()));
        ++position;
    }
    // Replaces whatever the caller's string held; without reports it becomes empty.
    errorMessage = Strings::Join(reports, "\n");
    return reports.empty();
}

bool ObjectiveStatBoostSpawnManager::ValidateSideQuestObjectiveSpawnData(const std::vector<SideEntry>& list,
                                                                         std::string& errorMessage)
{
    // Needed because Validate passes in the string that the main objective check has already
    // filled.
    errorMessage.clear();
    for (int index = 0; index < Count(list); ++index)
        if (const Ref<SideQuestObjectiveEventSO>& asset = list[index].m_ObjectiveEventSO; asset && !IsInUse(asset))
            errorMessage += Format::Composite(
                "Objective Event SO at index {0} - \"{1}\" is not present in the Side Quest Objective Collection.\n",
                index, asset->ObjectiveName());
    return errorMessage.empty();
}

void ObjectiveStatBoostSpawnManager::SortBasedOnObjectiveNumber()
{
    // Stable, so entries for the same objective keep their order. An entry without an asset sorts
    // as 0: numbers 3, none, 1 become none, 1, 3.
    std::ranges::stable_sort(m_MainObjectiveSpawnData, {}, [](const MainEntry& entry) {
        return entry.m_ObjectiveEventSO ? entry.m_ObjectiveEventSO->ObjectiveNumber() : 0;
    });
}

void ObjectiveStatBoostSpawnManager::Validate(Problems& problems) const
{
    std::string message;
    // Both lists are checked even if the first one fails, so one run reports the problems of both.
    if (!ValidateMainObjectiveSpawnData(m_MainObjectiveSpawnData, message))
        problems.Error("{}", message);
    if (!ValidateSideQuestObjectiveSpawnData(m_SideQuestObjectiveSpawnData, message))
        problems.Error("{}", message);
}

void XPLevelStatBoostSpawnManager::OnCreate()
{
    // Listens from its creation on, independently of Initialize, which only deals with the level
    // the player already has. PlayerLevelManager must exist by now.
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &XPLevelStatBoostSpawnManager::OnPlayerLevelledUp);
}

void XPLevelStatBoostSpawnManager::OnDestroy()
{
    // The level manager may already be gone when the scene is torn down.
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this,
                                                                     &XPLevelStatBoostSpawnManager::OnPlayerLevelledUp);
}

void XPLevelStatBoostSpawnManager::Initialize()
{
    SpawnBoosterForXPLevel(PlayerLevelManager::Instance->CurrentPlayerXPLevel());
}

// Uses the entry with the highest level that the player has reached, not just an exact match. With
// entries for 2, 5 and 9, level 7 takes the one for 5, and level 1 spawns nothing.
void XPLevelStatBoostSpawnManager::SpawnBoosterForXPLevel(int xpLevel)
{
    const StatBoostDataForXPLevel* best = nullptr;
    // The comparison starts from 0, so an entry for level 0 or below is never chosen. Being
    // strict, it keeps the first of two entries with equal levels.
    for (const StatBoostDataForXPLevel& entry : m_StatBoostDataForXPLevel)
        if (entry.XPLevel <= xpLevel && entry.XPLevel > (best ? best->XPLevel : 0))
            best = &entry;
    if (!best)
        return;
    // Not forced, so a booster already lying out stays where it is.
    for (const XPLevelStatBoostSpawnData& data : best->StatBoostSpawnData)
        SpawnBooster(data, false);
}

bool XPLevelStatBoostSpawnManager::ValidateStatBoostData(std::vector<StatBoostDataForXPLevel>& list,
                                                         std::string& errorMessage)
{
    // Sorts the caller's list itself. The count below relies on this, as it sees only equal levels
    // that stand side by side.
    std::ranges::stable_sort(list, {}, &StatBoostDataForXPLevel::XPLevel);
    errorMessage.clear();
    for (auto first = list.begin(); first != list.end();) {
        // Finds the end of the run of equal levels, so the distance from first is how often the
        // level appears. For 2, 5, 5, 9 the runs are 1, 2 and 1 long, and only level 5 is
        // reported.
        const auto last = std::find_if(first, list.end(), [first](const StatBoostDataForXPLevel& entry) {
            return entry.XPLevel != first->XPLevel;
        });
        if (const auto count = last - first; count > 1)
            errorMessage +=
                "Level: " + std::to_string(first->XPLevel) + " appears " + std::to_string(count) + " times.";
        // Jumps over the whole run, so a repeated level is reported once and not for each of its
        // entries.
        first = last;
    }
    return errorMessage.empty();
}

void XPLevelStatBoostSpawnManager::Validate(Problems& problems) const
{
    // Works on a copy, because the check sorts its list and this method is const.
    std::vector<StatBoostDataForXPLevel> sorted = m_StatBoostDataForXPLevel;
    if (std::string message; !ValidateStatBoostData(sorted, message))
        problems.Error("{}", message);
}

} // namespace Pelanor::StatBoosters::SpawnManagers
