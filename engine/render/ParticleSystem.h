#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stamps.h"

namespace Engine {

class Sprite;

/// Where particles start and which way they go. `Cone`, `Box` and `Hemisphere` send them up; `Circle` sends them
/// outwards along the ground, `Wheel` outwards in the XY plane, which suits the interface.
ENGINE_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Wheel, Box);
ENGINE_ENUM(ParticleFacing, Camera, Ground, Velocity);
ENGINE_ENUM(ParticleEnding, Nothing, Deactivate, Destroy);

/// Whether a call also reaches the systems below the object.
enum class WithChildren { No, Yes };

struct Particle {
    /// In the world, or in the system's own space.
    Vec3 position, velocity;
    float age = 0, lifetime = 1;
    float startSize = 1;
    /// Degrees, clockwise.
    float rotation = 0, spin = 0;
    Color startColor;
};

/// Emits, moves and draws small quads. A `Vec2` setting is a range to pick from; one number in content fixes it.
/// Its randomness is its own, so effects never change how a game goes.
class ParticleSystem : public Renderer {
    ENGINE_TYPE(ParticleSystem, Renderer)

public:
    ParticleSystem();

    /// Starts, or goes on after a pause. One that is already emitting is left alone.
    void Play(WithChildren children = WithChildren::Yes);
    /// Clears and plays from the start.
    void Restart(WithChildren children = WithChildren::Yes);
    /// Ends emission; live particles finish.
    void Stop(WithChildren children = WithChildren::Yes);
    void StopAndClear(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);
    /// Removes the live particles only.
    void Clear(WithChildren children = WithChildren::Yes);
    /// Advances by hand, paused or not.
    void Simulate(float seconds, WithChildren children = WithChildren::Yes);
    void Emit(int count);

    /// Emitting, or with live particles, and not paused.
    bool IsPlaying() const { return !m_Paused && (m_Emitting || !m_Particles.empty()); }
    bool IsEmitting() const { return m_Emitting; }
    bool IsAlive(WithChildren children = WithChildren::Yes) const;
    /// When the last particle of a system that emits no more has gone.
    Event<> OnFinished;

    // For whoever draws them elsewhere.
    std::span<const Particle> Particles() const { return m_Particles; }
    Vec2 SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// The place on the sheet, from 0 to 1, at a point of a particle's life from 0 to 1.
    float SheetPosition(float life) const;
    Rect UvOf(const Particle& particle) const;
    Ref<Texture> GetTexture() const;
    /// Adds a quad for each particle, with straight alpha, facing whoever sees `right` and `up` as such. `toTarget`
    /// takes the particles' positions and sizes into the mesh's space.
    void BuildQuads(MeshData& mesh, Vec3 right, Vec3 up, const Mat4& toTarget = Mat4(1)) const;

    // Timing
    float Duration = 1, Delay = 0;
    bool Loop = false, PlayOnEnable = true;
    /// A looping system starts as if it had run for a while.
    bool Prewarm = false;
    bool UnscaledTime = false;
    /// The engine leaves the stepping to whoever calls `Simulate`.
    bool Manual = false;
    /// What happens to the object once it and the systems below it have finished.
    ParticleEnding WhenDone = ParticleEnding::Nothing;

    // Emission: at the start of each cycle, per second, and per unit moved.
    int Burst = 0;
    float Rate = 0, RateOverDistance = 0;
    int MaxParticles = 200;
    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    /// A cone's half angle.
    float Angle = 25;
    Vec3 Box{1};

    // Motion
    Vec2 Life{1}, Speed{0}, Rotation{0}, Spin{0};
    /// Added to each particle's starting velocity.
    Vec3 Velocity;
    /// Downwards, in units per second squared.
    float Gravity = 0;
    float Drag = 0;
    /// Degrees a second around the emitter's Y axis.
    float Orbit = 0;
    /// Whether particles stay behind when the emitter moves.
    bool WorldSpace = false;

    // Look
    Stamp Look = Stamp::Soft;
    /// Replaces the stamp; it is played through once in a particle's life when it has several `Tiles`.
    OptionalRef<Sprite> Sheet;
    Vec2i Tiles{1};
    /// With several `Tiles`: -1 plays every tile, a row number (from the top) only that row's.
    int SheetRow = -1;
    /// With several `Tiles`: the place on the sheet over a particle's life, from 0 to 1; empty plays it straight
    /// through once.
    Curve FrameOverTime;
    /// With several `Tiles`: the place on the sheet added to that, over the particle's life; empty adds nothing.
    Curve StartFrame;
    Vec2 Size{0.3f};
    /// Height over width.
    float Stretch = 1;
    /// Turns a second about the upright axis, as of a tossed coin.
    float Flip = 0;
    /// Each particle takes one; white when empty.
    std::vector<Color> Colors;
    Curve SizeOverLife;
    Gradient ColorOverLife;
    /// The last part of a life, over which a particle fades away.
    float FadeOut = 0;
    ParticleFacing Facing = ParticleFacing::Camera;
    bool Additive = false;
    /// Off for a system that the interface draws.
    bool DrawInWorld = true;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;
    void OnEnable() override;
    void OnDisable() override;
    /// The engine's own step for this frame.
    void Tick();

private:
    template<class F>
    void ForEach(WithChildren children, F function);
    void Begin();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Spawn(Vec3 offset);
    void Finish();
    // For content's bindings.
    void PlayAll() { Play(); }
    void RestartAll() { Restart(); }
    void StopAll() { Stop(); }

    std::vector<Particle> m_Particles;
    RandomSource m_Random;
    Vec3 m_LastPosition;
    /// Within the cycle; negative during the delay.
    float m_Time = 0;
    float m_Owed = 0;
    bool m_Emitting = false, m_Paused = false, m_BurstDue = false, m_Unfinished = false;
    /// Its place among the systems that have something to do in a frame.
    int m_BusyPlace = -1;
    /// Between its enabling and disabling: only then can it be visited.
    bool m_Enabled = false;
    bool IsIdle() const { return !m_Emitting && !m_Unfinished && m_Particles.empty(); }
    void WakeUp();
};

} // namespace Engine
