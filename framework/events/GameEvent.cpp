#include "framework/events/GameEvent.h"

#include "engine/content/Register.h"

namespace Kestra::Events {

REGISTER(GameEvent, Raise, TestRaise, Clear);
REGISTER(GameEventBool, testValue, Raise);
REGISTER(GameEventFloat, testValue, Raise);
REGISTER(GameEventInt, testValue, Raise);
REGISTER(GameEventVector2, testValue, Raise);
REGISTER(GameEventVector3, testValue, Raise);
// An asset cannot name an object of a scene, so only code sets these two test values.
REGISTER(GameEventGameObject, Raise);
REGISTER(GameEventTransform, Raise);

} // namespace Kestra::Events
