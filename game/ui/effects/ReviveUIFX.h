#pragma once

#include "game/Prelude.h"

namespace Engine {
class Timeline;
}

namespace Pelanor {

/// The revive screen's entrance and the beat of its countdown number.
class ReviveUIFX : public Component {
    ENGINE_TYPE(ReviveUIFX, Component)

public:
    void StartFx();
    void CountFX();

private:
    Ref<Timeline> m_TweenTimeline;
    Ref<Timeline> m_CountTweenTimeline;
};

} // namespace Pelanor
