#include "game/items/slots/UnlockTriggers.h"

#include "engine/content/Register.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/unlocks/LeftClawData.h"

namespace Pelanor {

REGISTER(PlayerLevelBasedUnlockTrigger, m_UnlockAt);
REGISTER(ProstheticClawSlotUnlockTrigger, m_LeftClawData);

void ITrigger::SetTriggered(bool triggered)
{
    Triggered = triggered;
    if (triggered)
        OnTrigger.Raise();
}

void PlayerLevelBasedUnlockTrigger::Start()
{
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_UnlockAt)
        return SetTriggered(true);
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(
        this, [this](int level) { SetTriggered(level >= m_UnlockAt); });
}

void ProstheticClawSlotUnlockTrigger::Start()
{
    if (m_LeftClawData->IsCollected())
        return SetTriggered(true);
    m_LeftClawData->OnClawCollected.Subscribe(this, [this] { SetTriggered(true); });
}

} // namespace Pelanor
