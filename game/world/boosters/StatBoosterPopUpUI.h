#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

namespace StatBoosters {
class StatBooster;
} // namespace StatBoosters
using StatBoosters::StatBooster;

/// Offers a world booster for an ad or for diamonds.
class StatBoosterPopUpUI : public UIPanel {
    ENGINE_TYPE(StatBoosterPopUpUI, UIPanel)

public:
    static inline Ref<StatBoosterPopUpUI> Instance;

    void Init(Ref<StatBooster> statBooster, int getWithCurrencyAmount);
    void OnWatchAdButtonClick();
    void OnBuyWithCurrencyButtonClick();
    void OnCloseButtonClick();
    /// Activates the booster on offer and closes.
    void BoostActivated();

private:
    void OnCreate() override;
    void Start() override;
    bool IsOnOffer() const;

    Ref<Button> m_WatchAdButton;
    Ref<Button> m_BuyWithCurrencyButton;
    Ref<Button> m_CloseButton;
    Ref<Text> m_DescriptionText;
    Ref<Text> m_BoosterMultiplierText;
    Ref<Text> m_GetWithOtherCurrencyText;
    Ref<Text> m_DurationText;
    Ref<Image> m_Icon;
    Ref<RectTransform> m_PreviewTransform;

    Ref<StatBooster> _statBooster;
    int _getWithCurrencyAmount = 5;
};

} // namespace Pelanor
