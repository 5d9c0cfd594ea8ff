/*
 * Runs the panel that shows a forage find and offers bonus rewards for an ad or a price.
 * FeedAndInitialize draws the bonus, passes the find to the base panel, and has LoadRewards build
 * the opening animation. Buying leads straight to CollectAndShowBonusRewards, while an ad first
 * has to be consumed from the daily allowance that ForagingManager holds. That method then feeds
 * the bonus back into the same panel as its main rewards, this time without an offer.
 */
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

REGISTER(ForageRewardReceiveUI, m_AdButton, m_AdButtonText, m_ResetTimerText, m_BuyButton, m_BuyButtonText,
         m_BonusRewardCardsUI, m_BonusCanvasGroup, m_PopupShowFx);

namespace {
// Returns a reference, so every caller works on the one allowance held by the manager.
DailyAdsHandler& DailyAds() { return ForagingManager::Instance->DailyAdsHandler; }
} // namespace

void ForageRewardReceiveUI::OnCreate()
{
    Base::OnCreate();
    m_AdButton->OnClick.Subscribe(this, &ForageRewardReceiveUI::OnAdButtonClick);
    m_BuyButton->OnClick.Subscribe(this, &ForageRewardReceiveUI::OnBuyButtonClick);
}

void ForageRewardReceiveUI::Start()
{
    Base::Start();
    DailyAds().Initialize("Foraging");
    DailyAds().RegisterForFastForwardCallback();
    DailyAds().CheckForDailyReset();
}

void ForageRewardReceiveUI::BeforeShow()
{
    Base::BeforeShow();
    AudioManager::Play(m_PopupShowFx, 1);
}

void ForageRewardReceiveUI::BeforeHide()
{
    Base::BeforeHide();
    AudioManager::Play(m_PopupShowFx, 1);
}

void ForageRewardReceiveUI::AfterHide()
{
    Base::AfterHide();
    // Undoes the hiding done by CollectAndShowBonusRewards, so the section is usable at the next
    // opening.
    m_BonusCanvasGroup->SetAlpha(1);
    m_BonusCanvasGroup->Interactable = m_BonusCanvasGroup->BlocksRaycasts = true;
}

void ForageRewardReceiveUI::Update()
{
    if (!IsVisible())
        return;
    // Runs every frame while the panel is visible to keep the countdown current. The timer shows
    // only when the daily ads are used up.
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
    // Two separate conditions: the player has ads left today, and the ad service has one ready.
    // The count above is refreshed in either case.
    if (!ads.HasAdsAvailable() || !AdManager::Instance->IsRewardedAdAvailable())
        return m_AdButton->DisableRefresh();
    m_AdButton->RvButtonShowed(RVAdID::RV_FORAGE_BONUS);
    m_AdButton->EnableRefresh();
}

void ForageRewardReceiveUI::FeedAndInitialize(RewardList rewards, std::string source, Action onComplete)
{
    // The bonus and the flag must be set before LoadRewards, which reads both to decide whether to
    // make the offer.
    _bonusRewardsData = ForagingManager::Instance->GetBonusReward(2);
    _collectedBonusReward = false;
    m_BuyButtonText->SetText(ForagingManager::Instance->BonusRewardBuyCostPrice.GetCurrencyIconWithAmount());
    // A reset that fell due while the game ran would otherwise leave the ad button off until a restart.
    DailyAds().CheckForDailyReset();
    UpdateAdButton();
    SetupRewardData(std::move(rewards), std::move(source), onComplete, {});
    LoadRewards();
    PlayShow();
}

