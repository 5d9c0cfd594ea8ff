#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace Pelanor {

/// The pieces that the warned attacks build their ground markers from. Each attack keeps its own order of calls,
/// owners and timings; these only spare it the writing.
namespace Warning {

/// The marker's blink: down to `low` and back to full, each half on its own fade, until killed.
inline Sequence Blink(Owner owner, const Ref<CanvasGroup>& group, float low, float halfSeconds)
{
    // Each half fades with its own ease; a yoyo would run the way back on the mirrored curve.
    return Sequence::Create(owner)
        .Append(Tween::Fade(group, low, halfSeconds))
        .Append(Tween::Fade(group, 1, halfSeconds))
        .SetLoops(Forever, LoopType::Restart);
}

/// A strip marker's length is its height; its width stays.
inline void SetStripLength(const Ref<RectTransform>& strip, float length)
{
    strip->SetSizeDelta({strip->SizeDelta().x, length});
}

inline Tween GrowStrip(const Ref<RectTransform>& strip, float length, float seconds)
{
    return Tween::Size(strip, {strip->SizeDelta().x, length}, seconds).SetEase(Ease::InSine);
}

/// How long a cone marker takes to grow from nothing.
inline constexpr float ConeScaleInSeconds = 0.4f;

/// A cone marker, shown solid at no size, ready for `GrowCone`.
inline void ShowConeFromNothing(const OptionalRef<Canvas>& canvas, const Ref<CanvasGroup>& group,
                                const OptionalRef<Transform>& cone)
{
    if (canvas)
        canvas->SetEnabled(true);
    if (group)
        group->SetAlpha(1);
    if (cone)
        cone->SetLocalScale(0);
}

inline Tween GrowCone(const Ref<Transform>& cone)
{
    return Tween::Scale(cone, 1, ConeScaleInSeconds).SetEase(Ease::OutQuad);
}

} // namespace Warning

} // namespace Pelanor
