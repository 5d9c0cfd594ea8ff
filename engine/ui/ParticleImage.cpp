/*
 * Draws the particles of a system on the same object as UI quads, and can pull them towards an
 * attractor. Playback calls pass straight to that system, which `OnCreate` keeps from drawing in
 * the world. `LateUpdate` marks the mesh dirty while there is something to draw, and `FillMesh`
 * builds it anew from the current particles.
 */
#include "engine/ui/ParticleImage.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace Engine {

REGISTER(ParticleImage, m_Sprite, Attractor, Attraction, OnFinished, Play, Stop);

ParticleImage::ParticleImage()
{
    RaycastTarget = false;
    Attraction.keys = {{0.25f, 0, 0, 0}, {1, 1, 2.6f, 0}};
}

Ref<ParticleSystem> ParticleImage::System() const { return GetSceneObject()->GetOrAddComponent<ParticleSystem>(); }

void ParticleImage::Play() { System()->Restart(); }
void ParticleImage::Stop() { System()->Stop(); }
void ParticleImage::Clear() { System()->Clear(); }
bool ParticleImage::IsPlaying() const { return System()->IsPlaying(); }
void ParticleImage::SetBurst(int count) { System()->Burst = count; }
float ParticleImage::ParticleLifetime() const { return System()->Life.y; }
void ParticleImage::SetSprite(Ref<Sprite> sprite) { m_Sprite = sprite; }

void ParticleImage::OnCreate()
{
    ParticleSystem& system = *System();
    system.DrawInWorld = false;
    system.UnscaledTime = true;
    system.WorldSpace = false;
    system.OnFinished.Subscribe(this, [this] { OnFinished.Raise(); });
}

void ParticleImage::LateUpdate()
{
    // `m_Drawn` asks for one more mesh after the last particle is gone, which clears the picture.
    if (m_Drawn || IsPlaying())
        MarkMeshDirty();
}

void ParticleImage::Validate(Problems& problems) const
{
    Graphic::Validate(problems);
    // Looks the component up directly, because `System` would add the missing one.
    if (!GetComponent<ParticleSystem>())
        problems.Error("ParticleImage needs a ParticleSystem on its object");
}

std::optional<Vec2> ParticleImage::AttractorPoint() const
{
    if (!Attractor)
        return std::nullopt;
    // A UI attractor is located by its centre on the screen, any other through the main camera;
    // without a camera there is no pull.
    if (const Ref<RectTransform> rect = RectOf(Attractor))
        return GetRectTransform().ScreenToLocal(rect->ScreenCenter());
    const Ref<Camera> camera = Camera::Main();
    return camera ? GetRectTransform().ScreenToLocal(camera->WorldToScreenPoint(Attractor->Position())) : std::nullopt;
}

void ParticleImage::FillMesh(UIMesh& mesh)
{
    const ParticleSystem& system = *System();
    m_Drawn = !system.Particles().empty();
    if (!m_Drawn)
        return;
    Surface.additive = system.Additive;

    static MeshData quads;
    quads.Clear();
    system.BuildQuads(quads, Math::Right, Math::Up);
    // The scale divides by the sprite's width, held to at least 1 so that an empty sprite cannot
    // divide by zero.
    if (m_Sprite)
        mesh.Use(m_Sprite, system.Size.y / std::max(m_Sprite->Size().x, 1.0f));
    else
        mesh.Use(system.GetTexture());

    const std::optional<Vec2> target = AttractorPoint();
    const Vec2 spriteUvs[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    // Walks on by four vertices per particle, so the quads must come in the order of `Particles`.
    const Vertex* source = quads.vertices.data();
    for (const Particle& particle : system.Particles()) {
        // The curve is read at the share of life spent. A pull of 0.5 moves a particle at 10 with
        // its target at 110 to 60; all four corners shift alike, so the quad keeps its shape.
        const float pull = Attraction.Evaluate(particle.age / particle.lifetime);
        const Vec2 shift = target ? (*target - Vec2(particle.position)) * pull : Vec2(0);
        std::array<UIVertex, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i, ++source)
            corners[i] = {Vec2(source->position) + shift, m_Sprite ? spriteUvs[i] : source->uv,
                          source->color * GetColor()};
        mesh.AddQuad(corners);
    }
}

} // namespace Engine
