#include "framework/utilities/VibrationController.h"

namespace Kestra {

void VibrationController::PlaySelection()
{
    if (IsEnabled)
        Play(Haptic::Selection, "Selection");
}

void VibrationController::PlayLightTrigger(bool forced) { PlayImpact(Haptic::Light, "Light", forced); }

void VibrationController::PlayMediumTrigger(bool forced) { PlayImpact(Haptic::Medium, "Medium", forced); }

void VibrationController::PlayHeavyTrigger(bool forced) { PlayImpact(Haptic::Heavy, "Heavy", forced); }

void VibrationController::PlayImpact(Haptic haptic, std::string_view name, bool forced)
{
    constexpr double MinimumGap = 0.1;
    if (!IsEnabled)
        return;
    const double now = Time::Exact(TimeMode::Unscaled);
    const bool allowed = now > _LastVibrationPlayedAt + MinimumGap;
    if (allowed)
        _LastVibrationPlayedAt = now;
    if (allowed || forced)
        Play(haptic, name);
}

void VibrationController::Play(Haptic haptic, std::string_view name)
{
    Haptics::Play(haptic);
    if (ShowLog)
        Log::Info("Vibration {}", name);
}

} // namespace Kestra
