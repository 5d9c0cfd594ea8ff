/*
 * Registers the SDK's common component type, which adds no behaviour itself.
 */
#include "sdk/util/BehaviourBase.h"

#include "engine/content/Register.h"

namespace Orvanta::Util {

REGISTER(BehaviourBase);

} // namespace Orvanta::Util
