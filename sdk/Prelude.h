#pragma once

#include "engine/Engine.h"

/// The publisher's SDK.
namespace Orvanta {
using namespace Engine;
}
