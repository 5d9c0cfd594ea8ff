/*
 * Starts an endless scale loop that swells and shrinks one transform between two sizes.
 */
#include "game/world/cargo/CollectibleEffect.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"

namespace Pelanor {

REGISTER(CollectibleEffect, m_ScaleUpAmount, m_ScaleDownAmount, m_Duration, m_BreathingTransform);

void CollectibleEffect::Start()
{
    GetTransform()->SetLocalScale(m_ScaleDownAmount);
    // One duration spans a whole breath: the default 1 gives 0.5 to growing and 0.5 to shrinking.
    Sequence::Create(this)
        .Append(Tween::Scale(m_BreathingTransform, m_ScaleUpAmount, m_Duration / 2).SetEase(Ease::OutSine))
        .Append(Tween::Scale(m_BreathingTransform, m_ScaleDownAmount, m_Duration / 2).SetEase(Ease::InSine))
        .SetLoops(Forever);
}

} // namespace Pelanor
