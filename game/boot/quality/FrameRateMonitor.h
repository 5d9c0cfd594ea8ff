#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Gives the frame rate; on request it also writes it and the memory in use into a corner of the screen.
class FrameRateMonitor : public Component {
    ENGINE_TYPE(FrameRateMonitor, Component)

public:
    static float CurrentFps();
    /// Activates the monitor's object too.
    static void SetShown(bool shown);

private:
    void OnImmediateGui() override;

    bool _shown = false;
    float _smoothedFps = 0;
};

} // namespace Pelanor
