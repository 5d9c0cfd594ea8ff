/*
 * Holds the click behaviour of two small button helpers, a scale bounce and an address opener, and
 * the lazily loaded generator settings.
 */
#include "sdk/ui/widgets/UIv2.h"

#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"

namespace Orvanta::UIv2 {

REGISTER(SimpleClickAnimation, _style, _duration, _curve);
REGISTER(SimpleOpenURLBtn, _url, _button);
REGISTER(UIGeneratorSettings, _tokenDataList, _ignoreTokenList);

Curve SimpleClickAnimation::BasicCurve()
{
    // Weights are off, so only times, values and slopes count.
    Curve curve;
    curve.keys = {{0, 1, 1.485121f, 1.485121f},
                  {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f},
                  {1, 1, -0.5665656f, -0.5665656f}};
    return curve;
}

void SimpleClickAnimation::OnClickButton(Ref<Button>)
{
    if (!GetSceneObject()->IsActiveInHierarchy() || _style != EAnimationStyle::Bounce)
        return;
    // A second click restarts the bounce; two routines would otherwise both write the scale.
    // Working from `_orgScale` keeps repeated clicks from adding up.
    _coPlayAnimation.Stop();
    _coPlayAnimation = StartRoutine([this]() -> Routine {
        const float limit = _duration;
        for (float timer = 0; timer < limit; timer += Time::Delta()) {
            GetTransform()->SetLocalScale(_orgScale * _curve.Evaluate(timer / limit));
            co_await NextFrame();
        }
        // The loop stops before the curve's end is sampled, so the resting scale is set outright.
        // A duration of 0 comes straight here.
        GetTransform()->SetLocalScale(_orgScale);
        _coPlayAnimation = {};
    });
}

void SimpleClickAnimation::OnDisable()
{
    // May stop mid-bounce; `OnEnable` puts the scale back.
    _coPlayAnimation.Stop();
    _coPlayAnimation = {};
}

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(Ref<Button> button)
{
    if (button && button == Ref<Button>(_button.Get()) && !_url.empty())
        Application::OpenUrl(_url);
}

Ref<UIGeneratorSettings> UIGeneratorSettings::Instance()
{
    // A failed load is not remembered: the next call tries, and logs, again.
    if (!_instance)
        _instance = Assets::TryLoad<UIGeneratorSettings>(ResourcePath);
    if (!_instance)
        Log::Error("[SkinSettings] .");
    return _instance;
}

} // namespace Orvanta::UIv2
