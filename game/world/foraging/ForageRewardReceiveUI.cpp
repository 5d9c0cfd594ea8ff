#include "game/world/foraging/ForageRewardReceiveUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/data/currencies/Currency.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/ads/RVAdID.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/ads/AdButton.h"
#include "game/world/foraging/ForagingManager.h"

namespace Pelanor {

REGISTER(ForageRewardReceiveUI, m_AdButton, m_BuyButton, m_AdButtonText, m_ResetTimerText, m_BuyButtonText,
         m_BonusRewardCardsUI, m_BonusCanvasGroup, m_PopupShowFx);

namespace {
DailyAdsHandler& DailyAds() { return ForagingManager::Instance->DailyAdsHandler; }
} // namespace

void ForageRewardReceiveUI::Start()
{
    Base::Start();
    m_AdButton->OnClick.Subscribe(this, &ForageRewardReceiveUI::OnAdButtonClick);
    m_BuyButton->OnClick.Subscribe(this, &ForageRewardReceiveUI::OnBuyButtonClick);
    DailyAds().Initialize("Foraging");
    DailyAds().RegisterForFastForwardCallback();
    DailyAds().CheckForDailyReset();
}

void ForageRewardReceiveUI::BeforeShow() { AudioManager::Play(m_PopupShowFx); }

void ForageRewardReceiveUI::BeforeHide()
{
    AudioManager::Play(m_PopupShowFx);
    _bonusRewardsData.clear();
}

void ForageRewardReceiveUI::Update()
{
    if (!IsVisible())
        return;
    const DailyAdsHandler& ads = DailyAds();
    m_ResetTimerText->SetObjectActive(!ads.HasAdsAvailable());
    if (!ads.HasAdsAvailable())
        m_ResetTimerText->SetText(
            LocalizationManager::Instance->CommonFields.ResetsIn.Get(ads.GetFormattedTimeUntilReset()));
}

void ForageRewardReceiveUI::UpdateAdButton()
{
    const DailyAdsHandler& ads = DailyAds();
    m_AdButtonText->SetText(fmt::format("({}/{})", ads.RemainingAds(), ads.MaxDailyAds()));
    if (!ads.HasAdsAvailable() || !AdManager::Instance->IsRewardedAdAvailable())
        return m_AdButton->DisableRefresh();
    m_AdButton->RvButtonShowed(RVAdID::RV_FORAGE_BONUS);
    m_AdButton->EnableRefresh();
}

void ForageRewardReceiveUI::FeedAndInitialize(RewardList rewards, std::string source, Action onComplete)
{
    _bonusRewardsData = ForagingManager::Instance->GetBonusReward(2);
    m_BuyButtonText->SetText(ForagingManager::Instance->BonusRewardBuyCostPrice.GetCurrencyIconWithAmount());
    DailyAds().CheckForDailyReset();
    SetupRewardData(std::move(rewards), std::move(source), onComplete, {});
    LayOutRewards();
    PlayShow();
    UpdateAdButton();
}

void ForageRewardReceiveUI::LayOutRewards()
{
    const bool offersBonus = !_bonusRewardsData.empty();
    m_BonusCanvasGroup->SetAlpha(0);
    m_BonusCanvasGroup->Interactable = m_BonusCanvasGroup->BlocksRaycasts = offersBonus;

    _presentation = Sequence::Create(this)
                        .Unscaled()
                        .AppendInterval(m_ShowDelay)
                        .Append(Tween::Fade(m_TitleCanvasGroup, 1, 0.3f).From(0));
    DisplayRewardCard(_presentation, m_RewardCardsUI, _iRewardsData, RewardProcessType::GiveAtEnd);
    if (offersBonus) {
        _presentation.AppendInterval(0.4f).Append(Tween::Fade(m_BonusCanvasGroup, 1, 0.3f));
        DisplayRewardCard(_presentation, m_BonusRewardCardsUI, _bonusRewardsData, RewardProcessType::GiveAtEnd);
        _presentation.Append(Tween::Scale(m_AdButton->GetTransform(), 1, 0.18f).From(0))
            .Join(Tween::Scale(m_BuyButton->GetTransform(), 1, 0.18f).From(0));
    }
    _presentation.Append(Tween::Scale(m_CollectButton->GetTransform(), 1, 0.3f)).OnComplete(this, [this] {
        m_CollectButton->SetInteractable(true);
    });
}

void ForageRewardReceiveUI::OnBuyButtonClick()
{
    if (_bonusRewardsData.empty())
        return;
    AudioManager::ButtonClick();
    const auto& [currency, price] = ForagingManager::Instance->BonusRewardBuyCostPrice;
    if (currency->CurrencyInAccount() < price)
        return TopUpUI::Offer(currency, price);
    currency->DeductFromAccount(price);
    CollectAndShowBonusRewards();
}

void ForageRewardReceiveUI::OnAdButtonClick()
{
    if (_bonusRewardsData.empty())
        return;
    AudioManager::ButtonClick();
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_FORAGE_BONUS, {this, &ForageRewardReceiveUI::OnAdWatched});
}

void ForageRewardReceiveUI::OnAdWatched()
{
    if (!_bonusRewardsData.empty() && DailyAds().TryConsumeAd())
        CollectAndShowBonusRewards();
}

void ForageRewardReceiveUI::CollectAndShowBonusRewards()
{
    // Setting up the next presentation grants the one that is showing.
    const Action onComplete = std::exchange(_onComplete, nullptr);
    SetupRewardData(std::exchange(_bonusRewardsData, {}), _rewardSource, onComplete, {});
    LayOutRewards();
}

} // namespace Pelanor
