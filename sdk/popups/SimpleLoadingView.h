#pragma once

#include "sdk/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Orvanta {

class SimpleLoadingSettings : public Asset {
    ENGINE_TYPE(SimpleLoadingSettings, Asset)

public:
    ENGINE_NESTED_ENUM(EPartsOfScreenIconDirectingStyle, Rotation = 0, HeartBeat = 1);

    struct FullOfScreen {
        Color DimdColor = Color::Black;
        OptionalRef<Sprite> Thumbnail;
        float Duration_show = 0.25f;
        float Duration_hide = 0.25f;
        FIELDS(DimdColor, Thumbnail, Duration_show, Duration_hide)
    };
    struct PartsOfScreen {
        Color DimdColor = Color::Clear;
        OptionalRef<Sprite> LoadingIcon;
        /// Only `Rotation` moves the icon; `HeartBeat` leaves it still.
        EPartsOfScreenIconDirectingStyle DirectingStyle{};
        /// Turns a second.
        float DirectingSpeed = 1;
        FIELDS(DimdColor, LoadingIcon, DirectingStyle, DirectingSpeed)
    };

    FullOfScreen FullOfScreenInfo;
    PartsOfScreen PartsOfScreenInfo;
};

/// Covers the screen while something loads: fully with a fade, or lightly with a spinning icon. The full cover wins.
class SimpleLoadingView : public Component {
    ENGINE_TYPE(SimpleLoadingView, Component)

public:
    void Init(Ref<SimpleLoadingSettings> settings);

    void ShowFullOfScreen(Action done = {});
    void HideFullOfScreen(Action done = {});
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

    bool IsVisibleFullOfScreen = false;
    bool IsVisiblePartsOfScreen = false;

private:
    struct ScreenInfo {
        Ref<SceneObject> Self;
        Ref<Engine::CanvasGroup> CanvasGroup;
        Ref<Image> Dimd;
        Ref<Image> Thumbnail;
        Ref<RectTransform> ThumbnailRtf;
        FIELDS(Self, CanvasGroup, Dimd, Thumbnail, ThumbnailRtf)
    };

    void FadeFullOfScreen(bool show, Action done);
    Routine Fade(bool show, float duration);
    Routine Spin();
    Routine HeartBeat();

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;

    OptionalRef<SimpleLoadingSettings> _settings;
    Action _doneCallback_fullOfScreen;
    RoutineHandle _coFullOfScreen;
    RoutineHandle _coPartsOfScreen;
    float _rotZ_partsOfScreenIcon = 0;
};

/// Marks the object that holds a loading view for trying it out; it does nothing itself.
class SimpleLoadingTestMain : public Component {
    ENGINE_TYPE(SimpleLoadingTestMain, Component)
};

} // namespace Orvanta
