#pragma once

#include "engine/core/Event.h"

namespace Engine {

enum class Haptic { Selection, Light, Medium, Heavy };

/// Short vibrations, played as rumble on any connected controller.
namespace Haptics {

void Play(Haptic haptic);
inline Event<Haptic> OnPlayed;

} // namespace Haptics
} // namespace Engine
