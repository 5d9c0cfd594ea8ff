#include "sdk/popups/SimpleLoadingView.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "sdk/util/OverTime.h"

namespace Orvanta {

REGISTER(SimpleLoadingSettings, FullOfScreenInfo, PartsOfScreenInfo);
REGISTER(SimpleLoadingView, _fullOfScreen, _partsOfScreen);

void SimpleLoadingView::Init(Ref<SimpleLoadingSettings> settings)
{
    if (settings) {
        _full = settings->FullOfScreenInfo;
        _parts = settings->PartsOfScreenInfo;
        _fullOfScreen.Dimd->SetColor(_full.DimdColor);
        _partsOfScreen.Dimd->SetColor(_parts.DimdColor);
    }
    _fullOfScreen.Thumbnail->SetObjectActive(static_cast<bool>(_full.Thumbnail));
    _fullOfScreen.Thumbnail->SetSprite(_full.Thumbnail);
    if (_parts.LoadingIcon)
        _partsOfScreen.Thumbnail->SetSprite(_parts.LoadingIcon);
    _fullOfScreen.CanvasGroup->SetAlpha(0);
    _fullOfScreen.CanvasGroup->SetObjectActive(false);
    _partsOfScreen.CanvasGroup->SetObjectActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(Action done)
{
    HidePartsOfScreen();
    FadeFullOfScreen(true, done);
}

void SimpleLoadingView::HideFullOfScreen(Action done) { FadeFullOfScreen(false, done); }

void SimpleLoadingView::FadeFullOfScreen(bool show, Action done)
{
    if (std::exchange(IsVisibleFullOfScreen, show) == show)
        return done();
    _coFullOfScreen.Stop();
    std::exchange(_doneCallback_fullOfScreen, nullptr)();
    _doneCallback_fullOfScreen = done;
    _coFullOfScreen = StartRoutine(Fade(show));
}

Routine SimpleLoadingView::Fade(bool show)
{
    const Ref<CanvasGroup> cover = _fullOfScreen.CanvasGroup;
    const float begin = cover->Alpha(), end = show ? 1 : 0;
    cover->SetObjectActive(true);
    co_await OverTime(show ? _full.Duration_show : _full.Duration_hide,
                      [&](float progress) { cover->SetAlpha(Math::Lerp(begin, end, progress)); });
    cover->SetAlpha(end);
    cover->SetObjectActive(show);
    std::exchange(_doneCallback_fullOfScreen, nullptr)();
}

void SimpleLoadingView::ShowPartsOfScreen()
{
    if (IsVisibleFullOfScreen || std::exchange(IsVisiblePartsOfScreen, true))
        return;
    _partsOfScreen.CanvasGroup->SetObjectActive(true);
    _partsOfScreen.Thumbnail->GetTransform()->SetLocalScale(1);
    _partsOfScreen.Thumbnail->GetTransform()->SetLocalRotation(Math::Identity);
    if (_parts.DirectingStyle == SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::Rotation)
        _coPartsOfScreen = StartRoutine(Spin());
}

void SimpleLoadingView::HidePartsOfScreen()
{
    if (IsVisibleFullOfScreen || !std::exchange(IsVisiblePartsOfScreen, false))
        return;
    _coPartsOfScreen.Stop();
    _partsOfScreen.CanvasGroup->SetObjectActive(false);
}

Routine SimpleLoadingView::Spin()
{
    for (;; co_await NextFrame())
        _partsOfScreen.Thumbnail->GetTransform()->Rotate({0, 0, Time::Delta() * _parts.DirectingSpeed * -360});
}

} // namespace Orvanta
