/*
 * Copies a button's state onto an image or text as a sprite, a colour or both. Enabling caches the
 * target graphic, applies the button's present state and then subscribes to later changes;
 * disabling drops the subscription. Every state goes through one lookup that gives a sprite and
 * colour pair, and the two flags decide which half is used.
 */
#include "framework/ui/ButtonTransitionResponse.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace Kestra::UI {

REGISTER(ButtonTransitionResponse, m_Button, m_TargetType, m_SpriteSwap, m_SpriteState, m_ColorTint, m_ColorBlock);

void ButtonTransitionResponse::OnEnable()
{
    if (m_TargetType == TargetType::Image)
        _image = GetComponent<Image>();
    else
        _textComponent = GetComponent<Text>();
    // Changes raised while this was disabled went unheard, so the present state is applied once by
    // hand.
    Apply(m_Button->CurrentSelectionState());
    m_Button->OnStateTransition.Subscribe(this, &ButtonTransitionResponse::Apply);
}

void ButtonTransitionResponse::OnDisable()
{
    if (m_Button)
        m_Button->OnStateTransition.UnsubscribeAll(this);
}

void ButtonTransitionResponse::Apply(SelectionState selectionState)
{
    const Ref<Graphic> target = m_TargetType == TargetType::Image ? Ref<Graphic>(_image) : Ref<Graphic>(_textComponent);
    if (!target)
        return;
    const auto [sprite, color] = LookOf(selectionState);
    // Only an image can swap sprites. Normal passes a null sprite, as SpriteState has no entry for
    // it.
    if (_image && m_SpriteSwap)
        _image->SetOverrideSprite(sprite);
    if (m_ColorTint)
        target->SetColor(color);
}

std::pair<Ref<Sprite>, Color> ButtonTransitionResponse::LookOf(SelectionState selectionState) const
{
    switch (selectionState) {
    case SelectionState::Normal: return {nullptr, m_ColorBlock.normal};
    case SelectionState::Highlighted: return {m_SpriteState.highlighted, m_ColorBlock.highlighted};
    case SelectionState::Pressed: return {m_SpriteState.pressed, m_ColorBlock.pressed};
    case SelectionState::Selected: return {m_SpriteState.selected, m_ColorBlock.selected};
    case SelectionState::Disabled: return {m_SpriteState.disabled, m_ColorBlock.disabled};
    }
    // Reached only by a value outside the five states.
    throw std::out_of_range("selectionState");
}

} // namespace Kestra::UI
