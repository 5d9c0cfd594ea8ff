#include "game/ui/badges/BadgeSource.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(BadgeSource);

} // namespace Pelanor
