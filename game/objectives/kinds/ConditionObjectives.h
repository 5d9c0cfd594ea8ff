#pragma once

#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/data/stats/UpgradableStatFwd.h"
#include "game/items/ItemTypes.h"
#include "game/objectives/model/Capabilities.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/model/ObjectiveTracker.h"

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

class BossPreyZone;
namespace Data {
class DungeonLevel;
}
using Data::DungeonLevel;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
class IReachableArea;
namespace ObjectiveSystem::Objectives {
class ObjectiveFocusOnEntity;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::ObjectiveFocusOnEntity;
namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;
class PreyZone;
class ResearchNodeData;
namespace Data {
class StructureInfoSo;
}
using Data::StructureInfoSo;

namespace ObjectiveSystem::Objectives {

/// A kind that waits for a condition. Its tracker lives as long as the objective, starts afresh with it, and is then
/// told what to watch.
template<class T>
class TrackedObjective : public Objective {
public:
    void Start() override
    {
        Objective::Start();
        _tracker->Initialize(*this);
        Watch(*_tracker);
    }

protected:
    virtual void Watch(T&) {}
    T& Tracking() const { return *_tracker; }

    ObjectiveTracker* Tracker() const final { return _tracker.get(); }

private:
    std::shared_ptr<T> _tracker = std::make_shared<T>();
};

/// Points the arrows and the camera at a keyed place.
class PlaceFocus : public IFocusableObjective {
public:
    IFocusTarget* FocusTarget() const override { return _focusTarget.get(); }

protected:
    void FocusOn(Ref<ObjectiveGameObjectKey> key);

private:
    std::shared_ptr<IFocusTarget> _focusTarget;
};

/// One that may be met already when it starts. Most that are not start their feature's lesson then.
template<class T>
class AutoCheckedObjective : public TrackedObjective<T>, public IAutoCompletableObjective {
public:
    void CheckForAutoCompletion() final
    {
        this->Tracking().CheckForCompletion();
        if (!this->IsReadyToCollect)
            WhileUnmet();
    }

protected:
    virtual void WhileUnmet() {}
};

namespace Trackers {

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

} // namespace Trackers

using Trackers::SaveSystemBoolKeyTracker;

/// Waits for a structure's saved flag. Its teardown is the whole base one, run-time flags included: a side quest's
/// step that kept them would not start again in the next scene.
class SaveSystemBoolKeyObjective : public AutoCheckedObjective<SaveSystemBoolKeyTracker>, public PlaceFocus {
    ENGINE_TYPE(SaveSystemBoolKeyObjective, AutoCheckedObjective<SaveSystemBoolKeyTracker>)

public:
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;

protected:
    void Watch(SaveSystemBoolKeyTracker& tracker) override { tracker.Setup(_saveSystemBoolKey); }

private:
    OptionalRef<ObjectiveGameObjectKey> m_SaveSystemTriggerKey;
    OptionalRef<StructureInfoSo> m_StructureInfo;

    Ref<SaveSystemKey<bool>> _saveSystemBoolKey;
};

namespace Trackers {

/// Ready once the crab walks into a place, or finishes what that place asks.
class PlayerReachedAreaTracker : public ObjectiveTracker {
    ENGINE_TYPE(PlayerReachedAreaTracker, ObjectiveTracker)

public:
    /// Only a place of the current chapter is watched.
    void Setup(Ref<ObjectiveGameObjectKey> areaKey);

private:
    void MarkReached();

