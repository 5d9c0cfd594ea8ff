#pragma once

#include "engine/ui/Pointer.h"
#include "framework/ui/UIPanel.h"
#include "game/shops/catalogue/ShopData.h"

namespace Engine {
class Button;
class Canvas;
class RectTransform;
class Image;
class ParticleSystem;
class Text;
class Timeline;
} // namespace Engine

namespace Pelanor {

class BundlePackUI;
namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
namespace Data {
class PowerUpData;
}
using Data::PowerUpData;
namespace UI::Utilities {
class SlidePanelWithPoints;
}
using UI::Utilities::SlidePanelWithPoints;
namespace UI::Utilities {
class SlidePanelWithTouch;
}
using UI::Utilities::SlidePanelWithTouch;
class XpLevelData;

/// Store packs of several rewards, from a player level on.
class BundleTab : public Component {
    ENGINE_TYPE(BundleTab, Component)

public:
    void Init();
    bool IsUnlocked() const { return m_BundlePackList->IsAvailable(); }

private:
    void OnCreate() override;
    void RefreshPrices();

    Ref<BundlePackList> m_BundlePackList;
    /// The bundle cards among its children, in their order.
    std::vector<Ref<BundlePackUI>> _cards;
};

/// One special pack; it leaves the shop once bought.
class SpecialPackUI : public Component {
    ENGINE_TYPE(SpecialPackUI, Component)

public:
    void Init();
    void RefreshPriceVisual();
    Ref<SpecialPack> Pack() const { return m_Pack; }

private:
    void OnCreate() override;

    Ref<Button> m_Button;
    Ref<Text> m_CostTxt, m_TitleTxt;
    std::vector<Ref<CardViewBase>> m_ItemsPreview;
    Ref<SpecialPack> m_Pack;
};

class SpecialPackageTab : public Component {
    ENGINE_TYPE(SpecialPackageTab, Component)

public:
    void Init();
    static bool IsAvailable();

private:
    void OnCreate() override;

    std::vector<Ref<SpecialPackUI>> m_PackUi;
};

/// The looping highlight of the area pack in view.
class AreaPackFx : public Component {
    ENGINE_TYPE(AreaPackFx, Component)

public:
    void Play();
    void Stop();
    void SetParticlesActive(bool on);

private:
    std::vector<Ref<ParticleSystem>> m_Particles;
    OptionalRef<Timeline> m_Tween;
};

namespace UI::Utilities {

/// A page of a carousel.
struct ISliderPanel {
    virtual ~ISliderPanel() = default;

    virtual Ref<Engine::RectTransform> RectTransform() const = 0;
    /// It has become the page in view.
    virtual void Active() = 0;
    virtual void Deactivate() = 0;
};

} // namespace UI::Utilities

using UI::Utilities::ISliderPanel;

class AreaPackUI : public Component, public ISliderPanel {
    ENGINE_TYPE(AreaPackUI, Component)

public:
    void Init(Ref<AreaPack> pack);
    void RefreshPriceVisual();
    Ref<Engine::RectTransform> RectTransform() const override;
    void Active() override;
    void Deactivate() override;
    void PlayTween();
    void StopTween();
    static std::string GetChapterPrefix(ChapterId chapter);
    Ref<AreaPack> Pack() const { return _pack; }

private:
    void OnCreate() override;

    Ref<Button> m_Button;
    OptionalRef<Image> m_PackIcon;
    Ref<Text> m_PackTitle, m_PercentageText, m_CostTxt;
    std::vector<Ref<CardViewBase>> m_ItemsPreview;
    OptionalRef<AreaPackFx> m_Fx;

