/*
 * Derives the frame rate from unscaled frame time and draws a smoothed figure while shown.
 */
#include "game/boot/quality/FrameRateMonitor.h"

#include "engine/content/Register.h"
#include "engine/platform/Device.h"
#include "engine/render/ImmediateGui.h"

namespace Pelanor {

REGISTER(FrameRateMonitor);

// A frame of 0.02 s gives 50; a zero delta gives 0 instead of a division by zero.
float FrameRateMonitor::CurrentFps() { return Time::UnscaledDelta() > 0 ? 1 / Time::UnscaledDelta() : 0; }

void FrameRateMonitor::SetShown(bool shown)
{
    if (const auto monitor = FindComponent<FrameRateMonitor>(Inactive::Include)) {
        monitor->_shown = shown;
        // Hiding clears only the flag and leaves the object active.
        if (shown)
            monitor->SetObjectActive(true);
    }
}

void FrameRateMonitor::OnImmediateGui()
{
    if (!_shown)
        return;
    // Moves a tenth of the way each call: 60 followed by a 30 shows 57.
    _smoothedFps = Math::Lerp(_smoothedFps, CurrentFps(), 0.1f);
    ImmediateGui::Fill({0, 0, 170, 26}, Color::Black.WithAlpha(0.6f));
    ImmediateGui::Text({6, 4}, fmt::format("{:.0f} fps  {} MB", _smoothedFps, Device::ResidentBytes() >> 20));
}

} // namespace Pelanor
