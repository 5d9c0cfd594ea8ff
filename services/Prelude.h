#pragma once

#include "engine/Engine.h"

/// Outside services, and the local stand-in of each.
namespace Services {
using namespace Engine;
}
