/*
 * Prepares a chapter's ship focus target, collects its scenes and starts its loading. The target
 * is built when the asset is enabled, so it is null before that. Loading goes through
 * LevelManager, which maps this asset back to its chapter id and must exist by then.
 */
#include "game/data/areas/ChapterLevel.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelManager.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"

namespace Pelanor {

REGISTER(ChapterLevel, m_ChapterName, m_ShipOGK, m_StatModifiers, m_SceneGroupLabel, m_EssentialSceneRef,
         m_OtherSceneRefs, m_IsRemoteContent, m_EnemyGroupLabel);

void ChapterLevel::OnEnable()
{
    // A target without a key would focus on nothing; callers take none as no ship to show.
    if (!m_ShipOGK)
        return;
    _shipFocusTargetTransform = std::make_shared<ObjectiveFocusOnTransform>();
    _shipFocusTargetTransform->SetFocusTransformKey(m_ShipOGK);
}

std::vector<SceneRef> ChapterLevel::GetAllSceneRefs() const
{
    std::vector<SceneRef> scenes = m_OtherSceneRefs;
    // An essential scene without a name counts as not set and is left out.
    if (!m_EssentialSceneRef.name.empty())
        scenes.push_back(m_EssentialSceneRef);
    return scenes;
}

void ChapterLevel::LoadChapter()
{
    // The id is used only when the lookup succeeds, so an unregistered chapter loads nothing.
    if (ChapterId id{}; LevelManager::Instance->TryGetChapterId(this, id))
        LevelManager::Instance->LoadChapter(id);
    else
        Log::Error("[ChapterLevel] '{}' is not registered in LevelManager's chapter list.", m_ChapterName);
}

} // namespace Pelanor
