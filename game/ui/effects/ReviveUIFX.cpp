/*
 * Starts either of two independent timelines on request; neither method waits for or stops the
 * other's.
 */
#include "game/ui/effects/ReviveUIFX.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"

namespace Pelanor {

REGISTER(ReviveUIFX, m_TweenTimeline, m_CountTweenTimeline, StartFx, CountFX);

void ReviveUIFX::StartFx() { m_TweenTimeline->Play(); }

void ReviveUIFX::CountFX() { m_CountTweenTimeline->Play(); }

} // namespace Pelanor
