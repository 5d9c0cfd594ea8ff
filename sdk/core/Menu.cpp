#include "sdk/core/Menu.h"

#include "engine/content/Register.h"

namespace Orvanta {

REGISTER(Menu);

} // namespace Orvanta
