#pragma once

#include "game/items/ItemTypes.h"
#include "game/objectives/model/Capabilities.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/model/ObjectiveTracker.h"

namespace Kestra {
class TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

class BossPreyZone;
class DungeonLevel;
class EnemyEntityData;
class IReachableArea;
class ObjectiveFocusOnEntity;
class ObjectiveFocusOnTransform;
class ObjectiveGameObjectKey;
class PreyZone;
class ResearchNodeData;
template<class T>
class SaveSystemKey;
class StructureInfoSo;
class UpgradableStatSo;

/// Ready once a saved flag turns true.
class SaveSystemBoolKeyTracker : public ObjectiveTracker {
    ENGINE_TYPE(SaveSystemBoolKeyTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(Ref<SaveSystemKey<bool>> key);
    void CheckForCompletion();

private:
    bool _isCompleted = false;
    Ref<SaveSystemKey<bool>> _saveSystemBoolKey;
};

/// Waits for a structure's saved flag.
class SaveSystemBoolKeyObjective : public Objective, public IAutoCompletableObjective, public IFocusableObjective {
    ENGINE_TYPE(SaveSystemBoolKeyObjective, Objective)

public:
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    void CheckForAutoCompletion() override { _tracker->CheckForCompletion(); }
    IFocusTarget* FocusTarget() const override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }

    OptionalRef<ObjectiveGameObjectKey> m_SaveSystemTriggerKey;
    OptionalRef<StructureInfoSo> m_StructureInfo;

    std::shared_ptr<SaveSystemBoolKeyTracker> _tracker = std::make_shared<SaveSystemBoolKeyTracker>();
    Ref<SaveSystemKey<bool>> _saveSystemBoolKey;
    std::shared_ptr<ObjectiveFocusOnTransform> _focusTarget;
};

/// Ready once the crab walks into a place, or finishes what that place asks.
class PlayerReachedAreaTracker : public ObjectiveTracker {
    ENGINE_TYPE(PlayerReachedAreaTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(Ref<ObjectiveGameObjectKey> areaKey) { _areaKey = areaKey; }

private:
    void MarkReached();

    Ref<ObjectiveGameObjectKey> _areaKey;
    Ref<TriggerEventLauncher> _areaTrigger;
    IReachableArea* _reachableArea = nullptr;
};

class ReachAreaObjective : public Objective, public IFocusableObjective {
    ENGINE_TYPE(ReachAreaObjective, Objective)

public:
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    IFocusTarget* FocusTarget() const override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }

    OptionalRef<ObjectiveGameObjectKey> m_AreaTriggerKey;
    OptionalRef<StructureInfoSo> m_StructureInfo;

    std::shared_ptr<PlayerReachedAreaTracker> _tracker;
    std::shared_ptr<ObjectiveFocusOnTransform> _focusTarget;
};

/// Ready once a stat's tier, with an extra that differs by kind, reaches a level.
class StatLevelTracker : public ObjectiveTracker {
    ENGINE_TYPE(StatLevelTracker, ObjectiveTracker)

public:
    void Setup(Ref<UpgradableStatSo> stat, int requiredLevel, int extraAdditionForChecking);
    void CheckForCompletion();

private:
    Ref<UpgradableStatSo> _statToTrack;
    int _requiredLevel = 0;
    int _extraAdditionForChecking = 0;
};

class ReachStatLevelBaseObjective : public Objective, public IAutoCompletableObjective {
    ENGINE_TYPE(ReachStatLevelBaseObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    void CheckForAutoCompletion() override;
    virtual int ExtraAdditionForChecking() const = 0;

protected:
    OptionalRef<ObjectiveGameObjectKey> m_AreaTriggerKey;
    std::shared_ptr<ObjectiveFocusOnTransform> _focusTarget;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }
    virtual bool IsFarm() const { return false; }

