#include "game/objectives/tutorials/JoystickTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/objectives/tutorials/LevelStartTutorialUI.h"
#include "game/objectives/tutorials/TutorialManager.h"

namespace Pelanor {

REGISTER(JoystickTutorial, m_LevelStartTutorial, m_Joystick, m_CargoCapacityUI, m_ShowDelay);

void JoystickTutorial::Start()
{
    if (TutorialManager::IsDone())
        return;
    m_Joystick->SetObjectActive(false);
    CallAfter(m_ShowDelay, [this] {
        m_LevelStartTutorial->PlayShow();
        m_Joystick->SetObjectActive(true);
        _isHinting = true;
    });
}

void JoystickTutorial::Update()
{
    if (!_isHinting || Math::SqrLength(m_Joystick->Direction()) <= 0.1f)
        return;
    _isHinting = false;
    m_LevelStartTutorial->StopTutorialAnimation();
    if (m_CargoCapacityUI)
        CallAfter(0.2f, [this] { m_CargoCapacityUI->SetActive(true); });
}

} // namespace Pelanor
