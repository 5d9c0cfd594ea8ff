#pragma once

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
class Timeline;
} // namespace Engine

namespace Pelanor {

/// The treasure map's reveal: the bottle shakes faster and faster, bursts, and the map takes its place.
class TreasureMapUIFx : public Component {
    ENGINE_TYPE(TreasureMapUIFx, Component)

public:
    void PlayTween();
    void PlayBlastParticle();
    void StopParticle();
    void Reset();
    void ActivateMapIcon();
    /// The bottle's shake.
    void Play();

    float Phase() const { return phase; }

private:
    void Shake(float t, float frameSeconds);

    Ref<Timeline> m_Timeline;
    OptionalRef<ParticleSystem> m_BlastParticle;
    Ref<SceneObject> m_Bottle;
    Ref<SceneObject> m_Map;
    float duration = 3;
    float maxAngle = 10;
    Curve frequencyCurve = Curve::Linear();
    Curve amplitudeCurve = Curve::Constant(1);

    Tween driveTween;
    float phase = 0;
};

} // namespace Pelanor