    Ref<UpgradableStatSo> m_UpgradeStat;
    int m_RequiredLevel = 1;
    std::shared_ptr<StatLevelTracker> _tracker;
};

/// The crab's own stats count their tiers from 0.
class ReachStatLevelObjective : public ReachStatLevelBaseObjective, public IClickableObjective {
    ENGINE_TYPE(ReachStatLevelObjective, ReachStatLevelBaseObjective)

public:
    int ExtraAdditionForChecking() const override { return 1; }
    void ClickableAction() override;
};

class ReachBlackMarketStatLevelObjective : public ReachStatLevelBaseObjective, public IFocusableObjective {
    ENGINE_TYPE(ReachBlackMarketStatLevelObjective, ReachStatLevelBaseObjective)

public:
    int ExtraAdditionForChecking() const override { return m_ExtraAdditionForChecking; }
    IFocusTarget* FocusTarget() const override;

private:
    int m_ExtraAdditionForChecking = 0;
};

class ReachCubShopStatLevelObjective : public ReachStatLevelBaseObjective, public IFocusableObjective {
    ENGINE_TYPE(ReachCubShopStatLevelObjective, ReachStatLevelBaseObjective)

public:
    int ExtraAdditionForChecking() const override { return 0; }
    IFocusTarget* FocusTarget() const override;
};

class ReachMeatFarmStatObjective : public ReachStatLevelBaseObjective, public IFocusableObjective {
    ENGINE_TYPE(ReachMeatFarmStatObjective, ReachStatLevelBaseObjective)

public:
    int ExtraAdditionForChecking() const override { return 0; }
    IFocusTarget* FocusTarget() const override;

private:
    bool IsFarm() const override { return true; }
};

/// Ready when one keyed boss zone is summoned again.
class ResummonSpecificBossTracker : public ObjectiveTracker {
    ENGINE_TYPE(ResummonSpecificBossTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(Ref<ObjectiveGameObjectKey> bossZoneKey) { _bossZoneKey = bossZoneKey; }

private:
    void OnResummoned(Ref<BossPreyZone> zone);

    Ref<ObjectiveGameObjectKey> _bossZoneKey;
};

class ResummonBossObjective : public Objective, public IFocusableObjective {
    ENGINE_TYPE(ResummonBossObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    IFocusTarget* FocusTarget() const override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }

    Ref<ObjectiveGameObjectKey> m_BossZoneKey;
    OptionalRef<EnemyEntityData> m_BossDataForTitle;
    std::shared_ptr<ResummonSpecificBossTracker> _tracker;
    std::shared_ptr<ObjectiveFocusOnTransform> _focusTarget;
};

/// Ready once every creature of a keyed prey zone has died.
class ClearPreyZoneTracker : public ObjectiveTracker {
    ENGINE_TYPE(ClearPreyZoneTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;

    OptionalRef<ObjectiveGameObjectKey> PreyZoneKey;
    Ref<Pelanor::PreyZone> PreyZone;
};

class ClearPreyZoneObjective : public Objective, public IFocusableObjective {
    ENGINE_TYPE(ClearPreyZoneObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    IFocusTarget* FocusTarget() const override;

private:
    ObjectiveTracker* Tracker() const override { return m_ClearPreyZoneTracker.get(); }

    std::shared_ptr<ClearPreyZoneTracker> m_ClearPreyZoneTracker;
    OptionalRef<EnemyEntityData> m_EntityDataForTitle;
    std::shared_ptr<ObjectiveFocusOnEntity> m_FocusTarget;
};

/// Ready once a research node is being researched, or has a tier done.
class StartResearchTracker : public ObjectiveTracker {
    ENGINE_TYPE(StartResearchTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(Ref<ResearchNodeData> node) { _researchNode = node; }
    void CheckForCompletion();
    void Complete();

private:
    Ref<ResearchNodeData> _researchNode;
};

class StartResearchObjective : public Objective, public IAutoCompletableObjective, public IClickableObjective {
    ENGINE_TYPE(StartResearchObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void Start() override;
    void CheckForAutoCompletion() override { _tracker->CheckForCompletion(); }
    void ClickableAction() override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }

    Ref<ResearchNodeData> m_ResearchNode;
    std::shared_ptr<StartResearchTracker> _tracker = std::make_shared<StartResearchTracker>();
};

/// Ready once a tier of the dungeon behind a keyed entrance is cleared.
class ClearDungeonTierTracker : public ObjectiveTracker {
    ENGINE_TYPE(ClearDungeonTierTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(Ref<ObjectiveGameObjectKey> dungeonKey, int tierIndex);
    void CheckForCompletion();

private:
    Ref<DungeonLevel> _dungeon;
    int _tierIndex = 0;
};

class ClearDungeonTierObjective : public Objective, public IAutoCompletableObjective, public IFocusableObjective {
    ENGINE_TYPE(ClearDungeonTierObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    void CheckForAutoCompletion() override { _tracker->CheckForCompletion(); }
    IFocusTarget* FocusTarget() const override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }

