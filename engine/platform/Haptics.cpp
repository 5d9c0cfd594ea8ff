/*
 * Turns a haptic strength into motor levels and a duration, and sends them to the open
 * controllers.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/Window.h"

#include <SDL.h>

namespace Engine {

void Haptics::Play(Haptic haptic)
{
    struct Rumble {
        Uint16 low, high;
        Uint32 milliseconds;
    };
    // Indexed by the enum's value, so the rows must keep its order: Medium is 2, both motors at
    // 0x6000 for 80 ms.
    static constexpr Rumble Rumbles[] = {
        {0, 0x3000, 20}, {0x1000, 0x5000, 40}, {0x6000, 0x6000, 80}, {0xE000, 0x8000, 160}};

    // Raised before any device is looked for, so listeners hear it without a window.
    OnPlayed.Raise(haptic);
    const Rumble& rumble = Rumbles[static_cast<int>(haptic)];
    for (int i = 0; Window::IsOpen() && i < SDL_NumJoysticks(); ++i) {
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.milliseconds);
    }
}

} // namespace Engine
