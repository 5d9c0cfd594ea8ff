#include "game/world/bases/BaseRing.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Pelanor {

REGISTER(BaseRing, m_NormalColor, m_InColor, m_DashedLine);

void BaseRing::Start()
{
    _renderer = m_DashedLine->GetComponent<SpriteRenderer>();
    SetRingLit(false);
    Tween::LocalRotate(m_DashedLine, {90, 360, 0}, 10, RotateMode::Beyond360).SetLoops(Forever);
}

void BaseRing::Update()
{
    _renderer->SetColor(Math::Lerp(_renderer->GetColor(), _targetColor, Math::Clamp01(Time::Delta() * 10)));
}

bool BaseRing::IsPlayer(const Collider& collider) { return collider.GetSceneObject()->Tag == "Player"; }

} // namespace Pelanor