    Ref<ObjectiveGameObjectKey> m_DungeonKey;
    OptionalRef<DungeonLevel> m_DungeonForTitle;
    int m_Tier = 1;
    std::shared_ptr<ClearDungeonTierTracker> _tracker = std::make_shared<ClearDungeonTierTracker>();
    std::shared_ptr<ObjectiveFocusOnTransform> _focusTarget;
};

} // namespace Pelanor

namespace Pelanor {

/// Use a blessing once; the feature opens as the objective starts.
class BlessingObjective : public Objective, public IAutoCompletableObjective, public IClickableObjective {
    ENGINE_TYPE(BlessingObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void Start() override;
    void CheckForAutoCompletion() override;
    void ClickableAction() override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }

    std::shared_ptr<SaveSystemBoolKeyTracker> _tracker = std::make_shared<SaveSystemBoolKeyTracker>();
    bool _wasAlreadyUnlocked = false;
};

/// Claim a daily achievement once; the mission centre opens as the objective starts.
class MissionCenterObjective : public Objective, public IAutoCompletableObjective, public IClickableObjective {
    ENGINE_TYPE(MissionCenterObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void Start() override;
    void CheckForAutoCompletion() override;
    void ClickableAction() override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }
    void StartTutorial(bool enableClickRestriction);

    std::shared_ptr<SaveSystemBoolKeyTracker> _tracker = std::make_shared<SaveSystemBoolKeyTracker>();
    bool _wasAlreadyUnlocked = false;
};

} // namespace Pelanor

namespace Pelanor {

/// Ready once the best owned item of a type is the one equipped.
class BestGearTracker : public ObjectiveTracker {
    ENGINE_TYPE(BestGearTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(ItemTypes type) { _targetTypes = type; }
    void CheckForCompletion();

private:
    ItemTypes _targetTypes = ItemTypes::None;
};

class EquipBestGearObjective : public Objective, public IAutoCompletableObjective, public IClickableObjective {
    ENGINE_TYPE(EquipBestGearObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void Start() override;
    void CheckForAutoCompletion() override;
    void ClickableAction() override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }

    ItemTypes m_GearType = ItemTypes::WEAPON;
    std::shared_ptr<BestGearTracker> _tracker = std::make_shared<BestGearTracker>();
};

/// Merge items once; the lesson's item is topped up to three so that it can be done.
class MergeItemObjective : public Objective, public IAutoCompletableObjective, public IClickableObjective {
    ENGINE_TYPE(MergeItemObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void Start() override;
    void CheckForAutoCompletion() override;
    void ClickableAction() override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }
    void StartTutorial(bool enableClickRestriction);

    std::shared_ptr<SaveSystemBoolKeyTracker> _tracker = std::make_shared<SaveSystemBoolKeyTracker>();
};

} // namespace Pelanor

namespace Pelanor {

/// Ready once a chest is unlocking at the station, or while the chest lesson is still to come.
class TreasureChestTracker : public ObjectiveTracker {
    ENGINE_TYPE(TreasureChestTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void CheckForCompletion();
};

class BringTreasureChestObjective : public Objective, public IAutoCompletableObjective, public IClickableObjective {
    ENGINE_TYPE(BringTreasureChestObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void Start() override;
    void CheckForAutoCompletion() override;
    void ClickableAction() override;

private:
    ObjectiveTracker* Tracker() const override { return _treasureChestTracker.get(); }

    std::shared_ptr<TreasureChestTracker> _treasureChestTracker = std::make_shared<TreasureChestTracker>();
};

/// Ready once any reward of the level pass has been claimed.
class CollectedPlayerPassRewardTracker : public ObjectiveTracker {
    ENGINE_TYPE(CollectedPlayerPassRewardTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void CheckForCompletion();
};

class CollectPlayerPassRewardObjective : public Objective,
                                         public IAutoCompletableObjective,
                                         public IClickableObjective {
    ENGINE_TYPE(CollectPlayerPassRewardObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void Start() override;
    void CheckForAutoCompletion() override { _tracker->CheckForCompletion(); }
    void ClickableAction() override;

private:
    ObjectiveTracker* Tracker() const override { return _tracker.get(); }

    std::shared_ptr<CollectedPlayerPassRewardTracker> _tracker = std::make_shared<CollectedPlayerPassRewardTracker>();
};

} // namespace Pelanor
