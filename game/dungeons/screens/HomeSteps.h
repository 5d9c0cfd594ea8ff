#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace Pelanor::Dungeon::UI {

/// Where a step sits in its timeline.
struct StepTime {
    float at, seconds;
    Ease ease = Ease::OutCubic;
};

/// The home of `key`: `now` the first time it is asked for, what was recorded ever after.
template<class K, class V>
const V& RecordHome(OrderedMap<K, V>& homes, const K& key, const V& now)
{
    return homes.try_emplace(key, now).first->second;
}

/// The alpha group that fades the part with its children, added when missing.
inline Ref<CanvasGroup> AlphaGroupOf(const Ref<RectTransform>& part)
{
    return part->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
}

inline void InsertStep(Sequence timeline, Tween step, StepTime time)
{
    timeline.Insert(time.at, step.SetEase(time.ease));
}

} // namespace Pelanor::Dungeon::UI
