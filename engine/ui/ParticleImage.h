#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

/// Draws the `ParticleSystem` of its object inside the interface, in canvas units and unscaled time, and can draw the
/// particles to an attractor.
class ParticleImage final : public Graphic {
    ENGINE_TYPE(ParticleImage, Graphic)

public:
    ParticleImage();

    Ref<ParticleSystem> System() const;
    /// Clears and plays from the start.
    void Play();
    /// Ends emission; live particles finish.
    void Stop();
    void Clear();
    bool IsPlaying() const;
    void SetBurst(int count);
    /// The longest that a particle lives.
    float ParticleLifetime() const;

    /// Without one, the system's own look.
    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);

    /// May be on any canvas, and may move.
    OptionalRef<Transform> Attractor;
    /// How far towards the attractor a particle is, over its life.
    Curve Attraction;
    /// When the last particle has gone.
    Event<> OnFinished;

    void OnCreate() override;
    void LateUpdate() override;
    void Validate(Problems& problems) const override;

protected:
    void FillMesh(UIMesh& mesh) override;

private:
    std::optional<Vec2> AttractorPoint() const;

    OptionalRef<Sprite> m_Sprite;
    bool m_Drawn = false;
};

} // namespace Engine
