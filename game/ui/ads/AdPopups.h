#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIElement.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

/// The choice between buying remove-ads and playing on with them.
class AdVsNoAdsUI : public UIPanel {
    ENGINE_TYPE(AdVsNoAdsUI, UIPanel)

public:
    void ShowNoAdsUI(Action onPlayWithAdsClicked = {});
    /// Shows the button that opens it once interstitials can appear, for as long as remove-ads is for sale.
    void RecheckForButton();

private:
    void Start() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void RefreshPrice();

    Ref<Dravenhold::UIElement> m_ButtonUIElement;
    Ref<Text> m_CostText;
    Ref<Button> m_PlayWithAds, m_BuyButton;

    Action _onPlayWithAdsClicked;
};

/// Announces an interstitial.
class ISAdCountdownUI : public UIPanel {
    ENGINE_TYPE(ISAdCountdownUI, UIPanel)

public:
    /// `onComplete` runs once it has hidden again.
    void ShowCountDownUI(int seconds, Action onComplete);

private:
    void BeforeShow() override;
    void Update() override;
    void AfterHide() override;
    static std::string SecondsShort();

    Ref<Text> m_AdCountdownText;
    Ref<Image> m_SliderImage;
    LocalizedString LocalizedAdInStr;

    int _timerDuration = 3;
    static constexpr std::string_view _adInStr = "AD IN ";
    float _currentTime = 0;
    bool _isCountingDown = false;
    Action _onComplete;
};

} // namespace Pelanor