void ForageRewardReceiveUI::LoadRewards()
{
    m_TitleCanvasGroup->SetAlpha(0);
    // All three buttons start at zero size. The ad and buy buttons grow back only in the bonus
    // branch below, so without an offer they stay invisible.
    for (const Ref<Transform>& button :
         {m_AdButton->GetTransform(), m_BuyButton->GetTransform(), m_CollectButton->GetTransform()})
        button->SetLocalScale(0);

    // Appended steps play one after another: title, reward cards, the bonus section if there is
    // one, then the collect button. Unscaled time keeps the sequence independent of the game's
    // time scale.
    _presentation =
        Sequence::Create(this).Unscaled().AppendInterval(m_ShowDelay).Append(Tween::Fade(m_TitleCanvasGroup, 1, 0.3f));
    DisplayRewardCard(_presentation, m_RewardCardsUI, _iRewardsData, RewardProcessType::GiveAtEnd);
    // False on the second pass, when the bonus itself is being shown as the main reward.
    if (!_collectedBonusReward && !_bonusRewardsData.empty()) {
        // Transparent from the start, so that the section shown after the last opening does not blink.
        m_BonusCanvasGroup->SetAlpha(0);
        m_BonusCanvasGroup->Interactable = m_BonusCanvasGroup->BlocksRaycasts = true;
        _presentation.AppendInterval(0.4f).Append(Tween::Fade(m_BonusCanvasGroup, 1, 0.3f));
        DisplayRewardCard(_presentation, m_BonusRewardCardsUI, _bonusRewardsData, RewardProcessType::GiveAtEnd);
        _presentation.Append(Tween::Scale(m_AdButton->GetTransform(), 1, 0.18f))
            .Join(Tween::Scale(m_BuyButton->GetTransform(), 1, 0.18f))
            .SetDelay(m_ShowDelay);
    }
    // Appended outside the branch, so the collect button comes last with or without an offer and
    // is enabled only when the whole sequence is done.
    _presentation.Append(Tween::Scale(m_CollectButton->GetTransform(), 1, 0.3f)).OnComplete(this, [this] {
        m_CollectButton->SetInteractable(true);
    });
}

void ForageRewardReceiveUI::OnBuyButtonClick()
{
    AudioManager::ButtonClick();
    const auto& [currency, price] = ForagingManager::Instance->BonusRewardBuyCostPrice;
    // An exact balance is enough. With a price of 50 and 30 in the account, the top-up offer
    // opens, nothing is deducted and the bonus stays on offer.
    if (currency->CurrencyInAccount() < price)
        return TopUpUI::Offer(currency, price);
    currency->DeductFromAccount(price);
    CollectAndShowBonusRewards();
}

void ForageRewardReceiveUI::OnAdButtonClick()
{
    AudioManager::ButtonClick();
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_FORAGE_BONUS, {this, &ForageRewardReceiveUI::OnAdWatched});
}

void ForageRewardReceiveUI::OnAdWatched()
{
    UpdateAdButton();
    // A bonus already taken in this opening must not be granted a second time, and no daily ad is
    // used up for it.
    if (_collectedBonusReward)
        return;
    // Subscribed before the attempt, so that a notice raised during TryConsumeAd is not missed.
    DailyAds().OnAdConsumed.Subscribe(this, &ForageRewardReceiveUI::OnAdConsumed);
    // Left waiting, the notice of a later ad would grant this bonus on top of that one's.
    if (!DailyAds().TryConsumeAd())
        DailyAds().OnAdConsumed.Unsubscribe(this, &ForageRewardReceiveUI::OnAdConsumed);
}

void ForageRewardReceiveUI::OnAdConsumed()
{
    // Dropped before granting, so one subscription yields one bonus.
    DailyAds().OnAdConsumed.Unsubscribe(this, &ForageRewardReceiveUI::OnAdConsumed);
    CollectAndShowBonusRewards();
}

void ForageRewardReceiveUI::CollectAndShowBonusRewards()
{
    // Handing the panel the next rewards grants the ones showing now; the callback is kept for the bonus, so that it
    // runs once, when the panel closes.
    const Action onComplete = std::exchange(_onComplete, nullptr);
    // Must be set before LoadRewards runs below, or the panel would offer the bonus again.
    _collectedBonusReward = true;
    m_BonusCanvasGroup->SetAlpha(0);
    m_BonusCanvasGroup->Interactable = m_BonusCanvasGroup->BlocksRaycasts = false;
    SetupRewardData(_bonusRewardsData, _rewardSource, onComplete, {});
    LoadRewards();
}

} // namespace Pelanor
