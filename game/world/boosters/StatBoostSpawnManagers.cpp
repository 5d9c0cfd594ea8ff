#include "game/world/boosters/StatBoostSpawnManagers.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/world/boosters/StatBoostManager.h"

#include <map>

namespace Pelanor {

REGISTER(BaseStatBoostSpawnManager);
REGISTER(DefaultStatBoostSpawnManager, m_RandomSpawnStartsFromLevel, m_RandomSpawnDelay, m_DefaultSpawnData);
REGISTER(ObjectiveStatBoostSpawnManager, m_MainObjectiveSpawnData, m_SideQuestObjectiveSpawnData);
REGISTER(XPLevelStatBoostSpawnManager, m_StatBoostDataForXPLevel);

namespace {

std::string TriggerKey(const std::string& objective, FireOnType moment)
{
    constexpr std::array Suffixes{"_s", "_r", "_c"};
    return objective + Suffixes.at(static_cast<size_t>(moment));
}

bool IsCurrent(const MainObjectiveEventSO& asset)
{
    const Objective* current = ObjectiveManager::Instance ? ObjectiveManager::Instance->CurrentObjective : nullptr;
    return current && current->ObjectiveNumber() == asset.ObjectiveNumber();
}

bool HasStarted(const SideQuestObjectiveEventSO& asset)
{
    const Ref<BaseSideQuest> quest = asset.SideQuest();
    const Objective* step = quest ? quest->GetSubObjectiveAtIndex(asset.ObjectiveNumber() - 1) : nullptr;
    if (!step)
        Log::Warning("[ObjectiveStatBoostSpawnManager] {} belongs to no step of a side quest.", asset.Name());
    return step && step->IsStarted;
}

bool IsInUse(Ref<MainObjectiveEventSO> asset)
{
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

void BaseStatBoostSpawnManager::SpawnBooster(const BaseStatBoostSpawnData& spawnData, bool force)
{
    Log::Info("Spawning Booster {}", EnumName(spawnData.BoostType));
    StatBoostManager::Instance->SpawnBooster(spawnData, force);
}

void DefaultStatBoostSpawnManager::Initialize()
{
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_RandomSpawnStartsFromLevel)
        CallAfter(m_RandomSpawnDelay, &DefaultStatBoostSpawnManager::SpawnBoosterAtRandomPosition);
}

void DefaultStatBoostSpawnManager::SpawnBoosterAtRandomPosition()
{
    const bool anyIsOut = std::ranges::any_of(m_DefaultSpawnData, [](const DefaultStatBoostSpawnData& data) {
        return StatBoostManager::Instance->IsSpawnedAlready(data.BoostType);
    });
    if (!anyIsOut && !m_DefaultSpawnData.empty())
        SpawnBooster(RandomNumber::GetRandomElement(m_DefaultSpawnData), false);
}

void ObjectiveStatBoostSpawnManager::Initialize()
{
    InitializeMainObjectives();
    InitializeSideQuests();
}

void ObjectiveStatBoostSpawnManager::InitializeMainObjectives()
{
    std::vector<std::string> keys;
    for (const auto& [asset, moment, boosters] : m_MainObjectiveSpawnData) {
        if (moment == FireOnType::Started && IsCurrent(*asset))
            SpawnAll(boosters);
        const std::string key = TriggerKey(std::to_string(asset->ObjectiveNumber()), moment);
        if (AddUnique(keys, key))
            EventOf(*asset, moment).Subscribe(this, [&boosters] { SpawnAll(boosters); });
        else
            Log::Error("Objective Number {} is already present in the m_MainObjectiveSpawnData.", key);
    }
}

void ObjectiveStatBoostSpawnManager::InitializeSideQuests()
{
    std::vector<std::string> keys;
    for (const auto& [asset, moment, boosters] : m_SideQuestObjectiveSpawnData) {
        if (moment == FireOnType::Started && HasStarted(*asset))
            SpawnAll(boosters);
        const std::string key = TriggerKey(asset->ObjectiveName(), moment);
        if (AddUnique(keys, key))
            EventOf(*asset, moment).Subscribe(this, [&boosters] { SpawnAll(boosters); });
        else
            Log::Error("Objective Name {} is already present in the m_SideQuestObjectiveSpawnData.", key);
    }
}

void ObjectiveStatBoostSpawnManager::DeInitialize()
{
    for (const auto& entry : m_MainObjectiveSpawnData)
        EventOf(*entry.m_ObjectiveEventSO, entry.FireOn).UnsubscribeAll(this);
    for (const auto& entry : m_SideQuestObjectiveSpawnData)
        EventOf(*entry.m_ObjectiveEventSO, entry.FireOn).UnsubscribeAll(this);
}

Event<Objective&>& ObjectiveStatBoostSpawnManager::EventOf(BaseObjectiveEventSO& asset, FireOnType moment)
{
    if (moment == FireOnType::Started)
        return asset.ObjectiveStartedEvent;
    return moment == FireOnType::ReadyToCollect ? asset.ObjectiveReadToCollectEvent : asset.ObjectiveCompletedEvent;
}

void ObjectiveStatBoostSpawnManager::SpawnAll(const std::vector<DefaultStatBoostSpawnData>& list)
{
    for (const DefaultStatBoostSpawnData& data : list)
        SpawnBooster(data, true);
}

void ObjectiveStatBoostSpawnManager::Validate(Problems& problems) const
{
    const auto report = [&problems](const auto& entries, std::string_view collection) {
        for (int i = 0; i < Count(entries); ++i)
            if (const auto& asset = entries[i].m_ObjectiveEventSO; asset && !IsInUse(asset))
                problems.Error(R"(Objective Event SO at index {} - "{}" is not present in the {}.)", i,
                               asset->ObjectiveName(), collection);
    };
    report(m_MainObjectiveSpawnData, "Objective Collection");
    report(m_SideQuestObjectiveSpawnData, "Side Quest Objective Collection");
}

void XPLevelStatBoostSpawnManager::OnCreate()
{
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this,
                                                               &XPLevelStatBoostSpawnManager::SpawnBoosterForXPLevel);
}

void XPLevelStatBoostSpawnManager::Initialize()
{
    SpawnBoosterForXPLevel(PlayerLevelManager::Instance->CurrentPlayerXPLevel());
}

void XPLevelStatBoostSpawnManager::SpawnBoosterForXPLevel(int xpLevel)
{
    const StatBoostDataForXPLevel* best = nullptr;
    for (const StatBoostDataForXPLevel& entry : m_StatBoostDataForXPLevel)
        if (entry.XPLevel <= xpLevel && entry.XPLevel > (best ? best->XPLevel : 0))
            best = &entry;
    if (!best)
        return;
    for (const XPLevelStatBoostSpawnData& data : best->StatBoostSpawnData)
        SpawnBooster(data, false);
}

void XPLevelStatBoostSpawnManager::Validate(Problems& problems) const
{
    std::map<int, int> counts;
    for (const StatBoostDataForXPLevel& entry : m_StatBoostDataForXPLevel)
        ++counts[entry.XPLevel];
    for (const auto& [level, count] : counts)
        if (count > 1)
            problems.Error("Level: {} appears {} times.", level, count);
}

} // namespace Pelanor
