#pragma once

#include "game/Prelude.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Pelanor::Hazards {

class BonfireReliefSource;

/// Tells the shaders where the first ten lit bonfires are, and how far each spot of ground is from their warmth.
namespace BonfireHeatShaderData {

constexpr int MaxSources = 10;
constexpr int MaskSize = 512;

/// Lit bonfires, in the order they were lit; only the first ten are sent.
const std::vector<Ref<BonfireReliefSource>>& Sources();
const std::array<Vec4, MaxSources>& PackedSources();

void Register(Ref<BonfireReliefSource> bonfire);
void Unregister(Ref<BonfireReliefSource> bonfire);
/// For a listed bonfire that moved or changed its radius.
void SourceChanged(Ref<BonfireReliefSource> bonfire);
void Apply();
/// Forgets every bonfire and the mask, and tells the shaders so.
void Reset();

} // namespace BonfireHeatShaderData

} // namespace Pelanor::Hazards

namespace Pelanor {
namespace BonfireHeatShaderData = Hazards::BonfireHeatShaderData;
} // namespace Pelanor
