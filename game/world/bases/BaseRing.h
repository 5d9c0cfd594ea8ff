#pragma once

#include "game/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

// The turning dashed ring that marks a base or a healing place, and changes colour while the crab is inside.
namespace Pelanor::BaseRing {

Ref<SpriteRenderer> FindRenderer(const Transform& dashedLine);
/// Turns it for good, once round every ten seconds.
void StartRotation(Ref<Transform> dashedLine);
/// A step of the frame towards the target colour.
void FadeTowards(SpriteRenderer& renderer, Color target);
bool IsPlayer(const Collider& collider);

} // namespace Pelanor::BaseRing
