#pragma once

#include "engine/Engine.h"

namespace Kestra {
using namespace Engine;
} // namespace Kestra
