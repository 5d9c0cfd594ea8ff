/*
 * Offers one booster at a time, against a rewarded ad or diamonds. Init remembers the booster and
 * its price, binds the buttons, fills in the texts and shows the panel. Both ways of paying end in
 * BoostActivated, which starts the boost and hides the panel: a purchase calls it at once, an ad
 * gets it as a callback. The single panel is reached through Instance and refilled for each
 * booster.
 */
#include "game/world/boosters/StatBoosterPopUpUI.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/world/boosters/StatBooster.h"

namespace Pelanor {

REGISTER(StatBoosterPopUpUI, m_WatchAdButton, m_BuyWithCurrencyButton, m_CloseButton, m_DescriptionText,
         m_BoosterMultiplierText, m_GetWithOtherCurrencyText, m_DurationText, m_Icon, m_PreviewTransform);

void StatBoosterPopUpUI::OnCreate()
{
    UIPanel::OnCreate();
    // StatBooster::OnButtonClick uses Instance without a check, so this panel must be created
    // before a booster can be clicked.
    Instance = this;
}

void StatBoosterPopUpUI::Start()
{
    UIPanel::Start();
    // The same scale as the end of the loop below, so the pulse repeats without a jump; one round
    // takes 0.75 + 0.75 = 1.5 seconds.
    m_PreviewTransform->SetLocalScale(0.9f);
    Sequence::Create(this)
        .Append(Tween::Scale(m_PreviewTransform, 1.1f, 0.75f).SetEase(Ease::OutSine))
        .Append(Tween::Scale(m_PreviewTransform, 0.9f, 0.75f).SetEase(Ease::InSine))
        .SetLoops(Forever)
        .Unscaled();
}

void StatBoosterPopUpUI::Init(Ref<StatBooster> statBooster, int getWithCurrencyAmount)
{
    // Kept because the button handlers run later and take no arguments.
    _statBooster = statBooster;
    _getWithCurrencyAmount = getWithCurrencyAmount;
    // Bound afresh on each opening, so that each button has exactly one action of ours; whoever else listens to
    // these buttons keeps its binding.
    m_WatchAdButton->OnClick.UnsubscribeAll(this);
    m_BuyWithCurrencyButton->OnClick.UnsubscribeAll(this);
    m_CloseButton->OnClick.UnsubscribeAll(this);
    m_WatchAdButton->OnClick.Subscribe(this, &StatBoosterPopUpUI::OnWatchAdButtonClick);
    m_BuyWithCurrencyButton->OnClick.Subscribe(this, &StatBoosterPopUpUI::OnBuyWithCurrencyButtonClick);
    m_CloseButton->OnClick.Subscribe(this, &StatBoosterPopUpUI::OnCloseButtonClick);

    const Ref<UpgradableStatSo> stat = statBooster->Data.Stat();
    const Ref<LocalizationManager> words = LocalizationManager::Instance;
    // The word for booster holds the stat's place, as languages order the two differently.
    m_DescriptionText->SetText(words->CommonFields.Booster.Get(stat->LocalizedLabel.GetOr(stat->Label)));
    m_BoosterMultiplierText->SetText(
        Format::Composite("{0}x", Localization::Number(statBooster->GetCurrentBoostMultiplier())));
    m_GetWithOtherCurrencyText->SetText(fmt::format(
        "<size=75>{}</size> {}", CurrencyManager::Instance->DiamondCurrency->TMPSpriteText, getWithCurrencyAmount));
    // The unit brings its own space where a language sets a narrower one.
    m_DurationText->SetText(Format::Composite(
        "{0} ~ <color=#FFE300>{1}{2}</color>", Localization::ToUpper(words->CommonFields.Duration.Get()),
        statBooster->GetActivationDuration(),
        words->AchievementFields.SpacedUnit(words->AchievementFields.SecondsShort.Get())));
    m_Icon->SetSprite(stat->Icon);
    // Shown last, when the texts and the icon of the previous booster have been replaced.
    PlayShow();
}

// A second tap while the popup closes must not be charged.
bool StatBoosterPopUpUI::IsOnOffer() const { return _statBooster && !_statBooster->IsActivated; }

void StatBoosterPopUpUI::OnWatchAdButtonClick()
{
    // Once the boost is active the offer is over, so further taps do nothing, not even the click
    // sound.
    if (!IsOnOffer())
        return;
    AudioManager::ButtonClick();
    const BoosterData& data = _statBooster->Data;
    // A missing ad id is reported here, but does not end the method.
    if (data.AdId() == RVAdID::None)
        AnalyticsController::SendMsg("rv_none", "Stat Booster", data.Stat()->Label);
    // Nothing is activated here: the boost waits for the callback. Without an AdManager the tap
    // has no further effect.
    if (AdManager::Instance)
        AdManager::Instance->ShowRewardedAd(data.AdId(), {this, &StatBoosterPopUpUI::BoostActivated});
}

void StatBoosterPopUpUI::OnBuyWithCurrencyButtonClick()
{
    if (!IsOnOffer())
        return;
    AudioManager::ButtonClick();
    const Ref<Currency> diamonds = CurrencyManager::Instance->DiamondCurrency;
    // An exact balance is enough: 20 diamonds buy a booster priced at 20 and leave 0.
    if (diamonds->CurrencyInAccount() < _getWithCurrencyAmount) {
        // This panel is not hidden, and nothing has been charged, so the offer still stands after
        // a top-up.
        DiamondTopUpUI::Instance->PlayShow();
        return;
    }
    // Charged before the boost starts, and only after the balance check above.
    diamonds->DeductFromAccount(_getWithCurrencyAmount);
    BoostActivated();
}

void StatBoosterPopUpUI::OnCloseButtonClick()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void StatBoosterPopUpUI::BoostActivated()
{
    // The ad's callback comes later than the tap, so the booster is checked again; the panel
    // closes either way.
    if (_statBooster)
        _statBooster->Activate();
    PlayHide();
}

} // namespace Pelanor
