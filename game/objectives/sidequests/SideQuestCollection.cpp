/*
 * Hands a quest to AddUnique unless the reference is null, so no null enters the list through
 * here.
 */
#include "game/objectives/sidequests/SideQuestCollection.h"

#include "engine/content/Register.h"
#include "game/objectives/sidequests/BaseSideQuest.h"

namespace Pelanor {

REGISTER(SideQuestCollection, m_SideQuests);

void SideQuestCollection::AddSideQuest(Ref<BaseSideQuest> quest)
{
    if (quest)
        AddUnique(m_SideQuests, quest);
}

} // namespace Pelanor
