/*
 * Pays a one-time reward for opening a social page and remembers the claim in the save. The
 * manager hands each link to a button entry, and the entry draws itself from the link's saved
 * claim, not from a flag of its own. A claim opens the page, saves, adds the currency, redraws the
 * entry and raises OnCurrencyClaimed. After that the claimed overlay takes the button's place and
 * only opens the page. The popup at the end just shows and hides its panel.
 */
#include "game/ui/social/SocialMedia.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/ui/currency/CurrencyController.h"

namespace Pelanor::UI::SocialMedia {

REGISTER(SocialMediaLinkSO, m_PlatformName, m_LocalizedName, m_AndroidURL, m_Icon, m_CurrencyReward, m_NormalColor,
         m_DisabledColor);
REGISTER(SocialMediaDataManager, m_SocialMediaLinks);
REGISTER(SocialMediaButtonController, m_IconImage, m_RewardIcon, m_GetButton, m_ValueText, m_BtnNameText,
         m_ClaimedOverlay, m_SocialMediaData);
REGISTER(SocialMediaUIManager, m_SocialMediaDataManager, m_SocialMediaButtons);
REGISTER(SnsPopupUI, m_SnsPopupOpenBtn, m_CloseButton);

// Only the value 1 counts as claimed.
bool SocialMediaLinkSO::IsClaimed() const { return SaveSystem::GetInt(SaveKey()) == 1; }

void SocialMediaLinkSO::SetClaimed(bool claimed) const
{
    SaveSystem::SetInt(SaveKey(), claimed ? 1 : 0);
    SaveSystem::Save();
}

void SocialMediaDataManager::ResetAllClaims() const
{
    // Empty slots are skipped; each link writes and saves its own claim.
    for (const Ref<SocialMediaLinkSO>& link : m_SocialMediaLinks)
        if (link)
            link->SetClaimed(false);
}

// Binds the entry to a link, which must not be null. May be called again with the same or another
// link, since old click handlers are removed first.
void SocialMediaButtonController::Initialize(Ref<SocialMediaLinkSO> data)
{
    m_SocialMediaData = data;
    m_RewardIcon->SetSprite(data->m_CurrencyReward.GetRewardIcon());
    m_ValueText->SetText(std::to_string(data->m_CurrencyReward.GetRewardAmount()));
    m_IconImage->SetSprite(data->m_Icon);
    m_BtnNameText->SetText(data->m_LocalizedName.Get());
    // Removes the handlers of other listeners too, so anything else that wants this click has to
    // subscribe after Initialize.
    m_GetButton->OnClick.Clear();
    m_GetButton->OnClick.Subscribe(this, &SocialMediaButtonController::OnGetButtonClicked);
    // The overlay's button is optional; without one a claimed entry cannot be used to visit the
    // page.
    if (const Ref<Button> visit = m_ClaimedOverlay->GetComponent<Button>()) {
        // Once, however often the list is set up.
        visit->OnClick.UnsubscribeAll(this);
        visit->OnClick.Subscribe(this, &SocialMediaButtonController::OnVisitBtnClicked);
    }
    // Comes last, because for a claimed link it replaces the reward amount written above.
    UpdateButtonState();
}

// Draws the entry from the saved claim, so it has to be called again after each change of that
// claim.
void SocialMediaButtonController::UpdateButtonState()
{
    const Ref<SocialMediaLinkSO> data = m_SocialMediaData;
    const bool claimed = data->IsClaimed();
    m_GetButton->SetInteractable(!claimed);
    // Only the colour for the state about to show is set; the other keeps its value until it is
    // needed.
    if (claimed)
        m_GetButton->DisabledColor = data->m_DisabledColor;
    else
        m_GetButton->NormalColor = data->m_NormalColor;
    // A button already shown would keep its old tint until its state next changed.
    m_GetButton->RefreshState();
    m_GetButton->SetObjectActive(!claimed);
    if (claimed) {
        m_ValueText->SetText(Strings::ToUpper(LocalizationManager::Instance->CommonFields.Claimed.Get()));
        m_ValueText->SetColor(data->m_DisabledColor);
    } else {
        m_ValueText->SetText(std::to_string(data->m_CurrencyReward.GetRewardAmount()));
        m_ValueText->SetColor(Color(1, 1, 1, 1));
    }
    m_ClaimedOverlay->SetActive(claimed);
}

void SocialMediaButtonController::OnGetButtonClicked()
{
    const Ref<SocialMediaLinkSO> data = m_SocialMediaData;
    Application::OpenUrl(data->GetURL());
    // Saved before the currency is added and before UpdateButtonState, which reads the claim back
    // to decide what to show.
    data->SetClaimed(true);
    const int64_t amount = data->m_CurrencyReward.GetRewardAmount();
    if (CurrencyController::Instance)
        CurrencyController::Instance->AddCurrency(data->m_CurrencyReward.Currency(), amount,
                                                  m_GetButton->GetTransform()->Position());
    UpdateButtonState();
    OnCurrencyClaimed.Raise(amount);
}

void SocialMediaButtonController::OnVisitBtnClicked() { Application::OpenUrl(m_SocialMediaData->GetURL()); }

void SocialMediaUIManager::InitializeUI()
{
    // Runs at every enable, so claims changed while the list was closed are picked up.
    SetupUI();
    // Once: the list is enabled again at every opening.
    SocialMediaButtonController::OnCurrencyClaimed.UnsubscribeAll(this);
    SocialMediaButtonController::OnCurrencyClaimed.Subscribe(this, &SocialMediaUIManager::OnClaimed);
}

void SocialMediaUIManager::SetupUI()
{
    if (!m_SocialMediaDataManager)
        return;
    const auto& links = m_SocialMediaDataManager->m_SocialMediaLinks;
    // Entries past the links stay hidden; links past the entries are not shown.
    for (int i = 0; i < Count(m_SocialMediaButtons); i++) {
        // A null link hides its own entry and moves nothing up. With links A, null, C and four
        // entries, entries 0 and 2 show and 1 and 3 are hidden.
        const bool shown = i < Count(links) && links[i];
        m_SocialMediaButtons[i]->GetSceneObject()->SetActive(shown);
        if (shown)
            m_SocialMediaButtons[i]->Initialize(links[i]);
    }
}

void SocialMediaUIManager::ResetAllClaims()
{
    if (!m_SocialMediaDataManager)
        return;
    m_SocialMediaDataManager->ResetAllClaims();
    // The entries do not watch the save, so they are set up again to show the rewards as
    // unclaimed.
    SetupUI();
}

void SnsPopupUI::Start()
{
    // The panel's own start comes before the buttons that can show or hide it.
    UIPanel::Start();
    m_CloseButton->OnClick.Subscribe(this, &SnsPopupUI::OnCloseButtonClicked);
    // Without an open button, the panel has to be shown from elsewhere.
    if (m_SnsPopupOpenBtn)
        m_SnsPopupOpenBtn->OnClick.Subscribe(this, &SnsPopupUI::OnOpenButtonClicked);
}

void SnsPopupUI::OnOpenButtonClicked()
{
    AudioManager::ButtonClick();
    PlayShow();
}

void SnsPopupUI::OnCloseButtonClicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

} // namespace Pelanor::UI::SocialMedia
