#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Pelanor {

/// The warning on the ground before a blow. A missing part is skipped.
class AttackCone {
public:
    void Bind(Ref<Transform> shape, Ref<Canvas> canvas);
    bool HasGroup() const { return static_cast<bool>(_group); }

    void Show(float alpha);
    void Hide();
    void SetAlpha(float alpha);
    void FadeTo(float alpha, float seconds = 0.2f);
    void Blink(float lowAlpha = 0, float halfPeriod = 0.25f);

private:
    Ref<CanvasGroup> _group;
    Ref<Canvas> _canvas;
    Tween _fade;
    Sequence _blink;
};

} // namespace Pelanor
