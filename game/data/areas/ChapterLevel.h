/*
 * Declares the asset that describes a loadable chapter, mostly as stored settings behind read-only
 * accessors. The exception is the ship focus target, a runtime object that OnEnable derives from
 * the ship key.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "game/data/areas/AreaId.h"
#include "game/data/stats/StatsType.h"

namespace Pelanor {

namespace ObjectiveSystem::Objectives {
class ObjectiveFocusOnTransform;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::ObjectiveFocusOnTransform;
namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;

/// A chapter as something to load: its scenes, its downloads and what it does to the crab's stats.
class ChapterLevel : public Asset {
    ENGINE_TYPE(ChapterLevel, Asset)

public:
    // Ownership is shared, so a caller's copy keeps the target alive on its own. Null when no ship
    // key is set.
    std::shared_ptr<ObjectiveFocusOnTransform> GetShipFocusTarget() const { return _shipFocusTargetTransform; }

    Ref<ObjectiveGameObjectKey> ShipOGK() const { return m_ShipOGK; }
    // Accessors that return a reference hand out the asset's own member, so the reference must not
    // outlive the asset.
    const std::vector<StatModifier>& StatModifiers() const { return m_StatModifiers; }
    const std::string& SceneGroupLabel() const { return m_SceneGroupLabel; }
    const SceneRef& EssentialSceneRef() const { return m_EssentialSceneRef; }
    const std::vector<SceneRef>& OtherSceneRefs() const { return m_OtherSceneRefs; }
    bool IsRemoteContent() const { return m_IsRemoteContent; }
    const std::string& EnemyGroupLabel() const { return m_EnemyGroupLabel; }
    const std::string& ChapterName() const { return m_ChapterName; }
    // The scene group's label doubles as the download label, so changing it affects both uses.
    const std::string& ContentDownloadLabel() const { return m_SceneGroupLabel; }
    bool HasSceneGroupLabel() const { return !m_SceneGroupLabel.empty(); }
    bool HasEnemyGroupLabel() const { return !m_EnemyGroupLabel.empty(); }

    /// In loading order: the essential scene comes last.
    std::vector<SceneRef> GetAllSceneRefs() const;

    void LoadChapter();

private:
    void OnEnable() override;

    std::string m_ChapterName = "Chapter 1";
    OptionalRef<ObjectiveGameObjectKey> m_ShipOGK;
    // Not among the registered fields: it is rebuilt from m_ShipOGK when the asset is enabled.
    std::shared_ptr<ObjectiveFocusOnTransform> _shipFocusTargetTransform;
    std::vector<StatModifier> m_StatModifiers;
    std::string m_SceneGroupLabel;
    SceneRef m_EssentialSceneRef;
    // GetAllSceneRefs keeps this order.
    std::vector<SceneRef> m_OtherSceneRefs;
    bool m_IsRemoteContent = false;
    std::string m_EnemyGroupLabel;
};

} // namespace Pelanor
