#pragma once

#include "framework/Prelude.h"

namespace Pelanor {
using namespace Engine;
using namespace Kestra;
} // namespace Pelanor