    Ref<AreaPack> _pack;
};

namespace UI::Utilities {

/// Full-width pages side by side on one strip, which glides to show one of them.
class PanelSlider : public Component {
    ENGINE_TYPE(PanelSlider, Component)

public:
    /// Replaces the panels; `Initialize` lays them out.
    void SetPanels(std::vector<Ref<AreaPackUI>> panels);
    /// Lays the first `count` panels out on the strip.
    void Initialize(int count);
    /// Past either end, or for a panel that is not listed, nothing happens.
    void SlideTo(Ref<ISliderPanel> panel, bool immediate = false, float speedMultiplier = 1);
    void SlideTo(int index, bool immediate = false, float speedMultiplier = 1);
    void Next();
    void Previous();
    void MoveToLastPanel();
    void InitializeDefault();
    Routine InitializeAfterDelay();
    int CurrentIndex() const { return CurrentPanelIndex; }
    int PanelCount() const { return _activePanelCount; }
    Ref<Engine::Canvas> Canvas();

private:
    void OnCreate() override;
    void OnDisable() override { _slidingTween.Kill(); }
    void SlideFrom(float startX, int index, bool immediate, float speedMultiplier);
    void UpdateArrows();
    float PageWidth();

    float m_SlidingSpeed = 0.15f;
    Ease m_SlidingEase = Ease::Linear;
    Ref<Engine::RectTransform> m_Content;
    std::vector<Ref<ISliderPanel>> m_Panels;
    OptionalRef<Button> m_LeftArrow, m_RightArrow;

    float _currentXValue = 0, _targetXValue = 0;

public:
    /// -1 until the first slide.
    int CurrentPanelIndex = -1;

private:
    int _activePanelCount = 0;
    Tween _slidingTween;

public:
    /// After every slide, and when the panels change.
    Event<> OnSlide;

private:
    OptionalRef<Engine::Canvas> _canvas;
};

} // namespace UI::Utilities

using UI::Utilities::PanelSlider;

/// A slider of the area packs that the player can buy now; one card for each.
class AreaPacksTab : public Component {
    ENGINE_TYPE(AreaPacksTab, Component)

public:
    void Init();
    bool IsUnlocked() const;
    int NoOfPackUnlocked() const;
    Ref<AreaPackUI> GetCurrentPackUI() const;
    void PlayCurrentPackTween();
    void StopCurrentPackTween();
    int CardCount() const { return Count(_spawnedPackUIs); }

private:
    void OnCreate() override;

    Ref<Transform> m_PackContainer;
    Ref<PanelSlider> m_PanelSlider;
    Ref<SlidePanelWithPoints> m_SlidePanelWithPoints;
    Ref<SlidePanelWithTouch> m_SlidePanelWithTouch;

    std::vector<Ref<AreaPackUI>> _spawnedPackUIs;
};

/// A lasting bonus bought tier by tier.
class PowerUpPackUI : public Component {
    ENGINE_TYPE(PowerUpPackUI, Component)

public:
    void RefreshUI();

private:
    void OnCreate() override;
    void OnClick();

    Ref<PowerUpData> m_PowerUpData;
    Ref<Button> m_Button;
    Ref<Image> m_PackIcon;
    Ref<Text> m_LevelTxt, m_TitleTxt, m_CostTxt;
    Color m_HighlightColor{1, 0.9f, 0.3f, 1};
    LocalizedString LocalizedMax, LocalizedLevel;
};

class PowerUpTab : public Component {
    ENGINE_TYPE(PowerUpTab, Component)

public:
    void Init();
    bool IsUnlocked() const;

private:
    Ref<XpLevelData> m_PowerUpUnlockLevel;
};

class ConfirmPowerUpBuyWindow : public UIPanel {
    ENGINE_TYPE(ConfirmPowerUpBuyWindow, UIPanel)

public:
    static void ShowWindow(Ref<PowerUpData> powerUp, Action onOkay);

private:
    void OnCreate() override;
    void BeforeShow() override;
    void OnBuy();

    Ref<Text> m_MsgText, m_PriceText, m_RewardText;
    Ref<Image> m_RewardIcon;
    LocalizedString LocalizedIncrease;
    Ref<Button> m_BuyButton, m_CancelButton;
    Color m_HighlightColor{1, 0.9f, 0.3f, 1};

    Ref<PowerUpData> _powerUpData;
    Action _onSuccess;

    static inline Ref<ConfirmPowerUpBuyWindow> _instance;
};

/// "<color=#RRGGBB>" as the text renderer takes it.
std::string ColorTag(Color color);
/// "{icon} {amount}"
std::string PriceText(Ref<Currency> currency, int64_t amount);

} // namespace Pelanor
