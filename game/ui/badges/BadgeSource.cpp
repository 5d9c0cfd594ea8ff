/*
 * Registers the abstract BadgeSource without fields; NotificationChestRv registers its own.
 */
#include "game/ui/badges/BadgeSource.h"

#include "engine/content/Register.h"

namespace Pelanor::Notification {

REGISTER(BadgeSource);

} // namespace Pelanor::Notification
