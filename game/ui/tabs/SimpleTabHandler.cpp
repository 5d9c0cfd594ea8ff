/*
 * Switches between the pages of a tab group, by click or by index. Both ways end in Activate,
 * which closes the current page before it opens the next, so one page at most is open through it.
 * A button only reports its click and changes its look; the handler decides what is selected.
 * CurrentData points into m_TabsData, so that list must not be resized after the first switch.
 */
#include "game/ui/tabs/SimpleTabHandler.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/boot/audio/AudioManager.h"

namespace Pelanor::UI::Achievements {

REGISTER(SimpleTab);
REGISTER(SimpleTabButton, m_Button, m_Bg, m_Text, m_NormalSprite, m_NormalTextColor, m_SelectedSprite,
         m_SelectedTextColor, m_Timeline);
REGISTER(SimpleTabHandler, m_TabsData, m_TabTitleTxt);

void SimpleTabButton::OnCreate()
{
    m_Button->OnClick.Subscribe(this, [this] { OnClick.Raise(Ref<SimpleTabButton>(this)); });
}

void SimpleTabButton::SetLabel(std::string label) { m_Text->SetText(std::move(label)); }

void SimpleTabButton::SetAsSelected(bool isSelected, bool animate)
{
    if (m_Timeline)
        m_Timeline->Play();
    // A look still waiting would land after this one. If a tab is selected with animation and
    // deselected at once, the old callback would paint it selected again.
    if (_sequence)
        _sequence.Kill();
    if (animate)
        _sequence = Sequence::Create(this).AppendCallback(this, [this, isSelected] { ApplyLook(isSelected); });
    else
        ApplyLook(isSelected);
}

void SimpleTabButton::ApplyLook(bool isSelected)
{
    m_Bg->SetSprite(isSelected ? m_SelectedSprite : m_NormalSprite);
    m_Text->SetColor(isSelected ? m_SelectedTextColor : m_NormalTextColor);
}

void SimpleTabHandler::OnCreate()
{
    for (const TabData& data : m_TabsData) {
        // All pages are closed here while CurrentData is left alone, so the first SwitchToTab has
        // to come after this.
        data.Tab->Hide();
        data.TabButton->m_Text->SetText(data.Name);
        data.TabButton->SetAsSelected(false, false);
        data.TabButton->OnClick.Subscribe(this, &SimpleTabHandler::OnTabClicked);
    }
}

void SimpleTabHandler::OnTabClicked(Ref<SimpleTabButton> button)
{
    AudioManager::ButtonClick();
    Activate(button, true);
}

void SimpleTabHandler::SwitchToTab(int tabIndex)
{
    if (tabIndex < 0 || tabIndex >= Count(m_TabsData))
        return;
    Activate(m_TabsData[tabIndex].TabButton, false);
}

void SimpleTabHandler::Activate(const Ref<SimpleTabButton>& button, bool animate)
{
    const auto next = std::ranges::find(m_TabsData, button, &TabData::TabButton);
    // A button that is not ours keeps the current tab, rather than making the list's end current.
    if (next == m_TabsData.end())
        return;
    if (CurrentData && CurrentData->TabButton) {
        // Choosing the open tab again changes nothing, though a click has already played its
        // sound.
        if (CurrentData->TabButton == button)
            return;
        CurrentData->Tab->Hide();
        CurrentData->TabButton->SetAsSelected(false, animate);
    }
    CurrentData = &*next;
    next->Tab->Show();
    // Written again from the translated name, which replaces any label given through SetLabel.
    next->TabButton->m_Text->SetText(next->Name);
    next->TabButton->SetAsSelected(true, animate);
    if (m_TabTitleTxt)
        m_TabTitleTxt->SetText(next->Name);
}

} // namespace Pelanor::UI::Achievements
