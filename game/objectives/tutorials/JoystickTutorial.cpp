/*
 * Runs the drag lesson at the start: the cargo display and the joystick are hidden, and after a
 * delay the blinking hint and the joystick come up together. Update then polls the stick until it
 * is pushed far enough, stops the hint and has the cargo display brought back shortly after.
 * Nothing is touched when TutorialManager::IsDone() already holds.
 */
#include "game/objectives/tutorials/JoystickTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/objectives/tutorials/LevelStartTutorialUI.h"
#include "game/objectives/tutorials/TutorialManager.h"
#include "game/world/cargo/CargoCapacityUI.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::Tutorials {

REGISTER(JoystickTutorial, m_LevelStartTutorial, m_Joystick, m_CargoCapacityUI, m_ShowDelay);

void JoystickTutorial::Start()
{
    if (TutorialManager::IsDone())
        return;
    if (!m_CargoCapacityUI && CargoStorage::Instance)
        m_CargoCapacityUI = CargoStorage::Instance->CapacityUI()->GetSceneObject();
    // It stands where the hint's hand does, and comes in once the crab has moved.
    if (m_CargoCapacityUI) {
        m_CargoCapacityUI->SetActive(false);
        _cargoHeldBack = true;
    }
    m_Joystick->SetObjectActive(false);
    CallAfter(m_ShowDelay, [this] {
        m_LevelStartTutorial->PlayShow();
        m_Joystick->SetObjectActive(true);
        _isHinting = true;
    });
}

void JoystickTutorial::Update()
{
    // The threshold is on the squared length, so a push of about 0.32 ends the hint, while one of
    // 0.3 (0.09 squared) does not.
    if (!_isHinting || Math::SqrLength(m_Joystick->Direction()) <= 0.1f)
        return;
    _isHinting = false;
    m_LevelStartTutorial->StopTutorialAnimation();
    CallAfter(0.2f, &JoystickTutorial::ShowCargo);
}

void JoystickTutorial::ShowCargo()
{
    _cargoHeldBack = false;
    if (m_CargoCapacityUI)
        m_CargoCapacityUI->SetActive(true);
}

// Whatever ends the lesson early gives the display back.
void JoystickTutorial::OnDisable()
{
    if (_cargoHeldBack)
        ShowCargo();
}

} // namespace Pelanor::Tutorials
