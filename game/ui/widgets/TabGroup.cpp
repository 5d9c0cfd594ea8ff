/*
 * Keeps one tab of a bar selected and shows the objects that belong to it. Start numbers the
 * buttons and hands each a callback to TrySelectTab, so a press travels from the button to the
 * group, which switches the tabs and raises TabSelectEvent.
 */
#include "game/ui/widgets/TabGroup.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"

namespace Pelanor {

REGISTER(TabButton, m_Button, m_ObjectsToShowOnSelect, m_ObjectsHideOnDeselect);

void TabButton::Initialize(int index, Callback<Ref<TabButton>> selectTabAction)
{
    Index = index;
    _selectTabAction = std::move(selectTabAction);
    IsSelected = false;
    // Once, however often the group sets it up.
    m_Button->OnClick.Unsubscribe(this, &TabButton::OnButtonClicked);
    m_Button->OnClick.Subscribe(this, &TabButton::OnButtonClicked);
}

void TabButton::Select()
{
    IsSelected = true;
    for (const Ref<SceneObject>& object : m_ObjectsToShowOnSelect)
        object->SetActive(true);
}

// Without m_ObjectsHideOnDeselect only the flag changes, and the objects stay as they are.
void TabButton::Deselect()
{
    IsSelected = false;
    if (!m_ObjectsHideOnDeselect)
        return;
    for (const Ref<SceneObject>& object : m_ObjectsToShowOnSelect)
        object->SetActive(false);
}

void TabButton::OnButtonClicked()
{
    if (!_selectTabAction)
        return Log::Warning("Select tab action is not set for TabButton with index: {}", Index);
    _selectTabAction(this);
}

REGISTER(TabGroup, m_TabButtons, m_SelectedTabIndex);

void TabGroup::Start()
{
    if (m_TabButtons.empty())
        return Log::Error("TabGroup: No TabButtons assigned or empty list.");
    for (int i = 0; i < Count(m_TabButtons); ++i) {
        // Initialize clears the flag but leaves the objects alone, so Deselect has to hide them.
        m_TabButtons[i]->Deselect();
        m_TabButtons[i]->Initialize(i, {this, &TabGroup::TrySelectTab});
    }
    // An authored index past the buttons would select nothing.
    m_SelectedTabIndex = std::clamp(m_SelectedTabIndex, 0, Count(m_TabButtons) - 1);
    // This first selection raises no event.
    m_TabButtons[m_SelectedTabIndex]->Select();
}

void TabGroup::TrySelectTab(Ref<TabButton> tab)
{
    // A press on the open tab is still reported, with false, so listeners can react to a repeated
    // tap.
    if (tab->Index == m_SelectedTabIndex)
        return Raise(m_SelectedTabIndex, false);
    // The old tab goes first, so an object that both tabs list ends up shown.
    if (InRange(m_TabButtons, m_SelectedTabIndex))
        m_TabButtons[m_SelectedTabIndex]->Deselect();
    tab->Select();
    m_SelectedTabIndex = tab->Index;
    Raise(m_SelectedTabIndex, true);
}

void TabGroup::ResetToFirstTab()
{
    if (m_TabButtons.empty())
        return;
    if (InRange(m_TabButtons, m_SelectedTabIndex))
        m_TabButtons[m_SelectedTabIndex]->Deselect();
    m_SelectedTabIndex = 0;
    m_TabButtons[0]->Select();
    // Reports a change even when the first tab was already selected.
    Raise(0, true);
}

} // namespace Pelanor
