#include "game/shops/screen/NavButton.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"

namespace Pelanor {

REGISTER(NavButton, m_Button);

void NavButton::OnCreate()
{
    m_Button->OnClick.Subscribe(this, [this] { OnClick.Raise(); });
}

} // namespace Pelanor
