/*
 * Each of two buttons writes its side into the store and into a sample asset, both in memory, and
 * the screen opens with the text stored before.
 */
#include "framework/save/SaveTest.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"

namespace Kestra {

REGISTER(PlayerDataTest, Level, Name, RoleType, m_DictData);
REGISTER(SaveTest, m_RightButton, m_LeftButton, m_Text, m_PlayerName, m_PlayerDataTest);

void SaveTest::OnCreate()
{
    m_RightButton->OnClick.Subscribe(this, [this] { Choose("Right"); });
    m_LeftButton->OnClick.Subscribe(this, [this] { Choose("Left"); });
    m_Text->SetText(SaveSystem::GetString(TEST, "Not Saved"));
    m_PlayerName->SetText(m_PlayerDataTest->Name);
}

void SaveTest::Choose(const std::string& side)
{
    m_Text->SetText(side + " button was clicked");
    // Keeps the whole sentence, such as "Left button was clicked", for `OnCreate` to show; the
    // asset gets only "Left".
    SaveSystem::SetString(TEST, m_Text->GetText());
    m_PlayerName->SetText(side);
    m_PlayerDataTest->Name = side;
}

} // namespace Kestra
