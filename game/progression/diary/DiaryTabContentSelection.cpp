/*
 * Switches between contents that share one place on the screen, driven by a row of buttons. Start
 * connects the buttons and opens the default content; a click is checked against both lists and
 * then goes through SwitchToTab, which changes the contents first and the buttons last.
 */
#include "game/progression/diary/DiaryTabContentSelection.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(DiaryTabContentSelection, m_Contents, m_NavButtons, m_DefaultTabIndex, SwitchToTab);

void DiaryTabContentSelection::Start()
{
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < Count(m_NavButtons); ++i)
        m_NavButtons[i]->OnClick.Subscribe(this, [this, i] { OnTabButtonClicked(i); });
    if (!m_NavButtons.empty() && !m_Contents.empty())
        SwitchToTab(m_DefaultTabIndex);
}

void DiaryTabContentSelection::OnDestroy()
{
    for (const Ref<Button>& button : m_NavButtons)
        if (button)
            button->OnClick.Clear();
}

void DiaryTabContentSelection::OnTabButtonClicked(int tabIndex)
{
    if (tabIndex < 0 || tabIndex >= Count(m_Contents) || tabIndex >= Count(m_NavButtons))
        return Log::Warning("Invalid tab index: {}", tabIndex);
    SwitchToTab(tabIndex);
}

void DiaryTabContentSelection::SwitchToTab(int tabIndex)
{
    // A default index out of range would otherwise switch to a content that is not there.
    if (tabIndex == _currentTabIndex || tabIndex < 0 || tabIndex >= Count(m_Contents))
        return;
    // Hiding everything first means the previous content needs no special treatment, even on the
    // first switch, when the current index is still -1.
    for (const Ref<RectTransform>& content : m_Contents)
        content->SetObjectActive(false);
    m_Contents[tabIndex]->SetObjectActive(true);
    _currentTabIndex = tabIndex;
    // Reads _currentTabIndex, so it has to follow the assignment.
    UpdateButtons();
}

void DiaryTabContentSelection::UpdateButtons()
{
    for (int i = 0; i < Count(m_NavButtons); ++i) {
        const bool active = i == _currentTabIndex;
        m_NavButtons[i]->NormalColor = active ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1);
        // Which also shows the new colour.
        m_NavButtons[i]->SetInteractable(!active);
    }
}

} // namespace Pelanor
