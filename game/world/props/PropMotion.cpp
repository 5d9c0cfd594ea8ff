/*
 * Bobs a mesh down and back up without end, starting once the level has loaded.
 */
#include "game/world/props/PropMotion.h"

#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"

namespace Pelanor {

REGISTER(AutoRotate, m_Direction, m_Speed);
REGISTER(Rotator, m_Mesh, m_RotateSpeed);
REGISTER(HoverEffect, m_BoatMesh, m_FloatAmplitude, m_FloatDuration, InIt);

// A level's load kills every tween.
void HoverEffect::Start() { LevelController::WhenLevelLoaded({this, &HoverEffect::InIt}); }

void HoverEffect::InIt()
{
    // InIt may run again, and two tweens must not pull at one mesh. From a height of 2 with an
    // amplitude of 0.5, it swings between 2 and 1.5.
    _floatTween.Kill();
    _floatTween = Tween::MoveY(m_BoatMesh, m_BoatMesh->Position().y - m_FloatAmplitude, m_FloatDuration)
                      .SetEase(Ease::InOutQuad)
                      .SetLoops(-1, LoopType::Yoyo);
}

} // namespace Pelanor
