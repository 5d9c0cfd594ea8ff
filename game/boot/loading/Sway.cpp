#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Keeps a piece of the loading screen moving. It is no tween, because every load kills those.
class Sway : public Component {
    ENGINE_TYPE(Sway, Component)

    void OnCreate() override;
    void Update() override;

    /// How far it swings each way, in canvas units and in degrees.
    Vec2 m_Offset{0};
    float m_Tilt = 0;
    float m_Period = 3;
    float m_Phase = 0;
    /// Degrees a second.
    float m_Spin = 0;

    Vec2 _restPosition{0};
    float _restAngle = 0;
};

REGISTER(Sway, m_Offset, m_Tilt, m_Period, m_Phase, m_Spin);

void Sway::OnCreate()
{
    _restPosition = RectOf(this)->AnchoredPosition();
    _restAngle = GetTransform()->LocalEuler().z;
}

void Sway::Update()
{
    const float time = Time::UnscaledNow();
    const float angle = (time / m_Period + m_Phase) * 2 * Math::Pi;
    RectOf(this)->SetAnchoredPosition(_restPosition + m_Offset * Vec2(std::cos(angle), std::sin(angle)));
    GetTransform()->SetLocalEuler({0, 0, _restAngle + m_Tilt * std::cos(angle) + m_Spin * time});
}

} // namespace Pelanor
