#pragma once

#include "game/liveops/packs/OfferPopUpUI.h"
#include "game/liveops/packs/RepeatablePackController.h"

namespace Engine {
class Image;
}

namespace Pelanor {

class AdButton;
class BaseRemoteConfigDataInt;
class MeatFarmUI;
class MeatFarmUpgradeController;
namespace Data {
class MovieNightOfferData;
}
using Data::MovieNightOfferData;

namespace Controllers {

/// Opens movie night from a level and a day of play, or when the meat farm is ready for its next level.
class MovieNightController : public RepeatablePackController {
    ENGINE_TYPE(MovieNightController, RepeatablePackController)

private:
    void OnCreate() override;
    Routine UnlockWhenDue();
    void FindMeatFarm();
    void OnMeatFarmHidden();

    Ref<BaseRemoteConfigDataInt> m_MovieNightXPLevel;
    Ref<BaseRemoteConfigDataInt> m_MovieNightAtDay;

    Ref<MeatFarmUpgradeController> _meatFarmLevel;
    Ref<MeatFarmUI> _meatFarmUI;

public:
    static inline Ref<MovieNightController> Instance;
};

} // namespace Controllers

using Controllers::MovieNightController;

namespace UI {

/// One mark of the reward strip.
class ProgressBar : public Component {
    ENGINE_TYPE(ProgressBar, Component)

public:
    void SetState(bool claimed);
    void SetupTag(const std::string& text);
    void SetupIcon(Ref<Sprite> icon);

private:
    Ref<Image> m_ActiveVisual;
    Ref<Text> m_TagText;
    // Rewards of one cycle may be of several currencies; a bare amount would not say which.
    OptionalRef<Image> m_Icon;
};

/// The rewards of a cycle, with the claimed ones lit.
class ProgressPanel : public Component {
    ENGINE_TYPE(ProgressPanel, Component)

public:
    void Setup(Ref<MovieNightOfferData> data);
    void RefreshUI();

private:
    std::vector<Ref<ProgressBar>> m_Bars;

public:
    OptionalRef<MovieNightOfferData> Data;
};

/// The free offer: a reward for nothing, then more for ads.
class MovieNightUI : public OfferPopUpUI {
    ENGINE_TYPE(MovieNightUI, OfferPopUpUI)

public:
    void OnAdButtonClicked();
    void GrantFree() { Grant(false); }
    /// The free button while nothing of this cycle is claimed, the ad button after.
    void UpdateButton();

protected:
    void SetupInternal(Ref<PackOfferData> packData) override;
    void PopUpAnimationSequence() override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void BeforeShow() override;
    void Grant(bool afterAd);

    Ref<AdButton> m_AdButton;
    Ref<Button> m_FreeButton;
    Ref<ProgressPanel> m_ProgressPanel;
    Ref<CanvasGroup> m_DimmedScreenCanvasGroup, m_CenterTextCanvasGroup;
    Ref<RectTransform> m_MovieNightBannerRect, m_TimerRect, m_BuyButtonRect, m_FreeButtonRect, m_CloseButtonRect,
        m_ProgressPanelRect, m_PopUpRect;
    float m_PopUpRectInitialHeight = 200;
    float m_PopUpRectInitialYPos = 200;
    float m_PopUpRectFinalHeight = 1100;
    float m_PopUpRectFinalYPos = -305;
    std::vector<Ref<RectTransform>> m_Bars;

    Sequence _popUpSequence, _barItemPopSequence;

public:
    OptionalRef<MovieNightOfferData> Data;
};

} // namespace UI

using UI::MovieNightUI;
using UI::ProgressBar;
using UI::ProgressPanel;

} // namespace Pelanor
