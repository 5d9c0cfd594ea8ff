#pragma once

#include "engine/ui/Pointer.h"
#include "framework/ui/UIPanel.h"
#include "game/shops/catalogue/ShopData.h"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
class Text;
class Timeline;
} // namespace Engine

namespace Pelanor {

class BundlePackUI;
class CardViewBase;
class PowerUpData;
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
    std::vector<Ref<BundlePackUI>> m_Cards;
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
    std::vector<Ref<SceneObject>> m_Particles;
    OptionalRef<Timeline> m_Tween;
};

class AreaPackUI : public Component {
    ENGINE_TYPE(AreaPackUI, Component)

public:
    void Init(Ref<AreaPack> pack);
    void RefreshPriceVisual();
    void Active();
    void Deactivate();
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

/// Shows one of its panels at a time, with page dots, arrows and swipes.
class PanelSlider : public Component, public IDragHandler {
    ENGINE_TYPE(PanelSlider, Component)

public:
    void SetPanels(std::vector<Ref<AreaPackUI>> panels);
    void SlideTo(int index, float speedFactor = 1);
    void Next() { SlideTo(_current + 1); }
    void Previous() { SlideTo(_current - 1); }
    int CurrentIndex() const { return _current; }
    int PanelCount() const { return Count(_panels); }

    /// After every slide, and when the panels change.
    Event<> OnSlide;

    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void Refresh();
    OptionalRef<Button> m_PreviousButton, m_NextButton;
    /// One dot a panel, up to their number; the rest hide.
    std::vector<Ref<SceneObject>> m_Dots;
    OptionalRef<Sprite> m_DotOn, m_DotOff;
    float m_SwipeDistance = 80;

    std::vector<Ref<AreaPackUI>> _panels;
    int _current = 0;
};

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
    LocalizedString LocalizedIncrease, LocalizedBoost;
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
