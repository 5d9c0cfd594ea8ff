#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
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

} // namespace Warning

} // namespace Pelanor
