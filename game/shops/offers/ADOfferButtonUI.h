#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/shops/ads/RVAdID.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class ConfirmAdWindow;
class ConfirmSelectableGroupCurrencyAdWindow;
class Currency;
class CurrencyCollection;
class CurrencyRewardData;

namespace UI {

/// The small timed offer at the side of the screen: an amount of a currency for a rewarded ad.
class ADOfferButtonUI : public UIPanel {
    ENGINE_TYPE(ADOfferButtonUI, UIPanel)

public:
    void Show(RVAdID placement, std::shared_ptr<CurrencyRewardData> reward, int durationSeconds, Action onHide,
              OptionalRef<CurrencyCollection> group = {});

private:
    void OnCreate() override;
    void AfterShow() override;
    void AfterHide() override;
    void PrepareView();
    void StartBounce();
    void StartTimer();
    /// The bar's count, with the short word for seconds of the player's language from the first frame to the last.
    void ShowSecondsLeft(int seconds);
    void Pause(bool paused);
    void OnClick();
    void OnAdSuccess(Ref<Currency> chosen);
    /// The skip-ticket test is made for a single currency only.
    void Collected(std::shared_ptr<CurrencyRewardData> reward, bool askSkipTicket);
    void CompleteTimer();

    Ref<Image> m_Preview;
    Ref<Text> m_Amount;
    Ref<Image> m_FillBar;
    Ref<Text> m_FillBarText;
    Ref<Button> m_Button;
    float m_BounceSize = 0.1f;
    float m_BoundDuration = 2;
    float m_BoundDelay = 1;
    LocalizedString m_OfferMsg;
    LocalizedString m_OfferScrollMsg;
    Ref<ConfirmAdWindow> m_ConfirmAdWindow;
    Ref<ConfirmSelectableGroupCurrencyAdWindow> m_ConfirmGroupCurrencyAdWindow;

    std::shared_ptr<CurrencyRewardData> _rewardData;
    int _duration = 0;
    RVAdID _adId = RVAdID::None;
    OptionalRef<CurrencyCollection> _selectableGroupCurrencies;
    bool _isSelectableGroup = false;
    Sequence _timer;
    Sequence _bounce;
    Action _onHideCompleted;
};

} // namespace UI

using UI::ADOfferButtonUI;

} // namespace Pelanor
