#pragma once

#include "engine/ui/Sprite.h"
#include "framework/ui/KesButton.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestra {
namespace UI {

struct SpriteState {
    OptionalRef<Sprite> highlighted, pressed, selected, disabled;

    FIELDS(highlighted, pressed, selected, disabled)
};

struct ColorBlock {
    Color normal, highlighted, pressed, selected, disabled;

    FIELDS(normal, highlighted, pressed, selected, disabled)
};

/// Makes the image or text on its object follow a button's states, with sprites and colours of its own.
class ButtonTransitionResponse : public Component {
    ENGINE_TYPE(ButtonTransitionResponse, Component)

public:
    ENGINE_NESTED_ENUM(TargetType, Image, Text);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(SelectionState selectionState);
    std::pair<Ref<Sprite>, Color> LookOf(SelectionState selectionState) const;

    Ref<KesButton> m_Button;
    TargetType m_TargetType = TargetType::Image;
    bool m_SpriteSwap = false;
    SpriteState m_SpriteState;
    bool m_ColorTint = false;
    ColorBlock m_ColorBlock;

    Ref<Image> _image;
    Ref<Text> _textComponent;
};

} // namespace UI

using UI::ButtonTransitionResponse;
using UI::ColorBlock;
using UI::SpriteState;

} // namespace Kestra
