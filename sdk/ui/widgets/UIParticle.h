#pragma once

#include "engine/ui/Graphic.h"
#include "sdk/Prelude.h"

namespace Engine {
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Orvanta::UI::Util {

/// Draws the particle system beside it inside the interface, one quad per particle, so that the particles sort and
/// mask like any other element. It steps the system itself.
class UIParticle : public Graphic {
    ENGINE_TYPE(UIParticle, Graphic)

public:
    static constexpr float HALF_PI = 1.5707963705062866f;

    bool WithChildren() const { return withChildren; }
    Ref<ParticleSystem> Particle() const { return particle; }
    /// The system is its own renderer here; it is the one switched off.
    Ref<Renderer> ParticleRenderer() const;
    void Replay();

    /// The four corners of a particle's quad: lower left, upper left, upper right, lower right.
    static std::array<Vec2, 4> Corners(Vec2 position, Vec2 halfSize, float degrees);
    /// The part of the sheet shown at a point of a particle's life, with v from the bottom: of the whole sheet, or
    /// with a row of 0 or more, of that row only.
    static Rect SheetFrame(Vec2i tiles, float age, int row = -1);

protected:
    void FillMesh(UIMesh& mesh) override;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool withChildren = true;
    OptionalRef<ParticleSystem> particle;
};

} // namespace Orvanta::UI::Util
