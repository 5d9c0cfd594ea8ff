/*
 * Drives the opacity and visibility of a ground warning. Each change of alpha first kills the
 * running fade and blink, so the latest call wins and two tweens never pull at the group together.
 */
#include "game/enemies/states/warned/AttackCone.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Pelanor {

void AttackCone::Bind(Ref<Transform> shape, Ref<Canvas> canvas)
{
    _group = shape ? shape->GetComponentInChildren<CanvasGroup>() : nullptr;
    _canvas = canvas;
    // A freshly bound cone starts unseen, and tweens begun on an earlier group are stopped.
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
    _blink.Kill();
    if (_group)
        _group->SetAlpha(alpha);
}

void AttackCone::FadeTo(float alpha, float seconds)
{
    _fade.Kill();
    _blink.Kill();
    if (_group)
        _fade = Tween::Fade(_group, alpha, seconds);
}

void AttackCone::Blink(float lowAlpha, float halfPeriod)
{
    // Starting at full alpha makes each loop begin where the last one ended, so the restart does
    // not jump. By default a cycle lasts 0.5 seconds (0.25 + 0.25).
    SetAlpha(1);
    // Each half fades with its own ease; a yoyo would run the way back on the mirrored curve.
    if (_group)
        _blink = Sequence::Create(_group)
                     .Append(Tween::Fade(_group, lowAlpha, halfPeriod))
                     .Append(Tween::Fade(_group, 1, halfPeriod))
                     .SetLoops(Forever, LoopType::Restart);
}

} // namespace Pelanor
