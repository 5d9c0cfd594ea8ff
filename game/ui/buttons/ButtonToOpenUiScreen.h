#pragma once

#include "framework/ui/UIViewId.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
}

namespace Pelanor {

class PopupButtonLoader;

/// Opens a registered screen, unless another one is opening or a tutorial blocks the interface.
class ButtonToOpenUiScreen : public Component {
    ENGINE_TYPE(ButtonToOpenUiScreen, Component)

public:
    void OnButtonClick();

    Event<> OnUIOpening;

private:
    void OnCreate() override;

    UIViewId m_UIViewId = UIViewId::None;
    Ref<Button> m_Button;

    Ref<PopupButtonLoader> _popupLoader;
};

} // namespace Pelanor
