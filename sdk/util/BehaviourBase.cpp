#include "sdk/util/BehaviourBase.h"

#include "engine/content/Register.h"

namespace Orvanta {

REGISTER(BehaviourBase);

} // namespace Orvanta
