/*
 * Registers the marker component together with its area number.
 */
#include "game/boot/screens/AreaTestPlayerPlacement.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(AreaTestPlayerPlacement, AreaNumber);

} // namespace Pelanor
