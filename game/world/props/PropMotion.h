#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Spins its own object.
class AutoRotate : public Component {
    ENGINE_TYPE(AutoRotate, Component)

    void Update() override { GetTransform()->Rotate(m_Direction * m_Speed * Time::Delta()); }

    Vec3 m_Direction{0, 1, 0};
    float m_Speed = 90;
};

/// Turns a mesh about its up axis.
class Rotator : public Component {
    ENGINE_TYPE(Rotator, Component)

    void Update() override { m_Mesh->Rotate({0, m_RotateSpeed * Time::Delta(), 0}); }

    Ref<Transform> m_Mesh;
    float m_RotateSpeed = 90;
};

/// Bobs a boat on the water.
class HoverEffect : public Component {
    ENGINE_TYPE(HoverEffect, Component)

public:
    void InIt();

private:
    void Start() override;

    Ref<Transform> m_BoatMesh;
    float m_FloatAmplitude = 0.001f;
    float m_FloatDuration = 1;
    Tween _floatTween;
};

} // namespace Pelanor
