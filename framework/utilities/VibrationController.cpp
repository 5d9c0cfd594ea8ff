/*
 * Plays haptic pulses while they are enabled and keeps ordinary impacts more than 0.1 seconds
 * apart. Selection pulses neither wait for that gap nor start it.
 */
#include "framework/utilities/VibrationController.h"

namespace Kestra {

void VibrationController::PlaySelection()
{
    if (IsEnabled)
        Play(Haptic::Selection, "Vibration Selection");
}

void VibrationController::PlayLightTrigger(bool forced) { PlayImpact(Haptic::Light, "Vibration Light", forced); }

void VibrationController::PlayMediumTrigger(bool forced) { PlayImpact(Haptic::Medium, "Vibration Medium", forced); }

void VibrationController::PlayHeavyTrigger(bool forced) { PlayImpact(Haptic::Heavy, "Vibration Heavy", forced); }

void VibrationController::PlayImpact(Haptic haptic, std::string_view message, bool forced)
{
    constexpr double MinimumGap = 0.1;
    if (!IsEnabled)
        return;
    const double now = Time::Exact(TimeMode::Unscaled);
    const bool allowed = now > _LastVibrationPlayedAt + MinimumGap;
    // A forced pulse inside the gap doesn't extend it: after pulses at 5.00 and, forced, at 5.05,
    // an ordinary one can play as soon as 5.10 has passed.
    if (allowed)
        _LastVibrationPlayedAt = now;
    if (allowed || forced)
        Play(haptic, message);
}

void VibrationController::Play(Haptic haptic, std::string_view message)
{
    Haptics::Play(haptic);
    if (ShowLog)
        Log::Info(message);
}

} // namespace Kestra
