/*
 * Backs objectives that are met by a state of the game: a saved flag, a place reached, a stat
 * level, a boss summoned again, a cleared zone or dungeon tier, research, gear, chests and pass
 * rewards. An objective supplies the title, icon, focus and tap action, while its tracker listens
 * for a game event and calls SetAsReadyToCollect on it. Several trackers also have a
 * CheckForCompletion that reads the present state, which covers what happened before they
 * listened. Many of them call Reset just before readying the objective, so that whatever this sets
 * off finds the tracker already reset.
 */
#include "game/objectives/kinds/ConditionObjectives.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/carrying/PlayerChestCarrier.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/spawning/TreasureChestManager.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/chests/station/TreasureChestTutorialController.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"
#include "game/items/inventory/ItemEquipmentSystem.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/items/screen/BestItemsHandler.h"
#include "game/items/screen/PlayerInventoryUI.h"
#include "game/items/tutorials/MergeTutorial.h"
#include "game/liveops/levelpass/LevelPassManager.h"
#include "game/liveops/levelpass/LevelPassUI.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/MissionCenterController.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/missions/MissionCenterTutorial.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchNodeData.h"
#include "game/progression/research/ResearchTreeUI.h"
#include "game/progression/upgrades/PlayerUpgradeUI.h"
#include "game/ui/bottombar/BottomBarStateController.h"
#include "game/ui/buttons/PopupButtonLoader.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/bosses/BossResummonHandler.h"
#include "game/world/structures/IReachableArea.h"
#include "game/world/structures/PlayerTriggerZone.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor::ObjectiveSystem::Objectives {

REGISTER(SaveSystemBoolKeyTracker);
REGISTER(SaveSystemBoolKeyObjective, m_SaveSystemTriggerKey, m_StructureInfo);
REGISTER(PlayerReachedAreaTracker);
REGISTER(ReachAreaObjective, m_AreaTriggerKey, m_StructureInfo);
REGISTER(StatLevelTracker);
REGISTER(ReachStatLevelBaseObjective, m_UpgradeStat, m_RequiredLevel);
REGISTER(ReachStatLevelObjective);
REGISTER(ReachPlacedStatLevelObjective, m_AreaTriggerKey);
REGISTER(ReachBlackMarketStatLevelObjective, m_ExtraAdditionForChecking);
REGISTER(ReachCubShopStatLevelObjective);
REGISTER(ReachMeatFarmStatObjective);
REGISTER(ResummonSpecificBossTracker);
REGISTER(ResummonBossObjective, m_BossZoneKey, m_BossDataForTitle);
REGISTER(ClearPreyZoneTracker, PreyZoneKey);
REGISTER(ClearPreyZoneObjective, m_ClearPreyZoneTracker, m_EntityDataForTitle, m_FocusTarget);
REGISTER(StartResearchTracker);
REGISTER(StartResearchObjective, m_ResearchNode);
REGISTER(ClearDungeonTierTracker);
REGISTER(ClearDungeonTierObjective, m_DungeonKey, m_DungeonForTitle, m_Tier);
REGISTER(BlessingObjective);
REGISTER(MissionCenterObjective);
REGISTER(BestGearTracker);
REGISTER(EquipBestGearObjective, m_GearType);
REGISTER(MergeItemObjective);
REGISTER(TreasureChestTracker);
REGISTER(BringTreasureChestObjective);
REGISTER(CollectedPlayerPassRewardTracker);
REGISTER(CollectPlayerPassRewardObjective);

namespace {

// Read through Instance on each call and without a null test, so the manager has to exist before a
// title is asked for.
const LocalizationFields& Words() { return LocalizationManager::Instance->CommonFields; }

// Finds the area by casting each component in turn, because IReachableArea is an interface that a
// component takes on beside its own type. The first match wins; a null object, or one without such
// a component, gives null. The pointer is borrowed from the component.
IReachableArea* FindReachableArea(Ref<SceneObject> object)
{
    if (!object)
        return nullptr;
    for (const Ref<Component>& component : object->GetComponents<Component>())
        if (auto* area = dynamic_cast<IReachableArea*>(component.Get()))
            return area;
    return nullptr;
}

} // namespace

