#pragma once

#include "game/Prelude.h"

namespace Engine {
class Text;
}

namespace Pelanor {

/// A label that counts game time.
class GameTimer : public Component {
    ENGINE_TYPE(GameTimer, Component)

public:
    void SetInitialTime(float seconds) { TotalTime = seconds; }

    float TotalTime = 0;

private:
    void Update() override;

    Ref<Text> m_TimerText;
};

} // namespace Pelanor
