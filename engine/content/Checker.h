#pragma once

#include "engine/content/Node.h"

#include <functional>

namespace Engine {

class Serializable;

/// What loading leaves for the end of a content check, when everything has its fields. Outside a check both do nothing.
namespace Checker {

void Validate(const Serializable& object, const Node& source);
void Later(std::function<void()> check);

} // namespace Checker
} // namespace Engine
