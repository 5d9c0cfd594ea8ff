/*
 * Flips the target's own active flag on each trigger entry, and squashes the button to 0.35 of its
 * height while the target is hidden.
 */
#include "tools/gallery/StepSwitch.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"

namespace Pelanor {

REGISTER(StepSwitch, m_Target, m_Button);

void StepSwitch::OnTriggerEnter(Engine::Collider&)
{
    const bool show = !m_Target->IsActiveSelf();
    m_Target->SetActive(show);
    Engine::Tween::Scale(m_Button, Engine::Vec3(1, show ? 1 : 0.35f, 1), 0.15f);
}

} // namespace Pelanor
