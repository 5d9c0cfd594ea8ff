#pragma once

#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Pelanor {

/// Where the HUD lies on the screen: the pictures of its buttons and panels (the level, the currencies, the objective,
/// the sidebars, the bottom bar), and what lies outside the safe area. A word that stands in the world and passes under
/// one of them would peek out half hidden.
namespace HudCover {

/// The screen rectangles, worked out once a frame.
const std::vector<Rect>& Rects();
bool Covers(const Rect& box);
/// The screen box of a label's words, which is narrower than its rectangle.
Rect WordBox(Text& text);

} // namespace HudCover

/// Fades a label of the world out while its words lie under the HUD, and back in once they are clear.
class FadeUnderHud : public Component {
    ENGINE_TYPE(FadeUnderHud, Component)

private:
    void LateUpdate() override;
    void OnDisable() override;

    Ref<Text> m_Text;
    Ref<CanvasGroup> m_Fade;
    float _alpha = 1;
};

} // namespace Pelanor
