#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Measures the frame rate, and on request writes it and the memory in use into a corner of the screen.
class FrameRateMonitor : public Component {
    ENGINE_TYPE(FrameRateMonitor, Component)

public:
    static float CurrentFps();
    static void SetShown(bool shown);

private:
    void OnImmediateGui() override;

    float _smoothedFps = 0;
};

} // namespace Pelanor