void PlaceFocus::FocusOn(Ref<ObjectiveGameObjectKey> key)
{
    // Kept across starts: the HUD holds on to the target it was given.
    if (!_focusTarget)
        _focusTarget = std::make_shared<ObjectiveFocusOnTransform>();
    // The cast is unchecked, so _focusTarget may hold nothing but an ObjectiveFocusOnTransform. A
    // later call changes the key inside the same target, and holders of that target see the new
    // key.
    static_cast<ObjectiveFocusOnTransform&>(*_focusTarget).SetFocusTransformKey(key);
}

// The saved flag

void SaveSystemBoolKeyTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    // Cleared on each start; otherwise a tracker that had completed once would ignore its key from
    // then on.
    _isCompleted = false;
}

void SaveSystemBoolKeyTracker::Setup(Ref<SaveSystemKey<bool>> key)
{
    _saveSystemBoolKey = key;
    // Without a key there is no subscription, and the check returns early. Setup does not look at
    // the flag's present value: a flag that is already true counts when CheckForCompletion is next
    // run.
    if (key)
        key->OnValueChanged.Subscribe(this, &SaveSystemBoolKeyTracker::CheckForCompletion);
}

void SaveSystemBoolKeyTracker::CheckForCompletion()
{
    // The event tells that the value changed, not that it became true, so the value is read here.
    // Once completed, further changes of the key do not ready the objective again.
    if (_isCompleted || !_saveSystemBoolKey || !_saveSystemBoolKey->GetValue())
        return;
    Objective->SetAsReadyToCollect();
    _isCompleted = true;
    Reset();
}

Ref<Sprite> SaveSystemBoolKeyObjective::GetIcon() const { return m_StructureInfo ? m_StructureInfo->Icon() : nullptr; }

void SaveSystemBoolKeyObjective::OnInitialize()
{
    Base::OnInitialize();
    // The flag to wait for comes from the structure when there is one. The focus goes by
    // m_SaveSystemTriggerKey, which names a scene object to point at and not a saved value.
    if (m_StructureInfo)
        _saveSystemBoolKey = m_StructureInfo->GetSaveSystemKey<bool>();
    FocusOn(m_SaveSystemTriggerKey);
}

// Reaching a place

void PlayerReachedAreaTracker::Setup(Ref<ObjectiveGameObjectKey> areaKey)
{
    // Both are cleared first, so that a key from another chapter, or an object without an area,
    // leaves nothing behind from an earlier setup.
    _reachableArea = nullptr;
    _areaTrigger = nullptr;
    if (!areaKey || !areaKey->BelongsToCurrentChapter())
        return;
    _reachableArea = FindReachableArea(areaKey->GetSceneObject());
    if (!_reachableArea)
        return;
    // An area that needs an extra action reports its completion by its own event. Walking into its
    // trigger is then not enough, which is why the trigger below is not subscribed to as well.
    if (_reachableArea->NeedsExtraActionForReachableArea()) {
        _reachableArea->ExtraActionCompletedForReachableArea.Subscribe(this, &PlayerReachedAreaTracker::MarkReached);
        return;
    }
    _areaTrigger = _reachableArea->GetTriggerEventLauncher();
    if (_areaTrigger)
        _areaTrigger->OnTriggerEnterEvent.Subscribe(this, [this](Ref<SceneObject>, Ref<Collider> other) {
            // The trigger reports other colliders too, so the one that entered has to be the
            // player's.
            if (other && PlayerTriggerZone::IsPlayer(*other))
                MarkReached();
        });
}

void PlayerReachedAreaTracker::MarkReached()
{
    Reset();
    Objective->SetAsReadyToCollect();
}

Ref<Sprite> ReachAreaObjective::GetIcon() const { return m_StructureInfo ? m_StructureInfo->Icon() : nullptr; }

void ReachAreaObjective::OnInitialize()
{
    Base::OnInitialize();
    if (m_AreaTriggerKey)
        FocusOn(m_AreaTriggerKey);
}

// Stat levels

void StatLevelTracker::Setup(Ref<UpgradableStatSo> stat, int requiredLevel, int extraAdditionForChecking)
{
    _statToTrack = stat;
    _requiredLevel = requiredLevel;
    _extraAdditionForChecking = extraAdditionForChecking;
    // Subscribed before the first check, since a check that succeeds unsubscribes. The other way
    // round, a stat already at its level would ready the objective and then leave a live
    // subscription behind. The stat must not be null here.
    stat->OnStatUpgraded.Subscribe(this, &StatLevelTracker::CheckForCompletion);
    CheckForCompletion();
}