    Ref<TriggerEventLauncher> _areaTrigger;
    IReachableArea* _reachableArea = nullptr;
};

} // namespace Trackers

using Trackers::PlayerReachedAreaTracker;

class ReachAreaObjective : public TrackedObjective<PlayerReachedAreaTracker>, public PlaceFocus {
    ENGINE_TYPE(ReachAreaObjective, TrackedObjective<PlayerReachedAreaTracker>)

public:
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;

protected:
    void Watch(PlayerReachedAreaTracker& tracker) override { tracker.Setup(m_AreaTriggerKey); }

private:
    OptionalRef<ObjectiveGameObjectKey> m_AreaTriggerKey;
    OptionalRef<StructureInfoSo> m_StructureInfo;
};

namespace Trackers {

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

} // namespace Trackers

using Trackers::StatLevelTracker;

class ReachStatLevelBaseObjective : public AutoCheckedObjective<StatLevelTracker> {
    ENGINE_TYPE(ReachStatLevelBaseObjective, AutoCheckedObjective<StatLevelTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override { ChangeableTitle = false; }
    virtual int ExtraAdditionForChecking() const = 0;

protected:
    void Watch(StatLevelTracker& tracker) override;

private:
    virtual bool IsFarm() const { return false; }

    Ref<UpgradableStatSo> m_UpgradeStat;
    int m_RequiredLevel = 1;
};

/// The crab's own stats count their tiers from 0.
class ReachStatLevelObjective : public ReachStatLevelBaseObjective, public IClickableObjective {
    ENGINE_TYPE(ReachStatLevelObjective, ReachStatLevelBaseObjective)

public:
    int ExtraAdditionForChecking() const override { return 1; }
    void ClickableAction() override;
};

/// A stat sold at a keyed place, which the arrows point at.
class ReachPlacedStatLevelObjective : public ReachStatLevelBaseObjective, public PlaceFocus {
    ENGINE_TYPE(ReachPlacedStatLevelObjective, ReachStatLevelBaseObjective)

public:
    void OnInitialize() override;

private:
    OptionalRef<ObjectiveGameObjectKey> m_AreaTriggerKey;
};

class ReachBlackMarketStatLevelObjective : public ReachPlacedStatLevelObjective {
    ENGINE_TYPE(ReachBlackMarketStatLevelObjective, ReachPlacedStatLevelObjective)

public:
    int ExtraAdditionForChecking() const override { return m_ExtraAdditionForChecking; }

private:
    int m_ExtraAdditionForChecking = 0;
};

class ReachCubShopStatLevelObjective : public ReachPlacedStatLevelObjective {
    ENGINE_TYPE(ReachCubShopStatLevelObjective, ReachPlacedStatLevelObjective)

public:
    int ExtraAdditionForChecking() const override { return 0; }
};

class ReachMeatFarmStatObjective : public ReachPlacedStatLevelObjective {
    ENGINE_TYPE(ReachMeatFarmStatObjective, ReachPlacedStatLevelObjective)

public:
    int ExtraAdditionForChecking() const override { return 0; }

private:
    bool IsFarm() const override { return true; }
};

namespace Trackers {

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

} // namespace Trackers

using Trackers::ResummonSpecificBossTracker;

class ResummonBossObjective : public TrackedObjective<ResummonSpecificBossTracker>, public PlaceFocus {
    ENGINE_TYPE(ResummonBossObjective, TrackedObjective<ResummonSpecificBossTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;

protected:
    void Watch(ResummonSpecificBossTracker& tracker) override { tracker.Setup(m_BossZoneKey); }
    void OnReadyToCollect() override { Tracking().Reset(); }

private:
    Ref<ObjectiveGameObjectKey> m_BossZoneKey;
    OptionalRef<EnemyEntityData> m_BossDataForTitle;
};

namespace Trackers {

/// Ready once every creature of a keyed prey zone has died.
class ClearPreyZoneTracker : public ObjectiveTracker {
    ENGINE_TYPE(ClearPreyZoneTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;

    OptionalRef<ObjectiveGameObjectKey> PreyZoneKey;
    Ref<Pelanor::PreyZone> PreyZone;
};

} // namespace Trackers

using Trackers::ClearPreyZoneTracker;

/// Its tracker is the designer's, since that names the zone.
class ClearPreyZoneObjective : public Objective, public IFocusableObjective {
    ENGINE_TYPE(ClearPreyZoneObjective, Objective)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    IFocusTarget* FocusTarget() const override;

protected:
    ObjectiveTracker* Tracker() const override { return m_ClearPreyZoneTracker.get(); }

private:
    std::shared_ptr<ClearPreyZoneTracker> m_ClearPreyZoneTracker;
    OptionalRef<EnemyEntityData> m_EntityDataForTitle;
    std::shared_ptr<ObjectiveFocusOnEntity> m_FocusTarget;
};

namespace Trackers {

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

} // namespace Trackers

using Trackers::StartResearchTracker;

class StartResearchObjective : public AutoCheckedObjective<StartResearchTracker>, public IClickableObjective {
    ENGINE_TYPE(StartResearchObjective, AutoCheckedObjective<StartResearchTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override { ChangeableTitle = false; }
    void ClickableAction() override;

protected:
    void Watch(StartResearchTracker& tracker) override { tracker.Setup(m_ResearchNode); }

private:
    Ref<ResearchNodeData> m_ResearchNode;
};

namespace Trackers {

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

} // namespace Trackers

using Trackers::ClearDungeonTierTracker;

class ClearDungeonTierObjective : public AutoCheckedObjective<ClearDungeonTierTracker>, public PlaceFocus {
    ENGINE_TYPE(ClearDungeonTierObjective, AutoCheckedObjective<ClearDungeonTierTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;

protected:
    /// Counted from 1 by the designer, from 0 by the dungeon.
    void Watch(ClearDungeonTierTracker& tracker) override { tracker.Setup(m_DungeonKey, m_Tier - 1); }
    void OnReadyToCollect() override { Tracking().Reset(); }

private:
    Ref<ObjectiveGameObjectKey> m_DungeonKey;
    OptionalRef<DungeonLevel> m_DungeonForTitle;
    int m_Tier = 1;
};

// Feature introductions: the feature opens as the objective starts, and a tap on the row starts its lesson.

/// Use a blessing once.
class BlessingObjective : public AutoCheckedObjective<SaveSystemBoolKeyTracker>, public IClickableObjective {
    ENGINE_TYPE(BlessingObjective, AutoCheckedObjective<SaveSystemBoolKeyTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override { ChangeableTitle = false; }
    void ClickableAction() override;

protected:
    void Watch(SaveSystemBoolKeyTracker& tracker) override;
    void WhileUnmet() override;

private:
    bool _wasAlreadyUnlocked = false;
};

/// Claim a daily achievement once.
class MissionCenterObjective : public AutoCheckedObjective<SaveSystemBoolKeyTracker>, public IClickableObjective {
    ENGINE_TYPE(MissionCenterObjective, AutoCheckedObjective<SaveSystemBoolKeyTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override { ChangeableTitle = false; }
    void ClickableAction() override { StartLesson(true); }

protected:
    void Watch(SaveSystemBoolKeyTracker& tracker) override;
    void WhileUnmet() override;

private:
    void StartLesson(bool enableClickRestriction);

    bool _wasAlreadyUnlocked = false;
};

namespace Trackers {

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

} // namespace Trackers

using Trackers::BestGearTracker;

class EquipBestGearObjective : public AutoCheckedObjective<BestGearTracker>, public IClickableObjective {
    ENGINE_TYPE(EquipBestGearObjective, AutoCheckedObjective<BestGearTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override { ChangeableTitle = false; }
    void ClickableAction() override { StartLesson(true); }

protected:
    void Watch(BestGearTracker& tracker) override { tracker.Setup(m_GearType); }
    void WhileUnmet() override { StartLesson(false); }

private:
    void StartLesson(bool enableClickRestriction);

    ItemTypes m_GearType = ItemTypes::WEAPON;
};

/// Merge items once; the lesson's item is topped up to three so that it can be done.
class MergeItemObjective : public AutoCheckedObjective<SaveSystemBoolKeyTracker>, public IClickableObjective {
    ENGINE_TYPE(MergeItemObjective, AutoCheckedObjective<SaveSystemBoolKeyTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override { ChangeableTitle = false; }
    void ClickableAction() override { StartLesson(true); }

protected:
    void Watch(SaveSystemBoolKeyTracker& tracker) override;
    void WhileUnmet() override { StartLesson(false); }

private:
    void StartLesson(bool enableClickRestriction);
};

namespace Trackers {

/// Ready once a chest is unlocking at the station, or while the chest lesson is still to come.
class TreasureChestTracker : public ObjectiveTracker {
    ENGINE_TYPE(TreasureChestTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void CheckForCompletion();
};

} // namespace Trackers

using Trackers::TreasureChestTracker;

class BringTreasureChestObjective : public AutoCheckedObjective<TreasureChestTracker>, public IClickableObjective {
    ENGINE_TYPE(BringTreasureChestObjective, AutoCheckedObjective<TreasureChestTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override { ChangeableTitle = false; }
    void ClickableAction() override;

protected:
    /// Lays out a chest when there is none to bring.
    void WhileUnmet() override;
};

namespace Trackers {

/// Ready once any reward of the level pass has been claimed.
class CollectedPlayerPassRewardTracker : public ObjectiveTracker {
    ENGINE_TYPE(CollectedPlayerPassRewardTracker, ObjectiveTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void CheckForCompletion();
};

} // namespace Trackers

using Trackers::CollectedPlayerPassRewardTracker;

class CollectPlayerPassRewardObjective : public AutoCheckedObjective<CollectedPlayerPassRewardTracker>,
                                         public IClickableObjective {
    ENGINE_TYPE(CollectPlayerPassRewardObjective, AutoCheckedObjective<CollectedPlayerPassRewardTracker>)

public:
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override { ChangeableTitle = false; }
    void ClickableAction() override;
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::AutoCheckedObjective;
using ObjectiveSystem::Objectives::BlessingObjective;
using ObjectiveSystem::Objectives::BringTreasureChestObjective;
using ObjectiveSystem::Objectives::ClearDungeonTierObjective;
using ObjectiveSystem::Objectives::ClearPreyZoneObjective;
using ObjectiveSystem::Objectives::CollectPlayerPassRewardObjective;
using ObjectiveSystem::Objectives::EquipBestGearObjective;
using ObjectiveSystem::Objectives::MergeItemObjective;
using ObjectiveSystem::Objectives::MissionCenterObjective;
using ObjectiveSystem::Objectives::PlaceFocus;
using ObjectiveSystem::Objectives::ReachAreaObjective;
using ObjectiveSystem::Objectives::ReachBlackMarketStatLevelObjective;
using ObjectiveSystem::Objectives::ReachCubShopStatLevelObjective;
using ObjectiveSystem::Objectives::ReachMeatFarmStatObjective;
using ObjectiveSystem::Objectives::ReachPlacedStatLevelObjective;
using ObjectiveSystem::Objectives::ReachStatLevelBaseObjective;
using ObjectiveSystem::Objectives::ReachStatLevelObjective;
using ObjectiveSystem::Objectives::ResummonBossObjective;
using ObjectiveSystem::Objectives::SaveSystemBoolKeyObjective;
using ObjectiveSystem::Objectives::StartResearchObjective;
using ObjectiveSystem::Objectives::TrackedObjective;
using ObjectiveSystem::Objectives::Trackers::BestGearTracker;
using ObjectiveSystem::Objectives::Trackers::ClearDungeonTierTracker;
using ObjectiveSystem::Objectives::Trackers::ClearPreyZoneTracker;
using ObjectiveSystem::Objectives::Trackers::CollectedPlayerPassRewardTracker;
using ObjectiveSystem::Objectives::Trackers::PlayerReachedAreaTracker;
using ObjectiveSystem::Objectives::Trackers::ResummonSpecificBossTracker;
using ObjectiveSystem::Objectives::Trackers::SaveSystemBoolKeyTracker;
using ObjectiveSystem::Objectives::Trackers::StartResearchTracker;
using ObjectiveSystem::Objectives::Trackers::StatLevelTracker;
using ObjectiveSystem::Objectives::Trackers::TreasureChestTracker;

} // namespace Pelanor
