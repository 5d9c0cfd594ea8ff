#include "game/ui/tabs/SimpleTabHandler.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/boot/audio/AudioManager.h"

namespace Pelanor {

REGISTER(SimpleTab);
REGISTER(SimpleTabButton, m_Button, m_Bg, m_Text, m_NormalSprite, m_SelectedSprite, m_NormalTextColor,
         m_SelectedTextColor, m_Timeline);
REGISTER(SimpleTabHandler, m_TabsData, m_TabTitleTxt);

void SimpleTabButton::SetLabel(const LocalizedString& label) { m_Text->SetText(label); }

Event<>& SimpleTabButton::OnClick() { return m_Button->OnClick; }

void SimpleTabButton::SetAsSelected(bool isSelected)
{
    if (m_Timeline)
        m_Timeline->Play();
    m_Bg->SetSprite(isSelected ? m_SelectedSprite : m_NormalSprite);
    m_Text->SetColor(isSelected ? m_SelectedTextColor : m_NormalTextColor);
}

void SimpleTabHandler::OnCreate()
{
    for (int i = 0; i < Count(m_TabsData); ++i) {
        const TabData& data = m_TabsData[i];
        data.Tab->Hide();
        data.TabButton->SetLabel(data.Name);
        data.TabButton->SetAsSelected(false);
        data.TabButton->OnClick().Subscribe(this, [this, i] {
            AudioManager::ButtonClick();
            SwitchToTab(i);
        });
    }
}

void SimpleTabHandler::SwitchToTab(int tabIndex)
{
    // An index outside the list keeps the current tab.
    if (tabIndex < 0 || tabIndex >= Count(m_TabsData))
        return;
    const TabData* next = &m_TabsData[tabIndex];
    if (next == CurrentData)
        return;
    if (CurrentData) {
        CurrentData->Tab->Hide();
        CurrentData->TabButton->SetAsSelected(false);
    }
    CurrentData = next;
    next->Tab->Show();
    next->TabButton->SetAsSelected(true);
    if (m_TabTitleTxt)
        m_TabTitleTxt->SetText(next->Name);
}

} // namespace Pelanor
