/*
 * Shows the languages as tiles and switches only once the choice is applied. A tap goes from the
 * tile through its callback to the panel, which stores the code as pending and fills all tiles
 * anew from the controller. The apply button follows from comparing the pending code with the one
 * in use. A successful switch ends with a reload of the current chapter.
 */
#include "game/ui/settings/LanguageSettingsUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/localization/LocalizationSettings.h"
#include "game/world/boosters/StatBoostManager.h"

namespace Pelanor {

REGISTER(LanguageSettingTile, m_Button, m_Title, m_BgImage, m_SelectedState, m_InactiveState, m_ActiveState);
REGISTER(LanguageSettingsUI, m_CloseButton, m_ApplyButton, m_Tiles);

// Runs again for the same tile at each refresh, so the old subscription goes first; otherwise one
// tap would be handled once for every refresh so far.
void LanguageSettingTile::Initialize(const LanguageOption& languageOption, Callback<LanguageOption> clicked)
{
    _languageOption = languageOption;
    _clicked = clicked;
    SetTitle(languageOption.DisplayName());
    SetState(languageOption);
    m_Button->OnClick.UnsubscribeAll(this);
    m_Button->OnClick.Subscribe(this, &LanguageSettingTile::Clicked);
}

void LanguageSettingTile::OnDestroy()
{
    if (m_Button)
        m_Button->OnClick.UnsubscribeAll(this);
}

void LanguageSettingTile::SetTitle(std::string title) { m_Title->SetText(std::move(title)); }

void LanguageSettingTile::SetState(const LanguageOption& languageOption)
{
    if (!m_BgImage)
        return;
    // Selected wins over active: the language in use has the selected colour until another is
    // marked, and then turns to the active one.
    const Color unselected = languageOption.IsActive() ? m_ActiveState : m_InactiveState;
    m_BgImage->SetColor(languageOption.IsSelected() ? m_SelectedState : unselected);
}

void LanguageSettingTile::Clicked()
{
    // A copy, since the handler initialises this tile again.
    const Callback<LanguageOption> clicked = _clicked;
    clicked(_languageOption);
}

void LanguageSettingsUI::OnCreate()
{
    UIPanel::OnCreate();
    // Tiles set in the content are kept. The search includes inactive ones, as RefreshTiles
    // switches off those it has no language for.
    if (m_Tiles.empty())
        m_Tiles = GetComponentsInChildren<LanguageSettingTile>(Inactive::Include);
}

void LanguageSettingsUI::Start()
{
    UIPanel::Start();
    if (m_CloseButton)
        m_CloseButton->OnClick.Subscribe(this, &LanguageSettingsUI::OnCloseButtonClick);
    if (m_ApplyButton)
        m_ApplyButton->OnClick.Subscribe(this, &LanguageSettingsUI::OnApplyButtonClick);
    ResetPendingSelection();
    RefreshTiles();
}

// A choice that was marked but not applied is dropped here, so the picker opens on the language in
// use.
void LanguageSettingsUI::BeforeShow()
{
    UIPanel::BeforeShow();
    ResetPendingSelection();
    RefreshTiles();
}

void LanguageSettingsUI::OnDestroy()
{
    UIPanel::OnDestroy();
    if (m_CloseButton)
        m_CloseButton->OnClick.UnsubscribeAll(this);
    if (m_ApplyButton)
        m_ApplyButton->OnClick.UnsubscribeAll(this);
}

bool LanguageSettingsUI::HasPendingLanguageChange() const
{
    return !_pendingLocaleCode.empty() && _pendingLocaleCode != LocalizationSettings::GetCurrentLocaleCode();
}

void LanguageSettingsUI::ResetPendingSelection()
{
    // Pending starts equal to the code in use, which HasPendingLanguageChange takes as no change.
    _pendingLocaleCode = LocalizationSettings::GetCurrentLocaleCode();
    RefreshApplyButtonState();
}

void LanguageSettingsUI::RefreshTiles()
{
    if (m_Tiles.empty())
        return;
    const std::vector<LanguageOption> options = _controller->GetLanguageOptions(_pendingLocaleCode);
    // With five tiles and three options, tiles 0 to 2 are filled and 3 and 4 switched off. A tile
    // that was off comes back when the list grows.
    for (int i = 0; i < Count(m_Tiles); ++i) {
        m_Tiles[i]->SetObjectActive(InRange(options, i));
        if (InRange(options, i))
            m_Tiles[i]->Initialize(options[i], {this, &LanguageSettingsUI::OnLanguageSelected});
    }
    RefreshApplyButtonState();
}

void LanguageSettingsUI::RefreshApplyButtonState()
{
    if (m_ApplyButton)
        m_ApplyButton->SetInteractable(HasPendingLanguageChange());
}

void LanguageSettingsUI::OnLanguageSelected(LanguageOption languageOption)
{
    AudioManager::ButtonClick();
    _pendingLocaleCode = languageOption.Code();
    RefreshTiles();
}

void LanguageSettingsUI::OnCloseButtonClick()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void LanguageSettingsUI::OnApplyButtonClick()
{
    if (!HasPendingLanguageChange())
        return;
    AudioManager::ButtonClick();
    // A refused switch puts the mark back on the language in use and leaves the panel open,
    // without a reload.
    if (!_controller->SelectLanguage(_pendingLocaleCode)) {
        ResetPendingSelection();
        RefreshTiles();
        return;
    }
    // The pause menu, from which the picker opens, has set the scale to 0; the reloaded chapter
    // has to run at normal speed.
    Time::SetScale(1);
    PlayHide();
    // The reload only rebuilds the texts: a booster lying out, or one boosting, is still there afterwards.
    StatBoostManager::KeepThroughReload();
    LevelManager::Instance->LoadChapter(LevelManager::Instance->CurrentChapterId());
}

} // namespace Pelanor
