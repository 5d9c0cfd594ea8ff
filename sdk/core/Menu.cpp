/*
 * Registers the Menu component, which lists no fields of its own.
 */
#include "sdk/core/Menu.h"

#include "engine/content/Register.h"

namespace Orvanta::Core {

REGISTER(Menu);

} // namespace Orvanta::Core