void StatLevelTracker::CheckForCompletion()
{
    // With a required level of 5 and an extra of 1, tier 3 gives 4 and waits, while tier 4 gives 5
    // and is enough. A stat that is already past the level passes as well.
    if (!_statToTrack || _statToTrack->CurrentTier + _extraAdditionForChecking < _requiredLevel)
        return;
    Objective->SetAsReadyToCollect();
    _statToTrack->OnStatUpgraded.Unsubscribe(this, &StatLevelTracker::CheckForCompletion);
}

std::string ReachStatLevelBaseObjective::Title() const
{
    // A stat without a localized label falls back to its plain Label. IsFarm then chooses between
    // the two sentences, and both take the label first and the level second.
    const std::string label = m_UpgradeStat->LocalizedLabel.GetOr(m_UpgradeStat->Label);
    return TitleOr((IsFarm() ? Words().Reach_Farm_X_Lvl_Y : Words().Reach_X_Lvl_Y).Get(label, m_RequiredLevel));
}

Ref<Sprite> ReachStatLevelBaseObjective::GetIcon() const
{
    // The stat's own StatIcon is preferred and Icon stands in when it is empty. Both are wrapped
    // in Ref so that the two branches have one type.
    return m_UpgradeStat->StatIcon ? Ref<Sprite>(m_UpgradeStat->StatIcon) : Ref<Sprite>(m_UpgradeStat->Icon);
}

void ReachPlacedStatLevelObjective::OnInitialize()
{
    Base::OnInitialize();
    if (m_AreaTriggerKey)
        FocusOn(m_AreaTriggerKey);
}

// Takes the same extra into account on both sides. With a required level of 5 and an extra of 1,
// the tracker is met at tier 4, and the recommended level is 5 + 1 - 1 = 5, which is tier 4
// counted from 1.
void ReachStatLevelBaseObjective::Watch(StatLevelTracker& tracker)
{
    tracker.Setup(m_UpgradeStat, m_RequiredLevel, ExtraAdditionForChecking());
    // The row counts levels from 1; it is recommended for as long as the objective still wants a tier.
    m_UpgradeStat->SetRecommendedLevel(m_RequiredLevel + 1 - ExtraAdditionForChecking());
}

void ReachStatLevelObjective::ClickableAction()
{
    if (PlayerUpgradeUI::Instance)
        PlayerUpgradeUI::Instance->PlayShow();
}

// Summoning a boss again

void ResummonSpecificBossTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    // The event belongs to the handler class and not to one zone, so summons of other bosses
    // arrive too and are sorted out in OnResummoned.
    BossResummonHandler::BossResummoned.Subscribe(this, &ResummonSpecificBossTracker::OnResummoned);
}

void ResummonSpecificBossTracker::OnResummoned(Ref<BossPreyZone> zone)
{
    // The key is resolved when the event arrives, for the chapter that is current then. The null
    // test on the zone matters: without it, a null zone would equal a key that finds nothing and
    // would count as a match.
    if (!_bossZoneKey || !zone || zone != _bossZoneKey->GetComponentForCurrentChapter<BossPreyZone>())
        return;
    Reset();
    Objective->SetAsReadyToCollect();
}

std::string ResummonBossObjective::Title() const
{
    return m_BossDataForTitle ? TitleOr(Words().Resummon_X.Get(m_BossDataForTitle->GetLocalizedName())) : Base::Title();
}

Ref<Sprite> ResummonBossObjective::GetIcon() const { return m_BossDataForTitle ? m_BossDataForTitle->m_Icon : nullptr; }

void ResummonBossObjective::OnInitialize()
{
    Base::OnInitialize();
    ChangeableTitle = false;
    FocusOn(m_BossZoneKey);
}

// Clearing a prey zone

void ClearPreyZoneTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    // The key is resolved again on each start, and a key that finds no zone in the current chapter
    // leaves null. Nothing is subscribed or spawned then.
    PreyZone = PreyZoneKey ? PreyZoneKey->GetComponentForCurrentChapter<Pelanor::PreyZone>() : nullptr;
    if (!PreyZone)
        return;
    // Left at once, and with the objective: a zone emptied later would ready whatever holds the key by then.
    PreyZone->AllEntitiesDeathEvent.Subscribe(this, [this] {
        Reset();
        Objective->SetAsReadyToCollect();
    });
    // Asked for after subscribing, so that the event already has its listener when the spawned
    // units begin to die.
    PreyZone->ForceSpawnTimedUnits();
}

