/*
 * Funnels pointer clicks and direct calls through one check of state before the event is raised.
 */
#include "engine/ui/Button.h"

#include "engine/content/Register.h"

namespace Engine {

REGISTER(Button, OnClick, Click);

void Button::Click()
{
    if (IsActiveAndEnabled() && IsInteractable())
        OnClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

} // namespace Engine
