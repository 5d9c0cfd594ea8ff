/*
 * Compares the button with the shine every frame and starts or stops the shine only when they
 * disagree.
 */
#include "framework/ui/ShineOnInteractable.h"

#include "engine/content/Register.h"

namespace Dravenhold {

REGISTER(ShineOnInteractable, m_Button);

void ShineOnInteractable::Update()
{
    if (!m_Button || m_Button->Interactable() == IsPlaying())
        return;
    if (m_Button->Interactable())
        Play();
    else
        Stop();
}

} // namespace Dravenhold
