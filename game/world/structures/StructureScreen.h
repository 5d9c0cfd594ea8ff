#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Pelanor {

// The close steps that every structure's screen takes; each screen derives the panel and holds its own close button.
namespace StructureScreens {

/// The click sound, then the hide animation.
void Close(UIPanel& screen);
void AfterShow(Button& closeButton);
/// Gives the joystick back.
void BeforeHide(Button& closeButton);

} // namespace StructureScreens

} // namespace Pelanor
