#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BonfireReliefSource;

/// Tells the shaders where the first ten lit bonfires are, and how far each spot of ground is from their warmth.
namespace BonfireHeatShaderData {

void Register(Ref<BonfireReliefSource> bonfire);
void Unregister(Ref<BonfireReliefSource> bonfire);
void Apply();

} // namespace BonfireHeatShaderData

} // namespace Pelanor
