#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Pelanor {

// The close steps that every structure's screen takes, for screens that derive the panel directly.
namespace StructureScreens {

/// The click sound, then the hide animation.
void Close(UIPanel& screen);
void AfterShow(Button& closeButton);
/// Gives the joystick back.
void BeforeHide(Button& closeButton);

} // namespace StructureScreens

/// The screen behind a structure's button. It gives the joystick back as it closes.
class StructureScreen : public UIPanel {
    ENGINE_TYPE(StructureScreen, UIPanel)

protected:
    void Start() override;
    /// Clicks and hides; a screen may close without the click.
    virtual void OnCloseButtonClicked();
    void AfterShow() override;
    void BeforeHide() override;

private:
    Ref<Button> m_CloseButton;
};

} // namespace Pelanor
