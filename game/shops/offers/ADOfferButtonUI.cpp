/*
 * Shows a timed offer button and takes it through its life. Show stores the offer and resets the
 * view, and the bounce and timer start once the panel has appeared; when the timer runs out the
 * panel hides, and AfterHide calls back whoever asked for the offer. A click pauses both
 * animations while a confirm window is open; a watched ad leads to the reward panel, after which
 * the offer either ends or goes on with the time it had left. The reward, the group and the two
 * sequences belong to the current offer and are replaced at the next Show.
 */
#include "game/shops/offers/ADOfferButtonUI.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/shops/offers/AdOfferController.h"
#include "game/shops/screen/ConfirmWindows.h"

namespace Pelanor {

REGISTER(ADOfferButtonUI, m_Preview, m_Amount, m_FillBar, m_FillBarText, m_Button, m_BounceSize, m_BoundDuration,
         m_BoundDelay, m_OfferMsg, m_OfferScrollMsg, m_ConfirmAdWindow, m_ConfirmGroupCurrencyAdWindow);

namespace {

void Report(IRewardData& reward, AdOfferController::OfferStatus status)
{
    AnalyticsController::SendAdOfferEvent(reward, EnumName(status));
}

} // namespace

void ADOfferButtonUI::OnCreate()
{
    UIPanel::OnCreate();
    m_Button->OnClick.Subscribe(this, &ADOfferButtonUI::OnClick);
}

void ADOfferButtonUI::Show(RVAdID placement, std::shared_ptr<CurrencyRewardData> reward, int durationSeconds,
                           Action onHide, OptionalRef<CurrencyCollection> group)
{
    _adId = placement;
    _rewardData = std::move(reward);
    _duration = durationSeconds;
    _onHideCompleted = std::move(onHide);
    _selectableGroupCurrencies = group;
    // Decides later which confirm window opens and whether the currency chosen there counts.
    _isSelectableGroup = static_cast<bool>(group);
    Report(*_rewardData, AdOfferController::OfferStatus::Offered);
    PrepareView();
    PlayShow();
}

// Clears what the last offer may have left behind. A bounce killed halfway can leave the button
// enlarged, so its scale goes back to 1.
void ADOfferButtonUI::PrepareView()
{
    m_Preview->SetSprite(_rewardData->GetRewardIcon());
    m_Amount->SetText(Helper::GetRoundUpNumbersAsString(_rewardData->GetRewardAmount(), 2));
    _timer.Kill();
    m_FillBar->SetFillAmount(1);
    ShowSecondsLeft(_duration);
    _bounce.Kill();
    m_Button->GetTransform()->SetLocalScale(1);
}

void ADOfferButtonUI::AfterShow()
{
    StartBounce();
    StartTimer();
}

void ADOfferButtonUI::StartBounce()
{
    // One punch and one pause, repeated until killed. With the default values a round takes 2 + 1
    // = 3 seconds.
    _bounce = Sequence::Create(this)
                  .Append(Tween::PunchScale(m_Button->GetTransform(), m_BounceSize, m_BoundDuration, 1, 1))
                  .AppendInterval(m_BoundDelay)
                  .SetLoops(-1);
}

void ADOfferButtonUI::StartTimer()
{
    const float seconds = static_cast<float>(_duration);
    // Bar and count run side by side and both linearly, so they agree. In a 30 second offer, after
    // 12.5 seconds the bar stands at about 0.58 and the 17.5 seconds left are shown as 18.
    // Rounding up keeps the count from reading 0 before the time is really over. The callback
    // comes after both and hides the panel.
    _timer = Sequence::Create(this)
                 .Append(Tween::Value(this, 1.0f, 0.0f, seconds, [this](float fill) { m_FillBar->SetFillAmount(fill); })
                             .SetEase(Ease::Linear))
                 .Join(Tween::Value(this, seconds, 0.0f, seconds,
                                    [this](float left) { ShowSecondsLeft(Numbers::CeilToInt(left)); })
                           .SetEase(Ease::Linear))
                 .AppendCallback(this, [this] { PlayHide(); });
}

void ADOfferButtonUI::ShowSecondsLeft(int seconds)
{
    m_FillBarText->SetText(
        Format::Composite("{0}{1}", seconds, LocalizationManager::Instance->AchievementFields.SecondsShort.Get()));
}

void ADOfferButtonUI::Pause(bool paused)
{
    for (const Sequence& sequence : {_timer, _bounce})
        paused ? sequence.Pause() : sequence.Play();
}

void ADOfferButtonUI::CompleteTimer()
{
    // The bounce loops without end and so has no final state to complete to; it is killed, while
    // the timer is taken to its end.
    _bounce.Kill();
    _timer.Complete();
}

void ADOfferButtonUI::OnClick()
{
    AudioManager::ButtonClick();
    // The offer must not run out behind the confirm window. Every path from here has to end in
    // Pause(false) or CompleteTimer, or the offer would stay frozen on the screen.
    Pause(true);
    Report(*_rewardData, AdOfferController::OfferStatus::Opened);
    const Ref<Currency> currency = _rewardData->Currency();
    const Action resume{this, [this] { Pause(false); }};
    if (!_isSelectableGroup) {
        // The empty currency is ignored by OnAdSuccess in this case, since the reward already
        // names its currency.
        m_ConfirmAdWindow->ShowWindow(_adId, _rewardData, currency->GetLocalizedName(), m_OfferMsg.Get(),
                                      {this, [this] { OnAdSuccess({}); }}, resume);
        return;
    }
    m_ConfirmGroupCurrencyAdWindow->ShowGroupWindow(_adId, _selectableGroupCurrencies, _rewardData->GetRewardAmount(),
                                                    currency->GetLocalizedName(), m_OfferScrollMsg.Get(),
                                                    {this, &ADOfferButtonUI::OnAdSuccess}, resume);
}

// A single offer hands out a copy and keeps _rewardData for a possible second collection. A group
// offer builds a new reward from the chosen currency and the amount of the offer.
void ADOfferButtonUI::OnAdSuccess(Ref<Currency> chosen)
{
    if (!_isSelectableGroup)
        return Collected(CurrencyRewardData::Copy(_rewardData.get()), true);
    Collected(std::make_shared<CurrencyRewardData>(chosen, _rewardData->GetRewardAmount()), false);
}

// What happens to the offer is decided after the reward panel is done, so the animations stay
// paused until then.
void ADOfferButtonUI::Collected(std::shared_ptr<CurrencyRewardData> reward, bool askSkipTicket)
{
    const auto afterPanel = [this, reward, askSkipTicket] {
        const Ref<Currency> skipTicket =
            askSkipTicket ? CurrencyManager::Instance->GetNeededSkipKeyForCurrency(reward->Currency()) : nullptr;
        // The offer ends if the player has an endless skip ticket for this currency or the remote
        // setting says one collection is enough. Otherwise it resumes, and the button can be
        // clicked again in the time left.
        if ((skipTicket && skipTicket->HasInfinity()) ||
            AdOfferController::Instance->ShouldDisableOfferButtonAfterAccepting())
            CompleteTimer();
        else
            Pause(false);
        Report(*reward, AdOfferController::OfferStatus::Collected);
    };
    CollectRewardUI::Instance->Init(reward, "RV Ad Offer", RewardProcessType::GiveSecretlyAtBeginning,
                                    {this, afterPanel});
}

void ADOfferButtonUI::AfterHide()
{
    // Both sequences stop before the callback, so nothing of this offer is still animating when
    // the caller plans the next one.
    _timer.Kill();
    _bounce.Kill();
    _onHideCompleted();
}

} // namespace Pelanor
