#pragma once

#include "engine/platform/Haptics.h"
#include "framework/Prelude.h"

namespace Kestra {

/// Plays short vibrations: at most one impact in a tenth of a second, unless it is forced.
class VibrationController {
public:
    static void PlaySelection();
    static void PlayLightTrigger(bool forced = false);
    static void PlayMediumTrigger(bool forced = false);
    static void PlayHeavyTrigger(bool forced = false);

    static inline bool IsEnabled = true;
    static inline bool ShowLog = false;

private:
    static void PlayImpact(Haptic haptic, std::string_view message, bool forced);
    static void Play(Haptic haptic, std::string_view message);

    static inline double _LastVibrationPlayedAt = 0;
};

} // namespace Kestra
