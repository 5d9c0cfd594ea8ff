/*
 * Switches a bottle's place between its empty and filled object, leaving exactly one active.
 */
#include "game/items/drops/ShipBottleModel.h"

#include "engine/content/Register.h"
#include "game/objectives/mainquest/MainQuestItem.h"

namespace Pelanor {

REGISTER(ShipBottleModel, m_MainQuestItem, m_InactiveState, m_ActiveState);

void ShipBottleModel::ShowProperState()
{
    // A place with no quest item assigned counts as not collected.
    const bool collected = m_MainQuestItem && m_MainQuestItem->CurrentStatus() == MainQuestItem::Status::Collected;
    m_InactiveState->SetActive(!collected);
    m_ActiveState->SetActive(collected);
}

} // namespace Pelanor
