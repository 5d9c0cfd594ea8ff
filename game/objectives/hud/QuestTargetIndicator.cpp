/*
 * Registers the component with no fields, as the class declares none.
 */
#include "game/objectives/hud/QuestTargetIndicator.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(QuestTargetIndicator);

} // namespace Pelanor