std::string ClearPreyZoneObjective::Title() const
{
    return m_EntityDataForTitle ? TitleOr(Words().Hunt_X.Get(m_EntityDataForTitle->GetLocalizedName())) : Base::Title();
}

Ref<Sprite> ClearPreyZoneObjective::GetIcon() const
{
    return m_EntityDataForTitle ? m_EntityDataForTitle->m_Icon : nullptr;
}

void ClearPreyZoneObjective::OnInitialize()
{
    Base::OnInitialize();
    ChangeableTitle = false;
    // Stands in when the content gives no tracker. It has to come before the focus target, which
    // reads the tracker's key.
    if (!m_ClearPreyZoneTracker)
        m_ClearPreyZoneTracker = std::make_shared<ClearPreyZoneTracker>();
    if (!m_FocusTarget) {
        m_FocusTarget = std::make_shared<ObjectiveFocusOnEntity>();
        // Shares the tracker's key, so that the place pointed at is the zone whose clearing
        // counts. A focus target set in the content is left as it is and may point elsewhere.
        m_FocusTarget->m_FocusPreyZoneKey = m_ClearPreyZoneTracker->PreyZoneKey;
    }
}

// Uses the tracker without a null test and so relies on OnInitialize, which makes one if need be,
// having run before.
void ClearPreyZoneObjective::Start()
{
    Base::Start();
    m_ClearPreyZoneTracker->Initialize(*this);
}

// The pointer is borrowed: m_FocusTarget keeps ownership, and the result is null until a target
// has been set or OnInitialize has made one.
IFocusTarget* ClearPreyZoneObjective::FocusTarget() const { return m_FocusTarget.get(); }

// Research

void StartResearchTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    if (ResearchController::Instance)
        ResearchController::Instance->ResearchStarted.Subscribe(this, [this](Ref<ResearchNodeData> node, int) {
            // Nodes are compared by their id and not by reference, so another object for the same
            // node still matches.
            if (_researchNode && node && node->NodeId() == _researchNode->NodeId())
                Complete();
        });
}

void StartResearchTracker::CheckForCompletion()
{
    // An objective that is already ready just ends the tracking and is not readied a second time.
    if (Objective->IsReadyToCollect)
        return Reset();
    if (!_researchNode || !ResearchController::Instance)
        return;
    const ResearchController& research = *ResearchController::Instance;
    // Research under way counts, and so does a finished tier. The second half is needed because a
    // node whose research has ended may no longer be in the Researching state, though it was
    // started.
    if (research.GetNodeState(_researchNode) == ResearchNodeState::Researching ||
        research.GetCompletedTier(_researchNode) != 0)
        Complete();
}

void StartResearchTracker::Complete()
{
    Reset();
    Objective->SetAsReadyToCollect();
}

std::string StartResearchObjective::Title() const
{
    // The node is used without a null test, here and in GetIcon, so the objective has to be given
    // one.
    return TitleOr(Words().Start_Research_X.Get(m_ResearchNode->DisplayName()));
}

Ref<Sprite> StartResearchObjective::GetIcon() const { return m_ResearchNode->Icon(); }

void StartResearchObjective::ClickableAction()
{
    // The order matters: nothing is loaded while another panel is opening, and the instance is
    // tested after the popup has been asked for, since it may not exist before.
    if (UIPanel::IsOpeningUI() || !PopupButtonLoader::EnsurePopup<ResearchTreeUI>() || !ResearchTreeUI::Instance)
        return;
    ResearchTreeUI::Instance->OpenFromButton();
}

// Dungeon tiers

void ClearDungeonTierTracker::Setup(Ref<ObjectiveGameObjectKey> dungeonKey, int tierIndex)
{
    _tierIndex = tierIndex;
    const Ref<DungeonEntrance> entrance =
        dungeonKey ? dungeonKey->GetComponentForCurrentChapter<DungeonEntrance>() : nullptr;
    // A missing key or entrance leaves this null, and both the event handler and the check then
    // let the objective wait.
    _dungeon = entrance ? entrance->Dungeon() : nullptr;
}

void ClearDungeonTierTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    if (!DungeonManager::Instance)
        return;
    DungeonManager::Instance->DungeonCleared.Subscribe(this, [this](DungeonRunPtr run) {
        // The handler reads _dungeon and _tierIndex when a run is cleared and not when it
        // subscribes, so it follows a later Setup. The tier has to match exactly, and dungeons are
        // matched by name.
        if (run && _dungeon && run->Dungeon && run->TierIndex == _tierIndex &&
            run->Dungeon->Name() == _dungeon->Name()) {
            Reset();
            Objective->SetAsReadyToCollect();
        }
    });
}

void ClearDungeonTierTracker::CheckForCompletion()
{
    if (Objective->IsReadyToCollect)
        return Reset();
    // The tier index counts from 0: for a dungeon with 3 tiers, 0 to 2 pass, while -1 and 3 return
    // here and leave the objective waiting.
    if (!_dungeon || _tierIndex < 0 || _tierIndex >= _dungeon->TierCount() || !DungeonManager::Instance)
        return;
    // Looks at the highest tier cleared so far, so clears from before the objective count. For
    // index 2, a record of 2 or 3 is enough and 1 is not.
    if (DungeonManager::Instance->GetHighestClearedTier(_dungeon) >= _tierIndex) {
        Reset();
        Objective->SetAsReadyToCollect();
    }
}

std::string ClearDungeonTierObjective::Title() const
{
    return m_DungeonForTitle
               ? TitleOr(Words().Clear_Dungeon_X_Tier_Y.Get(m_DungeonForTitle->GetLocalizedName(), m_Tier))
               : Base::Title();
}

Ref<Sprite> ClearDungeonTierObjective::GetIcon() const
{
    return m_DungeonForTitle ? m_DungeonForTitle->BossIcon() : nullptr;
}

void ClearDungeonTierObjective::OnInitialize()
{
    Base::OnInitialize();
    ChangeableTitle = false;
    FocusOn(m_DungeonKey);
}

// Feature introductions

std::string BlessingObjective::Title() const { return TitleOr(Words().UseBuff.Get()); }

Ref<Sprite> BlessingObjective::GetIcon() const
{
    return BlessingManager::Instance ? Ref<Sprite>(BlessingManager::Instance->m_BlessingIcon) : nullptr;
}

void BlessingObjective::Watch(SaveSystemBoolKeyTracker& tracker)
{
    if (!BlessingManager::Instance)
        return;
    // The tracker gets its key before the unlock below, so that a change of the flag during the
    // lesson is heard.
    tracker.Setup(BlessingManager::Instance->m_BlessingUsedKey);
    // Noted before unlocking, which would change the answer. WhileUnmet reads it and starts the
    // lesson itself only if the feature was already unlocked, so a fresh unlock does not start it
    // twice.
    _wasAlreadyUnlocked = BlessingManager::Instance->IsUnlocked();
    // Unlocking plays the feature's arrival and starts its lesson by itself.
    if (!_wasAlreadyUnlocked)
        BlessingManager::Instance->UnlockBlessingUI();
}

void BlessingObjective::WhileUnmet()
{
    if (_wasAlreadyUnlocked && BlessingManager::Instance)
        BlessingManager::Instance->StartBlessingTutorial(false);
}

void BlessingObjective::ClickableAction()
{
    if (!UIPanel::IsOpeningUI() && BlessingManager::Instance)
        BlessingManager::Instance->StartBlessingTutorial(true);
}

std::string MissionCenterObjective::Title() const { return TitleOr(Words().GetDailyReward.Get()); }

Ref<Sprite> MissionCenterObjective::GetIcon() const
{
    return MissionCenterManager::Instance ? MissionCenterManager::Instance->Icon : nullptr;
}

void MissionCenterObjective::Watch(SaveSystemBoolKeyTracker& tracker)
{
    const Ref<MissionCenterManager> missions = MissionCenterManager::Instance;
    if (!missions)
        return;
    // Without daily achievements the tracker has no key to listen to, yet the feature is unlocked
    // all the same.
    if (missions->DailyAchievements)
        tracker.Setup(missions->DailyAchievements->AlreadyUsedOnceBoolKey);
    // Has to be read before ForceUnlock. Afterwards it would no longer tell whether the feature
    // was open before this objective, which WhileUnmet needs to know.
    _wasAlreadyUnlocked = missions->IsUnlocked;
    missions->ForceUnlock();
}

void MissionCenterObjective::WhileUnmet()
{
    if (_wasAlreadyUnlocked)
        StartLesson(false);
}

