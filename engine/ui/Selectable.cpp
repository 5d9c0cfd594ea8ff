/*
 * Pointer events, selection and SetInteractable change a few flags, and each change ends in
 * RefreshLook, which asks State for the one state that counts and puts its sprite or tint on the
 * target graphic. The selection is a single reference shared by all widgets, so Select refreshes
 * both the one that loses it and the one that gains it.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

Ref<Selectable> s_Selected;

} // namespace

REGISTER(Selectable, m_Interactable, m_Target, Transition, SpriteSwap, NormalColor, HighlightedColor, PressedColor,
         ColorMultiplier, FadeDuration, SelectedColor, DisabledColor, HighlightedSprite, PressedSprite, SelectedSprite,
         DisabledSprite, SetInteractable);

void Selectable::SetInteractable(bool interactable)
{
    m_Interactable = interactable;
    if (!interactable && s_Selected == this)
        Select(nullptr);
    RefreshLook();
}

bool Selectable::IsInteractable() const
{
    return m_Interactable && CanvasGroup::EffectOn(*GetTransform()).interactable;
}

SelectionState Selectable::State() const
{
    // The first match wins: a held widget that is also selected and hovered shows Pressed. Canvas
    // groups are not asked, so one that switches off interaction does not bring up the Disabled
    // look.
    if (!m_Interactable)
        return SelectionState::Disabled;
    if (m_Held)
        return SelectionState::Pressed;
    if (s_Selected == this)
        return SelectionState::Selected;
    return m_Hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

Ref<Graphic> Selectable::TargetGraphic() const { return m_Target ? Ref<Graphic>(m_Target) : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Ref<Graphic> graphic)
{
    m_Target = graphic;
    RefreshLook();
}

Ref<Selectable> Selectable::Selected() { return s_Selected; }

void Selectable::Select(Ref<Selectable> selectable)
{
    // The new selection is in place before either widget is refreshed, so State already answers
    // for it. Selecting the same widget again does nothing.
    const Ref<Selectable> before = std::exchange(s_Selected, selectable);
    if (before == selectable)
        return;
    for (const Ref<Selectable>& changed : {before, selectable}) {
        if (!changed)
            continue;
        changed->RefreshLook();
        changed->OnSelectionChanged(changed == s_Selected);
    }
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    // This asks the canvas groups too, so a press within a group that is switched off does not
    // show as Pressed.
    m_Held = IsInteractable();
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    m_Held = false;
    RefreshLook();
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    m_Hovered = true;
    RefreshLook();
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    m_Hovered = false;
    RefreshLook();
}

void Selectable::OnEnable() { RefreshLook(); }

void Selectable::OnDisable()
{
    // Cleared so that a widget enabled again does not come back held or hovered.
    m_Held = m_Hovered = false;
    if (s_Selected == this)
        Select(nullptr);
    RefreshLook();
}

void Selectable::RefreshLook()
{
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic)
        return;
    const auto show = [&](Color tint, const Ref<Sprite>& sprite) {
        const Ref<Image> image = graphic.As<Image>();
        if (image)
            image->SetOverrideSprite(sprite);
        const Color shown = (image && sprite) || SpriteSwap ? Color::White : tint * ColorMultiplier;
        // A fade still running would go on writing its own tint over the new one.
        m_Fade.Kill();
        if (FadeDuration <= 0 || !IsActiveAndEnabled()) {
            graphic->Surface.tint = shown;
            return;
        }
        m_Fade = Tween::To(
                     graphic, [graphic] { return graphic->Surface.tint; },
                     [graphic](Color value) { graphic->Surface.tint = value; }, shown, FadeDuration)
                     .Unscaled();
    };
    // Even with Transition off a refresh writes to the graphic: its tint goes to white and its
    // override sprite is cleared.
    if (!Transition || !IsEnabled())
        return show(Color::White, nullptr);
    switch (State()) {
    case SelectionState::Normal: return show(NormalColor, nullptr);
    case SelectionState::Highlighted: return show(HighlightedColor, HighlightedSprite);
    case SelectionState::Pressed: return show(PressedColor, PressedSprite);
    case SelectionState::Selected: return show(SelectedColor, SelectedSprite);
    case SelectionState::Disabled: return show(DisabledColor, DisabledSprite);
    }
}

} // namespace Engine
