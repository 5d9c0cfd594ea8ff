#pragma once

#include "game/objectives/model/ProgressableObjective.h"

namespace Pelanor {

class Currency;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
class ObjectPoolKey;
namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;
class PreyZone;

/// Shows the nearest creature within the player's reach; with a currency, the nearest that drops it.
void FocusOnClosestEnemy(Ref<Currency> dropping = {});

namespace ObjectiveSystem::Objectives {

namespace Trackers {

/// Counts the kills outside dungeons.
class AnyEnemyKillTracker : public ObjectiveProgressTracker {
    ENGINE_TYPE(AnyEnemyKillTracker, ObjectiveProgressTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;

private:
    virtual bool Counts(Ref<EnemyEntity>) const { return true; }
    void OnEnemyDeath(Ref<EnemyEntity> enemy);

    int _currentKills = 0;
};

} // namespace Trackers

using Trackers::AnyEnemyKillTracker;

namespace Trackers {

class EnemyKillTracker : public AnyEnemyKillTracker {
    ENGINE_TYPE(EnemyKillTracker, AnyEnemyKillTracker)

public:
    OptionalRef<EnemyEntityData> m_TargetEntityData;

private:
    bool Counts(Ref<EnemyEntity> enemy) const override;
};

} // namespace Trackers

using Trackers::EnemyKillTracker;

class AnyKillObjective : public ProgressableObjective, public IClickableObjective {
    ENGINE_TYPE(AnyKillObjective, ProgressableObjective)

public:
    AnyKillObjective() { AnyKillObjective::OnInitialize(); }
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void ClickableAction() override { FocusOnClosestEnemy(); }
};

/// Hunts one species, and sees to it that its zone has enough of them.
class EnemyKillObjective : public ProgressableObjective {
    ENGINE_TYPE(EnemyKillObjective, ProgressableObjective)

public:
    EnemyKillObjective() { EnemyKillObjective::OnInitialize(); }
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;

protected:
    void OnReadyToCollect() override;

private:
    Ref<EnemyEntityData> Target() const;

    OptionalRef<ObjectiveGameObjectKey> m_ForceSpawnPreyZoneKey;
    bool m_MakeQuestTarget = false;
    OptionalRef<ObjectPoolKey> m_ReplaceWithEntityPoolKey;
    float m_SpawnTimeMultiplier = 1;

    /// Only a zone this objective changed is put back: a zone it never touched would get the default multiplier.
    Ref<PreyZone> _changedZone;
    float _previousSpawnTimeMultiplier = 1;
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::AnyKillObjective;
using ObjectiveSystem::Objectives::EnemyKillObjective;
using ObjectiveSystem::Objectives::Trackers::AnyEnemyKillTracker;
using ObjectiveSystem::Objectives::Trackers::EnemyKillTracker;

} // namespace Pelanor