void MissionCenterObjective::StartLesson(bool enableClickRestriction)
{
    // Just a call with the click restriction is turned away while a panel is opening; the
    // unrestricted one goes ahead.
    if (enableClickRestriction && UIPanel::IsOpeningUI())
        return;
    const Ref<MissionCenterController> controller = MissionCenterController::Instance;
    if (controller && controller->MissionCenterTutorial())
        controller->MissionCenterTutorial()->StartTutorial(enableClickRestriction);
}

// Gear

void BestGearTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    PlayerEquipment().EquipEvent.Subscribe(this, [this](const ItemEquipEventArgs& equip) {
        // Equipping an item of the wanted type does not complete the objective by itself. It
        // prompts a check, which asks whether the item is the best one.
        if (equip.Item && equip.Item->ItemDataReference && equip.Item->ItemDataReference->m_ItemType == _targetTypes)
            CheckForCompletion();
    });
}

void BestGearTracker::CheckForCompletion()
{
    // Existing is used because a check should not bring up the inventory. While there is none, the
    // question cannot be answered and the objective waits.
    const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Existing();
    if (!inventory || !inventory->m_BestItemsHandler ||
        !inventory->m_BestItemsHandler->IsBestItemEquipped(_targetTypes))
        return;
    Reset();
    Objective->SetAsReadyToCollect();
}

std::string EquipBestGearObjective::Title() const
{
    return TitleOr(
        Words().Equip_Best_X.Get(ItemCollection::Instance->GetLocalizedStringForItemTypes(m_GearType).Get()));
}

Ref<Sprite> EquipBestGearObjective::GetIcon() const
{
    return ItemCollection::Instance->ItemCharacteristicsIconProvider->GetTypeIcon(m_GearType);
}

void EquipBestGearObjective::StartLesson(bool enableClickRestriction)
{
    // A tap may open the inventory for the lesson; the check on starting only uses one that is there.
    if (!enableClickRestriction) {
        if (const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Existing())
            inventory->StartBestEquipTutorial(false, m_GearType);
    } else if (!UIPanel::IsOpeningUI()) {
        PlayerInventoryUI::Instance()->StartBestEquipTutorial(true, m_GearType);
    }
}

std::string MergeItemObjective::Title() const { return TitleOr(Words().MergeItems.Get()); }

Ref<Sprite> MergeItemObjective::GetIcon() const
{
    return ItemInventory::Instance ? Ref<Sprite>(ItemInventory::Instance->InventoryIcon) : nullptr;
}

void MergeItemObjective::Watch(SaveSystemBoolKeyTracker& tracker)
{
    // The inventory must exist by now: it is used without a null test here and where items are
    // added below.
    tracker.Setup(ItemInventory::Instance->ItemsMergedKey);
    const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Instance();
    // The inventory's own lesson unlocks its button at the end of a side quest that the chain does not ask for; a
    // crab that never took that quest could otherwise never merge, and the chain would stop here.
    if (const Ref<BottomBarStateController> button =
            inventory && inventory->m_MergeTutorial ? inventory->m_MergeTutorial->InventoryButton() : nullptr;
        button && !button->IsUnlocked())
        button->UnlockButton();
    const Ref<ItemData> item =
        inventory && inventory->m_MergeTutorial ? inventory->m_MergeTutorial->MergeByItem() : nullptr;
    if (!item)
        return;
    int available = 0;
    Rarity rarity = Rarity::Common;
    // If a merge is already possible, nothing is given, so a new start does not pile up items.
    // Otherwise the call leaves the count and rarity that the loop below works from.
    if (ItemMergePanel::CanMergeByItem(item, available, rarity))
        return;
    // Tops the item up to the three that a merge takes: with 1 at hand, the loop runs for 1 and 2
    // and adds two; with none it adds three.
    for (int i = available; i < 3; ++i)
        ItemInventory::Instance->AddItem(item, 1, rarity);
}

void MergeItemObjective::StartLesson(bool enableClickRestriction)
{
    if (enableClickRestriction && UIPanel::IsOpeningUI())
        return;
    const Ref<PlayerInventoryUI> inventory = PlayerInventoryUI::Existing();
    if (inventory && inventory->m_MergeTutorial)
        inventory->m_MergeTutorial->StartTutorial(enableClickRestriction);
}

// Treasure chests

void TreasureChestTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    // A dropped chest is just the prompt for a check. What counts is the state of the slots, read
    // in CheckForCompletion.
    if (TreasureChestStation::Instance)
        TreasureChestStation::Instance->OnChestDropped.Subscribe(this, &TreasureChestTracker::CheckForCompletion);
}

void TreasureChestTracker::CheckForCompletion()
{
    const bool unlocking = TreasureChestStation::Instance && TreasureChestStation::Instance->IsAnySlotInProgress();
    // Kept as designed: while the chest lesson has yet to run, the objective is ready at once.
    const bool lessonPending = !FindComponents<TreasureChestTutorialController>().empty() &&
                               !TreasureChestTutorialController::WasTutorialShown();
    // One of the two is enough. Without a station and without a tutorial controller both are
    // false, and the objective waits.
    if (!unlocking && !lessonPending)
        return;
    Reset();
    Objective->SetAsReadyToCollect();
}

std::string BringTreasureChestObjective::Title() const { return TitleOr(Words().BringTreasureChest.Get()); }

Ref<Sprite> BringTreasureChestObjective::GetIcon() const
{
    return TreasureChestManager::Instance ? TreasureChestManager::Instance->GetIcon() : nullptr;
}

void BringTreasureChestObjective::WhileUnmet()
{
    if (!TreasureChestManager::Instance)
        return;
    const Ref<PlayerEntity> player = LevelController::Instance ? LevelController::Instance->PlayerEntity : nullptr;
    const bool carrying = player && player->PlayerChestCarrier() && player->PlayerChestCarrier()->IsCarryingChest();
    // A chest is forced in only when the player carries none and no spawner has one to pick up.
    // Repeated calls thus add nothing while a chest is within reach, and the objective can still
    // be met when there is none.
    if (!carrying && TreasureChestManager::Instance->GetChestSpawnersWithAvailableChestToPickup().empty())
        TreasureChestManager::Instance->ForceSpawnChestForPickup();
}

void BringTreasureChestObjective::ClickableAction()
{
    Ref<Transform> target;
    // A slot that can be opened comes before chests out in the world, as the player has to go to
    // the station for it.
    if (TreasureChestStation::Instance && TreasureChestStation::Instance->IsAnySlotOpenable())
        target = TreasureChestStation::Instance->GetTriggerTransform();
    else if (TreasureChestManager::Instance) {
        const auto spawners = TreasureChestManager::Instance->GetChestSpawnersWithAvailableChestToPickup();
        // The list has to be tested before the draw, since an empty one has no valid index. With
        // several spawners one is picked at random, so two taps may show different chests.
        if (!spawners.empty())
            target = spawners[Random::Range(0, static_cast<int>(spawners.size()))]->GetTransform();
    }
    if (target && FocusObjectController::Instance)
        FocusObjectController::Instance->FocusObjectAndGetBack(target, 1.5f, false);
}

// The level pass

void CollectedPlayerPassRewardTracker::Initialize(Pelanor::Objective& objective)
{
    Base::Initialize(objective);
    if (LevelPassManager::Instance)
        LevelPassManager::Instance->OnRewardClaimed.Subscribe(this,
                                                              &CollectedPlayerPassRewardTracker::CheckForCompletion);
}

void CollectedPlayerPassRewardTracker::CheckForCompletion()
{
    // Asks whether a reward has been claimed at some time, not which one the event was about, so a
    // claim made before this objective counts as soon as a check runs.
    if (!LevelPassManager::Instance || !LevelPassManager::Instance->IsAnyRewardClaimed())
        return;
    Reset();
    Objective->SetAsReadyToCollect();
}

std::string CollectPlayerPassRewardObjective::Title() const { return TitleOr(Words().CollectPlayerPassReward.Get()); }

Ref<Sprite> CollectPlayerPassRewardObjective::GetIcon() const
{
    return LevelPassManager::Instance ? Ref<Sprite>(LevelPassManager::Instance->LevelPassIcon) : nullptr;
}

void CollectPlayerPassRewardObjective::ClickableAction()
{
    if (UIPanel::IsOpeningUI())
        return;
    if (!LevelPassUI::Instance)
        PopupButtonLoader::EnsurePopup<LevelPassUI>();
    // Tested again because the popup may still be missing after the attempt to load it; the tap
    // then does nothing.
    if (LevelPassUI::Instance)
        LevelPassUI::Instance->TryShowTutorial(true);
}

} // namespace Pelanor::ObjectiveSystem::Objectives
