#include "sdk/popups/SimpleLoadingView.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Orvanta {

REGISTER(SimpleLoadingSettings, FullOfScreenInfo, PartsOfScreenInfo);
REGISTER(SimpleLoadingView, _fullOfScreen, _partsOfScreen);
REGISTER(SimpleLoadingTestMain);

namespace {
constexpr float DefaultFadeSeconds = 0.25f;
}

void SimpleLoadingView::Init(Ref<SimpleLoadingSettings> settings)
{
    _settings = settings;
    _fullOfScreen.CanvasGroup->SetAlpha(0);
    const OptionalRef<Sprite> picture = _settings ? _settings->FullOfScreenInfo.Thumbnail : OptionalRef<Sprite>();
    _fullOfScreen.Thumbnail->SetObjectActive(static_cast<bool>(picture));
    if (picture)
        _fullOfScreen.Thumbnail->SetSprite(picture);
    if (_settings)
        _fullOfScreen.Dimd->SetColor(_settings->FullOfScreenInfo.DimdColor);
    _fullOfScreen.Self->SetActive(false);

    if (_settings) {
        _partsOfScreen.Dimd->SetColor(_settings->PartsOfScreenInfo.DimdColor);
        if (_settings->PartsOfScreenInfo.LoadingIcon)
            _partsOfScreen.Thumbnail->SetSprite(_settings->PartsOfScreenInfo.LoadingIcon);
    }
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(Action done)
{
    if (IsVisiblePartsOfScreen)
        HidePartsOfScreen();
    if (IsVisibleFullOfScreen) {
        if (done)
            done();
        return;
    }
    FadeFullOfScreen(true, done);
}

void SimpleLoadingView::HideFullOfScreen(Action done)
{
    if (!IsVisibleFullOfScreen) {
        if (done)
            done();
        return;
    }
    FadeFullOfScreen(false, done);
}

void SimpleLoadingView::FadeFullOfScreen(bool show, Action done)
{
    IsVisibleFullOfScreen = show;
    if (_coFullOfScreen.IsRunning()) {
        _coFullOfScreen.Stop();
        if (Action pending = std::exchange(_doneCallback_fullOfScreen, nullptr))
            pending();
    }
    if (show)
        _fullOfScreen.Self->SetActive(true);
    _doneCallback_fullOfScreen = done;
    const float duration = !_settings ? DefaultFadeSeconds
                           : show     ? _settings->FullOfScreenInfo.Duration_show
                                      : _settings->FullOfScreenInfo.Duration_hide;
    _coFullOfScreen = StartRoutine(Fade(show, duration));
}

Routine SimpleLoadingView::Fade(bool show, float duration)
{
    const Ref<CanvasGroup> cover = _fullOfScreen.CanvasGroup;
    if (show)
        _fullOfScreen.Self->SetActive(true);
    // A fade from a partly faded cover still takes the whole duration.
    const float begin = cover->Alpha(), end = show ? 1 : 0;
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        cover->SetAlpha(begin + timer / duration * (end - begin));
        co_await NextFrame();
    }
    cover->SetAlpha(end);
    _coFullOfScreen = {};
    if (!show)
        _fullOfScreen.Self->SetActive(false);
    if (Action pending = std::exchange(_doneCallback_fullOfScreen, nullptr))
        pending();
}

void SimpleLoadingView::ShowPartsOfScreen()
{
    if (IsVisibleFullOfScreen || IsVisiblePartsOfScreen)
        return;
    IsVisiblePartsOfScreen = true;
    _partsOfScreen.Self->SetActive(true);
    _rotZ_partsOfScreenIcon = 0;
    _partsOfScreen.ThumbnailRtf->SetLocalScale(1);
    _partsOfScreen.ThumbnailRtf->SetLocalRotation(Math::Identity);
    if (!_settings)
        return;
    using Style = SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle;
    switch (_settings->PartsOfScreenInfo.DirectingStyle) {
    case Style::Rotation: _coPartsOfScreen = StartRoutine(Spin()); break;
    case Style::HeartBeat: _coPartsOfScreen = StartRoutine(HeartBeat()); break;
    }
}

void SimpleLoadingView::HidePartsOfScreen()
{
    if (IsVisibleFullOfScreen || !IsVisiblePartsOfScreen)
        return;
    IsVisiblePartsOfScreen = false;
    _coPartsOfScreen.Stop();
    _partsOfScreen.Self->SetActive(false);
}

Routine SimpleLoadingView::Spin()
{
    if (!_partsOfScreen.ThumbnailRtf)
        co_return;
    for (;; co_await NextFrame()) {
        const float speed = _settings ? _settings->PartsOfScreenInfo.DirectingSpeed : 1;
        _rotZ_partsOfScreenIcon += Time::Delta() * speed * -360;
        if (_rotZ_partsOfScreenIcon > 360)
            _rotZ_partsOfScreenIcon -= 360;
        _partsOfScreen.ThumbnailRtf->SetLocalRotation(Math::Euler({0, 0, _rotZ_partsOfScreenIcon}));
    }
}

// The beat was never drawn: the icon stays still.
Routine SimpleLoadingView::HeartBeat() { co_await NextFrame(); }

} // namespace Orvanta
