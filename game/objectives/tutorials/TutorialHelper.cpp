#include "game/objectives/tutorials/TutorialHelper.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "game/objectives/tutorials/TutorialManager.h"

namespace Pelanor {

REGISTER(TutorialHelper, MoveWithJoystickTextTrigger, HuntSnailText, TutorialGate, SmokeParticles);

void TutorialHelper::Start()
{
    if (!TutorialManager::IsDone())
        return;
    HideMoveHint();
    HuntSnailText->SetActive(false);
    TutorialGate->SetObjectActive(false);
}

} // namespace Pelanor
