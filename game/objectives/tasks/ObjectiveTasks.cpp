/*
 * Carries out the side effects that objectives trigger as they start, become ready or complete.
 * Tasks that touch the scene resolve their key for the current chapter and do nothing if that
 * fails, so an objective can progress while its object is elsewhere. The others change balances,
 * set a saved flag or unlock a feature through its manager.
 */
#include "game/objectives/tasks/ObjectiveTasks.h"

#include "engine/content/Register.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/dungeons/DungeonManager.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/world/bosses/BossResummonManager.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

namespace {

// Null for a missing key, for a key of another chapter, and for an object without the component.
// Callers need just this one check.
template<class T>
Ref<T> Resolve(Ref<ObjectiveGameObjectKey> key)
{
    return key ? key->GetComponentForCurrentChapter<T>() : nullptr;
}

} // namespace

REGISTER(ActivatorGameObjectTask, m_ActionTime, m_ActiveGameObjectKey, m_DeactiveGameObjectKey);
REGISTER(AutoCurrencyMatch, m_Currency, m_ValueToMatch, m_Order);
REGISTER(AutoXpToReachXpLevelTask, m_XPLevel, m_ExtraXP);
REGISTER(DropExtraDroppableItemForPreyZoneTask);
REGISTER(ForceSpawnPreyZoneTask, m_ForceSpawnPreyZoneKey);
REGISTER(SaveSystemBoolKeySetterTask, m_BoolKey, m_ValueToSet, m_Order);
REGISTER(UnlockBossResummonTask, m_Order);
REGISTER(UnlockDungeonHubTask, m_Order);
REGISTER(UnlockResearchLabTask, m_Order);

void ActivatorGameObjectTask::ActIf(ActionTime moment) const
{
    if (moment != m_ActionTime)
        return;
    // The two keys are independent and either may be missing. If both led to the same object it
    // would end up hidden, since hiding comes second.
    if (const Ref<Transform> shown = Resolve<Transform>(m_ActiveGameObjectKey))
        shown->SetObjectActive(true);
    if (const Ref<Transform> hidden = Resolve<Transform>(m_DeactiveGameObjectKey))
        hidden->SetObjectActive(false);
}

// Never takes anything away: with a target of 100, a balance of 30 gains 70, and a balance of 100
// or 140 stays as it is.
void AutoCurrencyMatch::TopUp(Ref<Currency> currency, int64_t value)
{
    if (currency && currency->CurrencyInAccount() < value)
        currency->AddToAccount(value - currency->CurrencyInAccount());
}

void AutoXpToReachXpLevelTask::DoActionForTaskCompleted()
{
    // A player already at the level gets nothing, not even the extra.
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_XPLevel)
        return;
    const Ref<Currency> experience = CurrencyManager::Instance->XpCurrency;
    if (!experience)
        return;
    const int needed = LevelUpActionsController::Instance->GetXpNeededToReachLevel(m_XPLevel);
    Log::Info("XP required for level {} is {}", m_XPLevel, needed);
    // The needed figure is compared with the whole balance. With 500 needed, 320 in the account
    // and an extra of 10, remaining is 180 and 190 is added.
    const int64_t remaining = needed - experience->CurrencyInAccount();
    Log::Info("Remaining XP needed: {}", remaining);
    experience->AddToAccount(remaining + m_ExtraXP);
}

// Switches the drop and the quest target mark together, so the creatures are marked just as long
// as they drop the item. Switching off clears the zone's extra item whatever it was.
void DropExtraDroppableItemForPreyZoneTask::SetDropping(bool dropping) const
{
    if (const Ref<PreyZone> zone = Resolve<PreyZone>(_preyZoneKey)) {
        zone->SetExtraDroppableItemSO(dropping ? _extraDroppableCurrency : nullptr);
        zone->SetEntitiesAsQuestTarget(dropping);
    }
}

void ForceSpawnPreyZoneTask::DoActionForTaskStarted()
{
    if (const Ref<PreyZone> zone = Resolve<PreyZone>(m_ForceSpawnPreyZoneKey))
        zone->ForceSpawnTimedUnits();
}

void SaveSystemBoolKeySetterTask::Act() const
{
    // Writes the configured value as it is, so the task can clear a flag as well as set it.
    if (m_BoolKey)
        m_BoolKey->SetValue(m_ValueToSet);
}

// A scene without the feature has nothing to unlock.

void UnlockBossResummonTask::Act() const
{
    if (BossResummonManager::Instance)
        BossResummonManager::Instance->Unlock();
}

void UnlockDungeonHubTask::Act() const
{
    if (DungeonManager::Instance)
        DungeonManager::Instance->UnlockHub();
}

void UnlockResearchLabTask::Act() const
{
    if (ResearchTreeManager::Instance)
        ResearchTreeManager::Instance->UnlockResearchLab();
}

} // namespace Pelanor
