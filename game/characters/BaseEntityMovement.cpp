#include "game/characters/BaseEntityMovement.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(BaseEntityMovement);

} // namespace Pelanor
