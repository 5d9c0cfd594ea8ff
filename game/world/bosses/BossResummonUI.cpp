#include "game/world/bosses/BossResummonUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/world/bosses/BossResummonHandler.h"

namespace Pelanor {

REGISTER(BossResummonTierCardUI, m_Button, m_SelectedBackground, m_Lock, m_TierText);
REGISTER(BossResummonUI, m_Resummon0Local, m_InfoHealthLabel, m_InfoDamageLabel, m_BossNameText, m_SummonButtonText,
         m_InfoHealthText, m_InfoDamageText, m_MeatRewardCard, m_GemRewardCard, m_SummonButton, m_CloseButton,
         m_BossImage, m_TierCardTemplate, m_TierContent);

namespace {

void SetupRewardCard(CardViewBase& card, const std::shared_ptr<CurrencyRewardData>& reward)
{
    card.SetObjectActive(reward != nullptr);
    if (reward)
        card.Setup(reward);
}

} // namespace

void BossResummonTierCardUI::Start()
{
    m_Button->OnClick.Subscribe(this, [this] { _onSelected(TierNumber); });
}

void BossResummonTierCardUI::Setup(int tierNumber, bool unlocked, bool selected, Callback<int> onSelected)
{
    TierNumber = tierNumber;
    _onSelected = onSelected;
    m_TierText->SetText(unlocked ? std::to_string(tierNumber) : "");
    m_Lock->SetActive(!unlocked);
    m_Button->SetInteractable(unlocked);
    m_SelectedBackground->SetActive(unlocked && selected);
}

void BossResummonUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    m_SummonButton->OnClick.Subscribe(this, &BossResummonUI::OnSummonButtonClicked);
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        Hide(_resummonHandler, false);
    });
    BossResummonHandler::ResummonCurrency()->Update.Subscribe(this, &BossResummonUI::RefreshSummonCost);
}

void BossResummonUI::Show(Ref<BossResummonHandler> handler)
{
    _resummonHandler = handler;
    _isClosing = _summonAfterHide = false;
    const Ref<EnemyEntityData> boss = handler->BossData();
    m_BossNameText->SetText(boss->GetLocalizedName());
    m_BossImage->SetSprite(boss->m_FullIcon ? boss->m_FullIcon : boss->m_Icon);
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    PlayShow();
    RefreshTierSelection();
}

void BossResummonUI::BuildTierCards()
{
    while (Count(_tierCards) <= _resummonHandler->MaximumTierIndex())
        _tierCards.push_back(Instantiate(m_TierCardTemplate, m_TierContent));
    for (int i = 0; i < Count(_tierCards); ++i) {
        _tierCards[i]->SetObjectActive(_resummonHandler->HasTierAt(i));
        _tierCards[i]->Setup(i + 1, _resummonHandler->IsTierUnlocked(i), i == _resummonHandler->SelectedTierIndex(),
                             {this, &BossResummonUI::OnTierSelected});
    }
}

void BossResummonUI::RefreshTierSelection()
{
    BuildTierCards();
    const ResummonRewards rewards = _resummonHandler->GetRewardPreview();
    SetupRewardCard(*m_MeatRewardCard, rewards.meat);
    SetupRewardCard(*m_GemRewardCard, rewards.gems);

    constexpr std::string_view Line = "{0} x{1:0.0###}";
    const EntityTier& tier = _resummonHandler->GetTierAt(_resummonHandler->SelectedTierIndex());
    m_InfoHealthText->SetText(Format::Composite(Line, m_InfoHealthLabel.Get(), tier.HealthMultiplier));
    m_InfoDamageText->SetText(Format::Composite(Line, m_InfoDamageLabel.Get(), tier.DamageMultiplier));
    RefreshSummonCost();
}

void BossResummonUI::RefreshSummonCost()
{
    if (!_resummonHandler)
        return;
    const int tier = _resummonHandler->SelectedTierIndex();
    m_SummonButtonText->SetText(
        m_Resummon0Local, fmt::format("{}<color=#{}>{}</color>", BossResummonHandler::ResummonCurrency()->TMPSpriteText,
                                      _resummonHandler->CanAffordTier(tier) ? "FFFFFF" : "FF0000",
                                      Helper::GetRoundUpNumbersAsString(_resummonHandler->GetResummonCostAt(tier))));
}

void BossResummonUI::OnTierSelected(int tierNumber)
{
    if (!_isClosing && _resummonHandler && _resummonHandler->TrySelectTier(tierNumber - 1))
        AudioManager::ButtonClick();
}

void BossResummonUI::OnSummonButtonClicked()
{
    if (_isClosing || !_resummonHandler)
        return;
    AudioManager::ButtonClick();
    if (!_resummonHandler->TrySummonSelectedTier() && CurrencyTopUpUI::Instance)
        CurrencyTopUpUI::Instance->Show(BossResummonHandler::ResummonCurrency(),
                                        _resummonHandler->GetResummonCostAt(_resummonHandler->SelectedTierIndex()),
                                        true);
}

void BossResummonUI::Hide(Ref<BossResummonHandler> handler, bool summonSelectedTierAfterHide)
{
    if (!handler || handler != _resummonHandler || std::exchange(_isClosing, true))
        return;
    _summonAfterHide = summonSelectedTierAfterHide;
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    PlayHide();
}

void BossResummonUI::AfterHide()
{
    _isClosing = false;
    if (const Ref<BossResummonHandler> handler = std::exchange(_resummonHandler, nullptr))
        handler->OnReSummonUIHidden(this, _summonAfterHide);
}

} // namespace Pelanor
