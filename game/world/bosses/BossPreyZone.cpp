/*
 * Runs a timed boss zone on top of PreyZone: it spawns the boss, records defeats in the save, and
 * hands out a first-kill item. Spawned units pass through ConfigureSpawnedEntity, which makes
 * either a normal boss or, while a pending tier is set, a summoned one. Deaths come back through
 * OnEntityDied, which tells the resummon handler when the fight is over, and OnAllEntitiesDeath
 * writes the kill records. The count of living summoned bosses links these steps: while it is
 * above zero, timed respawns are held back and no new summons is accepted.
 */
#include "game/world/bosses/BossPreyZone.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/render/VirtualCamera.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/pools/ObjectPoolKey.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/WorldCollectibleRewardData.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/entity/EnemyMonitor.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/world/areas/Area.h"
#include "game/world/boosters/StatBoostManager.h"
#include "game/world/bosses/BossResummonHandler.h"
#include "game/world/bosses/BossResummonManager.h"

namespace Pelanor {

REGISTER(BossPreyZone, m_SaveSystemBoolKey, m_FirstTimeKillRewardItem, m_BossIntroCamera, m_IntroTriggerEventLauncher,
         m_OutroTriggerEventLauncher, m_ResummonHandler);

void BossPreyZone::Start()
{
    const Ref<EnemyEntity> boss =
        m_TimedObjectPoolKey
            ? m_TimedObjectPoolKey->Prefab.Get()->GetComponentInChildren<EnemyEntity>(Inactive::Include)
            : nullptr;
    // Without a boss in its pool there is no boss data for the kill records or the handler to read.
    if (!boss) {
        Log::Error("[BossPreyZone] {} has no boss in its pool.", Path());
        return;
    }
    // Set before the handler's Initialize, which reads the boss's data name through this zone to
    // build its save keys.
    BossData = boss->m_EnemyData;
    if (m_ResummonHandler)
        m_ResummonHandler->Initialize(this);
    PreyZone::Start();

    if (m_BossIntroCamera)
        m_BossIntroCamera->SetObjectActive(false);
    // A lone boss carries the item as an extra drop. With two or more timed units no single one
    // carries it, and OnAllEntitiesDeath grants it once the group is dead.
    if (m_FirstTimeKillRewardItem && !HasBossBeenKilled() && m_TimedObjectCount == 1)
        SetExtraDroppableItemSO(m_FirstTimeKillRewardItem);

    _reviveHandler = LevelController::Instance->PlayerEntity->ReviveHandler();
    if (_reviveHandler)
        _reviveHandler->OnPlayerRespawn.Subscribe(this, &BossPreyZone::OnPlayerRespawn);
    m_IntroTriggerEventLauncher->OnTriggerEnterEvent.Subscribe(
        this, [this](Ref<SceneObject>, Ref<Collider>) { OnBossAreaEnterEvent.Raise(); });
    m_OutroTriggerEventLauncher->OnTriggerEnterEvent.Subscribe(
        this, [this](Ref<SceneObject>, Ref<Collider>) { OnBossAreaExitEvent.Raise(); });
}

void BossPreyZone::OnDestroy()
{
    // The level controller may already be gone at teardown, and _reviveHandler stays null when
    // Start returned early.
    if (LevelController::Instance && _reviveHandler)
        _reviveHandler->OnPlayerRespawn.Unsubscribe(this, &BossPreyZone::OnPlayerRespawn);
    PreyZone::OnDestroy();
}

// Without a key the boss counts as never killed, which also keeps the handler from offering it
// again.
bool BossPreyZone::HasBossBeenKilled() const { return m_SaveSystemBoolKey && m_SaveSystemBoolKey->GetValue(); }

int BossPreyZone::AreaNumber() const { return parentArea ? parentArea->AreaNumber : 0; }

// A pair of bosses cannot be worn down over several lives.
void BossPreyZone::OnPlayerRespawn(bool isRevive)
{
    // A revive carries on the same fight, so only a true respawn spawns here, and only while a
    // unit is still alive.
    if (!isRevive && LivingTimedUnitCount() > 0)
        SpawnTimedUnit();
}

bool BossPreyZone::CanOfferReSummon() const
{
    // The offer fills the gap between a defeat and the timed respawn: nothing alive, and a unit
    // still waiting for its timer.
    return m_ResummonHandler && BossResummonManager::Instance->IsUnlocked() && _summonedBossCount == 0 &&
           LivingTimedUnitCount() == 0 && HasTimedUnitWaitingForRespawn();
}

bool BossPreyZone::TrySummonTier(const EntityTier& tier)
{
    if (_summonedBossCount > 0 || LivingTimedUnitCount() > 0)
        return false;
    // The tier is handed to ConfigureSpawnedEntity through this field, so it must be set only for
    // the length of the spawn call. Left set, the next timed respawn would also come out as a
    // summoned boss.
    _pendingSpawnTier = tier;
    SpawnTimedUnit();
    _pendingSpawnTier.reset();
    return true;
}

bool BossPreyZone::IsResummonRewardDrop(const DroppableItemContainer& drop)
{
    const Ref<Currency> currency = drop.GetCurrency();
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    return currency && (currency == currencies.MeatCurrency || currency == currencies.GemCurrency ||
                        currency == currencies.GemBlueCurrency);
}

void BossPreyZone::GetResummonRewardPreview(const EntityTier* tier, std::shared_ptr<CurrencyRewardData>& meatReward,
                                            std::shared_ptr<CurrencyRewardData>& gemReward) const
{
    meatReward = gemReward = nullptr;
    if (!tier || !BossData)
        return;
    // Builds throwaway runtime data for the tier and applies the area's meat multiplier, so the
    // preview is worked out without spawning anything.
    EnemyRuntimeData boss;
    boss.Initialize(BossData, *tier);
    EnemyRuntimeData::ApplyAreaMeatMultiplier(boss.DroppableItems, AreaNumber());

    const CurrencyManager& currencies = *CurrencyManager::Instance;
    int64_t meatTotal = 0;
    int64_t gemTotal = 0;
    Ref<Currency> gemCurrency;
    for (const DroppableItemContainer& drop : boss.DroppableItems) {
        const Ref<Currency> currency = drop.GetCurrency();
        if (!currency)
            continue;
        if (currency == currencies.MeatCurrency) {
            meatTotal += drop.Amount;
            continue;
        }
        if (currency != currencies.GemCurrency && currency != currencies.GemBlueCurrency)
            continue;
        // The first gem currency met decides which one is shown, and drops of the other are not
        // added. Drops of 30 meat, 2 gems, 1 blue gem and 3 gems give 30 meat and 5 gems.
        if (!gemCurrency)
            gemCurrency = currency;
        if (currency == gemCurrency)
            gemTotal += drop.Amount;
    }
    if (meatTotal > 0)
        meatReward = std::make_shared<CurrencyRewardData>(currencies.MeatCurrency, meatTotal);
    if (gemTotal > 0)
        gemReward = std::make_shared<CurrencyRewardData>(gemCurrency, gemTotal);
}

void BossPreyZone::ConfigureSpawnedEntity(Ref<EnemyEntity> enemyEntity)
{
    if (_pendingSpawnTier) {
        enemyEntity->ApplyRuntimeTier(*_pendingSpawnTier);
        // A summoned boss keeps only its meat and gem drops, the same kinds the preview adds up.
        std::erase_if(enemyEntity->RuntimeData.DroppableItems, std::not_fn(IsResummonRewardDrop));
        // Counts units, not summonses: a pair spawned by one call brings this to 2, and each death
        // takes one off.
        ++_summonedBossCount;
        return;
    }
    enemyEntity->ApplyRuntimeTier(m_ResummonHandler ? m_ResummonHandler->NormalTier() : EntityTier::Default);
    // A normal boss ends any standing offer, so the handler must hear of it. Summoned ones return
    // above and leave the handler's active tier alone.
    if (_summonedBossCount == 0 && m_ResummonHandler)
        m_ResummonHandler->OnNormalBossSpawned();
}

void BossPreyZone::OnEntityDied(Ref<Entity> entity)
{
    // Read before the count is lowered below, since the last summoned boss takes it to zero and
    // would then look like a normal one.
    const bool wasSummoned = _summonedBossCount > 0;
    PreyZone::OnEntityDied(entity);
    EnemyMonitor::Instance->OnBossDeath(entity.As<EnemyEntity>());

    // For a summoned pair the count goes 2, 1, 0 and only the second death is a defeat. A normal
    // fight ends when no timed unit is left alive.
    const bool isDefeated = wasSummoned ? --_summonedBossCount == 0 : LivingTimedUnitCount() == 0;
    if (isDefeated && m_ResummonHandler)
        m_ResummonHandler->OnBossDefeated(wasSummoned);
}

void BossPreyZone::OnAllEntitiesDeath()
{
    PreyZone::OnAllEntitiesDeath();
    // The kill total is named after the key: without one there is nothing to count or record the kill under.
    if (!m_SaveSystemBoolKey) {
        Log::Warning("[BossPreyZone] {} has no key to record the kill under.", Path());
        SetExtraDroppableItemSO(nullptr);
        return;
    }

    const std::string totalKey = m_SaveSystemBoolKey->GetKey() + "_total";
    // The new total is worked out first so that the analytics event includes this kill.
    const int total = SaveSystem::GetInt(totalKey) + 1;
    AnalyticsController::SendBossKilledEvents(
        GetPrimaryEnemyName(), total, AreaNumber(), GamePlayDataManager::Instance->CumulativeTimePlayed(),
        PlayerLevelManager::Instance->CurrentPlayerXPLevel(), StatBoostManager::Instance->GetCurrentlyActiveBoosters());
    SaveSystem::SetInt(totalKey, total);
    // Takes the first-kill item off the zone so that later bosses do not carry it.
    SetExtraDroppableItemSO(nullptr);
    // Must run before the key is set to true below, because HasBossBeenKilled reads that same key.
    if (m_FirstTimeKillRewardItem && !HasBossBeenKilled() && m_TimedObjectCount > 1)
        GrantFirstKillItem();
    m_SaveSystemBoolKey->SetValue(true);
    SaveSystem::Save();
}

void BossPreyZone::GrantFirstKillItem()
{
    // Only main quest items are granted this way; for any other collectible this does nothing.
    const Ref<MainQuestItem> item = m_FirstTimeKillRewardItem.As<MainQuestItem>();
    if (!item)
        return;
    // Marked dropped at once: the killed flag is saved right after this, so a game closed before the panel shows
    // would otherwise lose the item for good. The next load finds it as a pickup.
    const Vec3 where = LevelController::Instance->PlayerEntity->GetTransform()->Position();
    item->SetDropPosition(where);
    item->SetStatus(MainQuestItem::Status::Dropped);
    // The item and position are captured by value and the zone is not, so the callback does not
    // depend on the zone still existing.
    CallAfter(1.5f, [item, where] {
        const auto reward = std::make_shared<MainQuestItemRewardData>();
        reward->SetMainQuestItem(item);
        // The panel drops it where the pair fell, beside the crab.
        reward->SetRewardDropOriginPosition(where);
        CollectRewardUI::Instance->Init(reward, "Boss Prey Zone", RewardProcessType::GiveSecretlyAtBeginning);
    });
}

} // namespace Pelanor
