#include "game/objectives/tutorials/TutorialHelper.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/objectives/tutorials/TutorialManager.h"

namespace Pelanor {

REGISTER(TutorialHelper, m_MoveWithJoystickTextTrigger, m_HuntSnailText, m_TutorialGate, m_SmokeParticles);

void TutorialHelper::Start()
{
    if (!TutorialManager::IsDone())
        return;
    // The gate sinks only during the lesson: a player past it would otherwise find the cove shut, its hints still up.
    HideMoveHint();
    m_HuntSnailText->SetActive(false);
    m_TutorialGate->SetObjectActive(false);
}

} // namespace Pelanor
