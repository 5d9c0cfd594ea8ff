/*
 * Switches toggles and keeps those of a group exclusive. Taps go through `SetIsOn`, which stores
 * the state, turns off the rest of the group, then updates the marks and raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Register.h"

namespace Engine {

REGISTER(Toggle, m_IsOn, Checkmark, OffMark, Group, OnValueChanged);
REGISTER(ToggleGroup, AllowSwitchOff);

void Toggle::SetIsOn(bool on, Notify notify)
{
    if (std::exchange(m_IsOn, on) == on)
        return;
    // The nested calls pass false, so they go no further, and the others report off before this
    // one reports on.
    if (on && Group)
        for (const Ref<Toggle>& other : Group->Members())
            if (other != this)
                other->SetIsOn(false, notify);
    ShowMarks();
    if (notify == Notify::Yes)
        OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable() && !(m_IsOn && Group && !Group->AllowSwitchOff))
        SetIsOn(!m_IsOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowMarks();
}

void Toggle::ShowMarks()
{
    if (Checkmark)
        Checkmark->SetActive(m_IsOn);
    if (OffMark)
        OffMark->SetActive(!m_IsOn);
}

Ref<Toggle> ToggleGroup::Current() const
{
    for (const Ref<Toggle>& toggle : Members())
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

// Includes inactive toggles, so that hidden ones are switched off too, and drops those below it
// that name another group or none.
std::vector<Ref<Toggle>> ToggleGroup::Members() const
{
    std::vector<Ref<Toggle>> members = GetComponentsInChildren<Toggle>(Inactive::Include);
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return toggle->Group != this; });
    return members;
}

} // namespace Engine
