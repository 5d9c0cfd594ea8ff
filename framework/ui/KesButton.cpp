/*
 * Raises the button's current state to subscribers after each base look refresh.
 */
#include "framework/ui/KesButton.h"

#include "engine/content/Register.h"

namespace Kestra::UI {

REGISTER(KesButton);

void KesButton::RefreshLook()
{
    Button::RefreshLook();
    OnStateTransition.Raise(State());
}

} // namespace Kestra::UI
