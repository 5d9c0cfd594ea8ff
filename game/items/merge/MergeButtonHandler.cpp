/*
 * Connects the open and close buttons to ItemMergePanel and to the screen states that go with
 * them. The buttons are listened to only while this component is enabled.
 */
#include "game/items/merge/MergeButtonHandler.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIWidget.h"
#include "game/boot/audio/AudioManager.h"
#include "game/items/merge/ItemMergePanel.h"

namespace Pelanor {

REGISTER(MergeButtonHandler, m_ItemMergePanel, m_MergeButton, m_MergeCloseButton, m_MergeOpenState, m_MergeCloseState);

void MergeButtonHandler::OnEnable()
{
    m_MergeButton->OnClick.Subscribe(this, &MergeButtonHandler::OnMergeButtonClick);
    m_MergeCloseButton->OnClick.Subscribe(this, &MergeButtonHandler::OnMergeCloseButtonClick);
}

void MergeButtonHandler::OnDisable()
{
    m_MergeButton->OnClick.Unsubscribe(this, &MergeButtonHandler::OnMergeButtonClick);
    m_MergeCloseButton->OnClick.Unsubscribe(this, &MergeButtonHandler::OnMergeCloseButtonClick);
}

void MergeButtonHandler::SetMergeButtonVisibility(bool visible) { m_MergeButton->SetObjectActive(visible); }

void MergeButtonHandler::OnMergeButtonClick()
{
    AudioManager::ButtonClick();
    // The panel is prepared before the open state runs, and on closing it is reset before the
    // close state, so each state acts on a panel that has already switched.
    m_ItemMergePanel->PrepareForMerge();
    m_MergeOpenState.Execute();
}

void MergeButtonHandler::OnMergeCloseButtonClick()
{
    m_ItemMergePanel->ResetMergeMode();
    m_MergeCloseState.Execute();
}

} // namespace Pelanor
