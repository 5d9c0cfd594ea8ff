/*
 * Registers both threshold assets with the one field that each holds.
 */
#include "game/objectives/tutorials/ScriptableInteger.h"

#include "engine/content/Register.h"

namespace Pelanor::Tutorials {

REGISTER(ScriptableInteger, m_Value);
REGISTER(ScriptableIntegerContainer, m_Values);

} // namespace Pelanor::Tutorials
