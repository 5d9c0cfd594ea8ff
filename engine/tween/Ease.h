#pragma once

#include "engine/core/Enum.h"

namespace Engine {

/// `Default` is `OutQuad`.
ENGINE_ENUM(Ease, Default, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
            InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
            OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash);

inline constexpr float DefaultOvershoot = 1.70158f;

/// The eased progress at `t`, from 0 to 1.
/// Back eases take an overshoot, and elastic ones an amplitude and a period (0 for the usual one). For flashes,
/// `overshoot` counts the trips there or back, and a `period` from 1 to -1 makes them weaken or grow.
float Eased(Ease ease, float t, float overshoot = DefaultOvershoot, float period = 0);

} // namespace Engine
