#pragma once

#include "sdk/Prelude.h"

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Orvanta {

/// The publisher's splash: the logo, then a gauge while the SDK starts, then the game's first scene. Afterwards it asks
/// for an update if one is due, may show the app-open ad, and removes itself.
class Loader : public Component {
    ENGINE_TYPE(Loader, Component)

public:
    static constexpr int NextSceneIdx = 1;

    static inline bool IsDoneLogoAnim = false;
    static inline bool IsDone = false;
    static inline bool IsDoneUpdateCheck = false;
    /// A forced update is required.
    static inline bool IsMvfOn = false;
    /// Raised once; whoever comes later reads `IsDone`.
    static inline Event<> OnLoadComplete;

private:
    struct LogoInfo {
        Ref<RectTransform> _rtfSelf;
        Ref<Animator> _animator;
        Ref<Image> _mainLogo;
        std::vector<Ref<Image>> _subLogos;
        FIELDS(_rtfSelf, _animator, _mainLogo, _subLogos)
    };
    struct LogoOrvantaOnly {
        Ref<CanvasGroup> _canvasGroup;
        LogoInfo _orvanta;
        FIELDS(_canvasGroup, _orvanta)
    };
    struct LogoWithPartner : LogoOrvantaOnly {
        LogoInfo _partner;
        FIELDS(_canvasGroup, _orvanta, _partner)
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Routine Run();
    void FitLandscape();
    /// Gives the layout that it shows.
    Ref<CanvasGroup> ChooseLogo(std::vector<Ref<Animator>>& animators);
    Routine ShowLogo(Ref<CanvasGroup> logo, std::vector<Ref<Animator>> animators);
    void ShowBar();
    Routine Co_Loading(Ref<CanvasGroup> logo, std::vector<Ref<Animator>> animators);
    void DrainGauge(float seconds);
    void CheckMinimumVersion();
    void AfterProc(bool skipAppOpenAd);

    Ref<Canvas> _canvasScaler;
    Ref<RectTransform> _bgRtf;
    Ref<RectTransform> _loadingGauge;
    Ref<SceneObject> _bar;
    Ref<Text> _loadingMessage;
    std::vector<std::string> _loadingMessages, _loadingMessages_kr, _loadingMessages_jp;
    LogoOrvantaOnly _logoOrvantaOnly;
    LogoWithPartner _logoWithParnter;

    Vec2 _fullGaugeSize;
    float _loadingTimer = 0;
};

} // namespace Orvanta
