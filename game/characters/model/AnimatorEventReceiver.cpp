/*
 * Registers the receiver with its three forwarding methods, which raise the events.
 */
#include "game/characters/model/AnimatorEventReceiver.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(AnimatorEventReceiver, OnOnAnimationStart, OnOnAnimationTransition, OnOnAnimationEnded);

} // namespace Pelanor
