#include "game/enemies/states/warned/AttackCone.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Pelanor {

void AttackCone::Bind(Ref<Transform> shape, Ref<Canvas> canvas)
{
    _group = shape ? shape->GetComponentInChildren<CanvasGroup>() : nullptr;
    _canvas = canvas;
    Hide();
}

void AttackCone::Show(float alpha)
{
    SetAlpha(alpha);
    if (_canvas)
        _canvas->SetEnabled(true);
}

void AttackCone::Hide()
{
    SetAlpha(0);
    if (_canvas)
        _canvas->SetEnabled(false);
}

void AttackCone::SetAlpha(float alpha)
{
    _fade.Kill();
    if (_group)
        _group->SetAlpha(alpha);
}

void AttackCone::FadeTo(float alpha, float seconds)
{
    _fade.Kill();
    if (_group)
        _fade = Tween::Fade(_group, alpha, seconds);
}

void AttackCone::Blink(float lowAlpha, float halfPeriod)
{
    SetAlpha(1);
    if (_group)
        _fade = Tween::Fade(_group, lowAlpha, halfPeriod).SetLoops(Forever, LoopType::Yoyo);
}

} // namespace Pelanor
