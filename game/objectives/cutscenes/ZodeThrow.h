#pragma once

#include "game/Prelude.h"

namespace Engine {
class TrailRenderer;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

/// Throws the crab of a cut scene onto its landing point with a backward flip. Its parent must stand at the origin.
class ZodeThrow : public Component {
    ENGINE_TYPE(ZodeThrow, Component)

public:
    void Throw();

private:
    void Start() override;
    void Zoom(float from, float to);
    void ShowTrails(bool shown);

    Ref<VirtualCamera> m_VCam;
    Ref<Transform> m_Target;
    float Height = 2;
    float Duration = 1;
    /// How far past the landing point it slides.
    float BackWardPush = 2;
    float PushDuration = 1;
    float TargetFOV = 50;
    std::vector<Ref<TrailRenderer>> WaterTrail;

    float _initialFOV = 0;
};

} // namespace Pelanor
