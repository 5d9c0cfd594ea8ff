/*
 * Registers the movement interface; the moving itself is left to subclasses.
 */
#include "game/characters/BaseEntityMovement.h"

#include "engine/content/Register.h"

namespace Pelanor::Characters {

REGISTER(BaseEntityMovement);

} // namespace Pelanor::Characters
