#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"

namespace Pelanor {

namespace Data {

class BaseSideQuest;

/// Every side quest of the game. Only a listed one is resumed after a load.
class SideQuestCollection : public ScriptableSingletonBase<SideQuestCollection> {
    ENGINE_TYPE(SideQuestCollection, Asset)

public:
    const std::vector<Ref<BaseSideQuest>>& SideQuests() const { return m_SideQuests; }
    bool Contains(Ref<BaseSideQuest> quest) const { return quest && Engine::Contains(m_SideQuests, quest); }
    void AddSideQuest(Ref<BaseSideQuest> quest);

private:
    std::vector<Ref<BaseSideQuest>> m_SideQuests;
};

} // namespace Data

using Data::SideQuestCollection;

} // namespace Pelanor
