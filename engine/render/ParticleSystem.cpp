/*
 * Simulates particles on the CPU and draws them as quads. Play begins a run; Tick advances it
 * through Simulate and Advance, which age and move the particles and let EmitOver spawn more;
 * Collect builds quads from the live ones. Only systems in the shared s_Busy roster are ticked:
 * WakeUp joins it and Tick leaves it once the system is idle, so code that gives a system work
 * must wake it. Positions are kept in world space or the object's own space, as WorldSpace says,
 * and code that reads them has to heed that.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

// In seconds; Simulate cuts longer spans into steps no longer than this.
constexpr float LongestStep = 1.0f / 20;
constexpr float TilePixels = 48;

// Every creature carries a few, and nearly all of them are idle: only those that emit, hold particles or are still to
// finish are visited in a frame.
Roster<ParticleSystem> s_Busy;
// Each run takes the next seed, so that systems begun together do not look alike.
std::uint64_t s_NextSeed = 1;

void UpdateParticles()
{
    // A copy, since a system that ends may switch others off; its storage is kept between frames, and a tick that
    // somehow updates the systems again gets its own.
    static std::vector<Ref<ParticleSystem>> kept;
    static bool updating = false;
    std::vector<Ref<ParticleSystem>> own;
    std::vector<Ref<ParticleSystem>>& systems = updating ? own : kept;
    systems.clear();
    for (ParticleSystem* system : s_Busy.Members())
        if (system)
            systems.emplace_back(system);
    const bool outer = !std::exchange(updating, true);
    // Checked again here, since the tick of an earlier system may have destroyed this one or
    // switched it off.
    for (const Ref<ParticleSystem>& system : systems)
        if (system && system->IsActiveAndEnabled())
            Loop::Guarded(system.Get(), [&] { system->Tick(); });
    // A nested call must leave the flag and the kept list alone, as the outer loop is still
    // walking it.
    if (outer) {
        updating = false;
        kept.clear();
    }
}

} // namespace

LOOP_SYSTEM(Effects, UpdateParticles);

REGISTER(ParticleSystem, Duration, Delay, Loop, PlayOnEnable, Prewarm, UnscaledTime, Manual, WhenDone, Burst, Rate,
         RateOverDistance, MaxParticles, Shape, Radius, Angle, Box, Life, Speed, Rotation, Spin, Velocity, Gravity,
         Drag, Orbit, WorldSpace, Look, Sheet, Tiles, SheetRow, FrameOverTime, StartFrame, Size, Stretch, Flip, Colors,
         SizeOverLife, ColorOverLife, FadeOut, Facing, Additive, DrawInWorld, OnFinished, PlayAll, RestartAll, StopAll,
         Emit);

ParticleSystem::ParticleSystem() { CastShadows = false; }

template<class F>
void ParticleSystem::ForEach(WithChildren children, F function)
{
    if (children == WithChildren::No)
        return function(*this);
    VisitComponentsInChildren<ParticleSystem>(
        [&](ParticleSystem& system) {
            // False lets the visit go on to the next system.
            function(system);
            return false;
        },
        Inactive::Include);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    m_Enabled = true;
    // Particles emitted while the system was off could not put it in the roster, so it joins now.
    if (!IsIdle())
        WakeUp();
    // Children are left out because each one plays itself when it is enabled.
    if (PlayOnEnable)
        Play(WithChildren::No);
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    m_Enabled = false;
    s_Busy.Leave(m_BusyPlace);
    // Ends the run without raising OnFinished, since m_Unfinished is cleared as well.
    StopAndClear(WithChildren::No);
}

void ParticleSystem::WakeUp()
{
    if (m_Enabled)
        s_Busy.Join(this, m_BusyPlace);
}

void ParticleSystem::Begin()
{
    WakeUp();
    m_Random = RandomSource(s_NextSeed++);
    m_Emitting = m_BurstDue = m_Unfinished = true;
    // Negative time counts down the delay, and emission starts once it reaches 0.
    m_Time = -Delay;
    m_Owed = 0;
    // Otherwise movement since the last run would emit by distance.
    m_LastPosition = GetTransform()->Position();
    // The delay plus the longest life, by which time the first particles have died and the effect
    // has settled.
    if (Loop && Prewarm)
        Simulate(Delay + Life.y, WithChildren::No);
}

void ParticleSystem::Play(WithChildren children)
{
    ForEach(children, [](ParticleSystem& system) {
        // A paused system with life left carries on, and one that is emitting is left alone. Any
        // other begins a new run, next to particles that may remain from the last.
        const bool resumes = std::exchange(system.m_Paused, false) && system.IsAlive(WithChildren::No);
        if (!resumes && !system.m_Emitting && system.GetSceneObject()->IsActiveInHierarchy())
            system.Begin();
    });
}

void ParticleSystem::Restart(WithChildren children)
{
    // Without this, Play would ignore a system that is still emitting.
    StopAndClear(children);
    Play(children);
}

void ParticleSystem::Stop(WithChildren children)
{
    // Live particles play out, even those a pause was holding, and the run then finishes as usual.
    ForEach(children, [](ParticleSystem& system) { system.m_Emitting = system.m_Paused = false; });
}

void ParticleSystem::StopAndClear(WithChildren children)
{
    ForEach(children, [](ParticleSystem& system) {
        // With m_Unfinished cleared, Tick neither raises OnFinished nor applies WhenDone.
        system.m_Emitting = system.m_Paused = system.m_Unfinished = false;
        system.m_Particles.clear();
    });
}

void ParticleSystem::Pause(WithChildren children)
{
    ForEach(children, [](ParticleSystem& system) { system.m_Paused = true; });
}

void ParticleSystem::Clear(WithChildren children)
{
    // Emission goes on. If it had already stopped, the next Tick finds the run finished.
    ForEach(children, [](ParticleSystem& system) { system.m_Particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, WithChildren children)
{
    // A span of 0.12 seconds becomes three steps of 0.04. Zero seconds gives no steps, so the
    // division below is not reached.
    const int steps = static_cast<int>(std::ceil(seconds / LongestStep));
    ForEach(children, [&](ParticleSystem& system) {
        for (int i = 0; i < steps; ++i)
            system.Advance(seconds / steps);
    });
}

bool ParticleSystem::IsAlive(WithChildren children) const
{
    if (children == WithChildren::No)
        return m_Emitting || !m_Particles.empty();
    bool alive = false;
    // Returning true ends the visit at the first live system; otherwise a later dead one would
    // overwrite the answer.
    VisitComponentsInChildren<ParticleSystem>(
        [&](const ParticleSystem& system) { return alive = system.IsAlive(WithChildren::No); });
    return alive;
}

void ParticleSystem::Tick()
{
    if (IsPlaying() && !Manual)
        Simulate(UnscaledTime ? Time::UnscaledDelta() : Time::Delta(), WithChildren::No);
    // A run is over only when the children have run out too. The cheap test of this system alone
    // comes first.
    if (m_Unfinished && !IsAlive(WithChildren::No) && !IsAlive(WithChildren::Yes))
        Finish();
    // Comes last because a handler of OnFinished may have started a new run.
    if (IsIdle())
        s_Busy.Leave(m_BusyPlace);
}

void ParticleSystem::Finish()
{
    // Cleared before the event, so that a handler which plays the system again sets it anew; the
    // test below then skips the ending.
    m_Unfinished = false;
    OnFinished.Raise();
    if (m_Unfinished)
        return;
    if (WhenDone == ParticleEnding::Deactivate)
        SetObjectActive(false);
    else if (WhenDone == ParticleEnding::Destroy)
        Destroy(GetSceneObject());
}

void ParticleSystem::Advance(float seconds)
{
    const Quat turn = Math::AngleAxis(Orbit * seconds, Math::Up);
    const Vec3 pivot = WorldSpace ? GetTransform()->Position() : Vec3();
    // Gravity pulls along the world's down, which has to be turned into the object's axes for
    // particles kept in its own space.
    const Vec3 down = WorldSpace ? Math::Down : Math::Inverse(GetTransform()->Rotation()) * Math::Down;
    // Exponential, so that the slowing does not depend on how time is cut into steps: a drag of 2
    // over half a second leaves exp(-1), about 0.37.
    const float slowing = std::exp(-Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + down * (Gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        // Only the position is turned; the velocity keeps its direction.
        if (Orbit != 0)
            particle.position = pivot + turn * (particle.position - pivot);
    }
    // Done before emitting, so that the dead make room under MaxParticles. New particles are not
    // moved until the next step.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_Emitting)
        EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds)
{
    const Vec3 position = GetTransform()->Position();
    // Updated during the delay too, so that movement in that time is not owed later.
    const Vec3 moved = position - std::exchange(m_LastPosition, position);
    // Only time past zero emits: a step of 0.3 from -0.1 counts as 0.2.
    const float from = std::max(m_Time, 0.0f);
    m_Time += seconds;
    if (m_Time < 0)
        return;
    if (std::exchange(m_BurstDue, false))
        Emit(Burst);

    // Fractions carry over: if each step owes 1.5, the first spawns one and keeps 0.5, and the
    // next spawns two. Without looping, time past Duration adds nothing.
    m_Owed += Rate * ((Loop ? m_Time : std::min(m_Time, Duration)) - from) + RateOverDistance * Math::Length(moved);
    // Whole particles above the cap are dropped, since only the fraction is kept below.
    const int count = static_cast<int>(std::min(m_Owed, static_cast<float>(MaxParticles)));
    m_Owed -= std::floor(m_Owed);
    // Spreads the new particles back along the path just moved: four of them lie 0, 1/4, 1/2 and
    // 3/4 of the way back, so a fast mover leaves no clumps.
    for (int i = 0; i < count; ++i)
        Spawn(moved * (-static_cast<float>(i) / count));

    // A lone burst is over at once, so that the next `Play` is not ignored.
    const bool streams = Rate > 0 || RateOverDistance > 0;
    if (!Loop && (m_Time >= Duration || !streams)) {
        m_Emitting = false;
    } else if (m_Time >= Duration) {
        // Keeps the overshoot, so 2.03 with a Duration of 2 becomes 0.03. A Duration of 0 has no
        // remainder, so time stays at 0 and a burst falls due every step.
        m_Time = Duration > 0 ? std::fmod(m_Time, Duration) : 0;
        m_BurstDue = true;
    }
}

void ParticleSystem::Emit(int count)
{
    // Needs no run. m_Unfinished is left as it was, so particles emitted on their own bring no
    // ending.
    for (int i = 0; i < count; ++i)
        Spawn({});
}

void ParticleSystem::Spawn(Vec3 offset)
{
    // At the limit new particles are dropped; old ones are not replaced.
    if (std::ssize(m_Particles) >= MaxParticles)
        return;
    const auto pick = [this](Vec2 range) { return m_Random.Range(range.x, range.y); };
    const float around = m_Random.Range(0.0f, 2 * Math::Pi);
    const Vec3 outwards(std::cos(around), 0, std::sin(around));

    Vec3 direction = Math::Up, position;
    switch (Shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere:
        direction = m_Random.OnUnitSphere();
        if (Shape == EmitterShape::Hemisphere)
            direction.y = std::abs(direction.y);
        // The root moves starting points outwards: a random 0.25 lands at half the radius.
        position = direction * Radius * std::sqrt(m_Random.Value());
        break;
    case EmitterShape::Cone: {
        // One value sets both place and tilt, so particles lean more towards the rim: 0.5 starts
        // halfway out and tilts by half of Angle.
        const float spread = std::sqrt(m_Random.Value());
        const float tilt = Angle * Math::Deg2Rad * spread;
        direction = Math::Up * std::cos(tilt) + outwards * std::sin(tilt);
        position = outwards * Radius * spread;
        break;
    }
    case EmitterShape::Circle:
    case EmitterShape::Wheel:
        // A circle lies flat, while a wheel stands upright in the object's XY plane.
        direction = Shape == EmitterShape::Circle ? outwards : Vec3(outwards.x, outwards.z, 0);
        position = direction * Radius;
        break;
    case EmitterShape::Box: position = (Vec3{m_Random.Value(), m_Random.Value(), m_Random.Value()} - 0.5f) * Box; break;
    }

    // The floor under the lifetime keeps later divisions of age by lifetime from dividing by zero.
    Particle particle{.position = position,
                      .velocity = direction * pick(Speed) + Velocity,
                      .lifetime = std::max(pick(Life), 0.001f),
                      .startSize = pick(Size),
                      .rotation = pick(Rotation),
                      .spin = pick(Spin)};
    if (!Colors.empty())
        particle.startColor = Colors[m_Random.Range(0, static_cast<int>(Colors.size()))];
    // Particles in the object's own space get its transform when drawn instead, and offset does
    // not apply to them.
    if (WorldSpace) {
        const Mat4& matrix = GetTransform()->WorldMatrix();
        particle.position = Math::TransformPoint(matrix, position) + offset;
        particle.velocity = Math::TransformVector(matrix, particle.velocity);
        // Scale is the length of the matrix's x axis, the same measure BuildQuads uses.
        particle.startSize *= Math::Length(Vec3(matrix[0]));
    }
    m_Particles.push_back(particle);
    WakeUp();
}

Vec2 ParticleSystem::SizeOf(const Particle& particle) const
{
    const float growth = SizeOverLife.keys.empty() ? 1 : SizeOverLife.Evaluate(particle.age / particle.lifetime);
    // Narrowing the width looks like a card turning Flip times a second. The lifetime term gives
    // particles different phases, and the floor of 0.15 below keeps one seen edge-on from
    // vanishing.
    const float turn = Flip == 0 ? 1 : std::abs(std::cos(2 * Math::Pi * Flip * particle.age + particle.lifetime * 97));
    return Vec2(std::max(turn, 0.15f), Stretch) * particle.startSize * growth;
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    const float life = particle.age / particle.lifetime;
    const Color color = particle.startColor * ColorOverLife.Evaluate(life);
    // With a FadeOut of 0.25, a particle at 0.9 of its life keeps 0.1 / 0.25 = 0.4 of its alpha.
    return FadeOut > 0 ? color.WithAlpha(color.a * Math::Clamp01((1 - life) / FadeOut)) : color;
}

float ParticleSystem::SheetPosition(float life) const
{
    // Without curves the sheet plays once over a life. With StartFrame alone that is shifted, so
    // 0.75 of a life plus 0.5 wraps round to 0.25.
    if (FrameOverTime.keys.empty() && StartFrame.keys.empty())
        return life;
    float place = FrameOverTime.keys.empty() ? life : FrameOverTime.Evaluate(life);
    if (!StartFrame.keys.empty())
        place += StartFrame.Evaluate(life);
    // Past the end the sheet starts over.
    return Math::Clamp01(place - std::floor(place));
}

Rect ParticleSystem::UvOf(const Particle& particle) const
{
    if (!Sheet)
        return Stamps::UvOf(Look);
    // At least one tile each way, so that nothing below divides by zero.
    const Vec2i tiles = glm::max(Tiles, Vec2i(1));
    const float life = SheetPosition(particle.age / particle.lifetime);
    // On 4 by 2 tiles, 0.6 gives int(4.8) = 4, the first tile of the second row. With SheetRow 1
    // it gives int(2.4) = 2 within that row, which is frame 6.
    const int frame = SheetRow >= 0 ? static_cast<int>(life * tiles.x) % tiles.x + SheetRow % tiles.y * tiles.x
                                    : static_cast<int>(life * tiles.x * tiles.y);
    const Vec2 size = 1.0f / Vec2(tiles);
    // A sprite's top row comes first.
    return {frame % tiles.x * size.x, (frame / tiles.x + 1) * size.y, size.x, -size.y};
}

Ref<Texture> ParticleSystem::GetTexture() const
{
    // Aims at TilePixels across each tile: four tiles on a sprite 96 wide ask for 192 / 96 = 2.
    if (Sheet)
        return Sheet->GetTexture(TilePixels * std::max(Tiles.x, 1) / std::max(Sheet->Size().x, 1.0f));
    return Stamps::Sheet();
}

void ParticleSystem::BuildQuads(MeshData& mesh, Vec3 right, Vec3 up, const Mat4& toTarget) const
{
    const float scale = Math::Length(Vec3(toTarget[0]));
    // Ground particles lie along the target's own x and z axes, so the caller's right and up are
    // ignored.
    if (Facing == ParticleFacing::Ground) {
        right = Math::Normalize(Vec3(toTarget[0]));
        up = Math::Normalize(Vec3(toTarget[2]));
    }
    for (const Particle& particle : m_Particles) {
        float angle = particle.rotation * Math::Deg2Rad;
        if (Facing == ParticleFacing::Velocity) {
            const Vec3 velocity = Math::TransformVector(toTarget, particle.velocity);
            // Measured from up towards right: a velocity along right gives 90 degrees, which turns
            // the quad's upper side to point that way.
            angle += std::atan2(Math::Dot(velocity, right), Math::Dot(velocity, up));
        }
        const float sine = std::sin(angle), cosine = std::cos(angle);
        const Vec2 half = SizeOf(particle) * (scale / 2);
        Stamps::AddQuad(mesh, Math::TransformPoint(toTarget, particle.position), (right * cosine - up * sine) * half.x,
                        (up * cosine + right * sine) * half.y, UvOf(particle), ColorOf(particle));
    }
}

Bounds ParticleSystem::WorldBounds() const
{
    // Without particles the limits below would stay infinite.
    if (m_Particles.empty())
        return {GetTransform()->Position(), {}};
    Vec3 min(Math::Infinity), max(-Math::Infinity);
    for (const Particle& particle : m_Particles) {
        // Half the diagonal covers the quad however it is turned.
        const float reach = Math::Length(SizeOf(particle)) / 2;
        min = glm::min(min, particle.position - reach);
        max = glm::max(max, particle.position + reach);
    }
    const Bounds bounds = Bounds::FromMinMax(min, max);
    return WorldSpace ? bounds : bounds.Transformed(GetTransform()->WorldMatrix());
}

void ParticleSystem::Collect(DrawList& list) const
{
    if (!DrawInWorld || m_Particles.empty())
        return;
    // The scratch mesh belongs to the list and may still hold another renderer's quads.
    list.scratch.Clear();
    BuildQuads(list.scratch, list.view.rotation * Math::Right, list.view.rotation * Math::Up,
               WorldSpace ? Mat4(1) : GetTransform()->WorldMatrix());
    if (Facing != ParticleFacing::Ground) {
        // Nearer by half its size, a particle looks the same but is not cut by the ground.
        std::vector<Vertex>& corners = list.scratch.vertices;
        // Relies on four vertices per particle, with i and i + 2 at opposite corners. Each corner
        // slides along its own line of sight, which is why the picture stays the same.
        for (std::size_t i = 0; i < corners.size(); i += 4) {
            const float reach = Math::Distance(corners[i].position, corners[i + 2].position) / 2;
            for (Vertex& corner : std::span(&corners[i], 4))
                corner.position = Math::MoveTowards(corner.position, list.view.position, reach);
        }
    }
    list.AddLoose(list.scratch, GetTexture().Get(), Additive ? BlendMode::Additive : BlendMode::Alpha);
}

} // namespace Engine
