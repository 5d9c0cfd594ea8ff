/*
 * Finds, turns and recolours the dashed ring, and tells whether a collider is the player.
 */
#include "game/world/bases/BaseRing.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Pelanor::BaseRing {

Ref<SpriteRenderer> FindRenderer(const Transform& dashedLine) { return dashedLine.GetComponent<SpriteRenderer>(); }

void StartRotation(Ref<Transform> dashedLine)
{
    Tween::LocalRotate(dashedLine, {90, 360, 0}, 10, RotateMode::Beyond360).SetLoops(Forever);
}

void FadeTowards(SpriteRenderer& renderer, Color target)
{
    // A frame of 0.02 s covers a fifth of the remaining difference; the clamp stops frames over
    // 0.1 s from overshooting.
    renderer.SetColor(Math::Lerp(renderer.GetColor(), target, Math::Clamp01(Time::Delta() * 10)));
}

bool IsPlayer(const Collider& collider) { return collider.GetSceneObject()->Tag == "Player"; }

} // namespace Pelanor::BaseRing
