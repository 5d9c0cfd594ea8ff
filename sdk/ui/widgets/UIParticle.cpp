#include "sdk/ui/widgets/UIParticle.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Stamps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

namespace Orvanta::UI::Util {

REGISTER(UIParticle, withChildren, Replay);

void UIParticle::OnCreate()
{
    Graphic::OnCreate();
    particle = GetComponent<ParticleSystem>();
    if (!particle)
        return;
    // The system no longer draws or steps itself.
    particle->DrawInWorld = false;
    particle->Manual = true;
}

void UIParticle::OnDestroy() { particle = nullptr; }

Ref<Renderer> UIParticle::ParticleRenderer() const { return Ref<ParticleSystem>(particle); }

void UIParticle::Replay()
{
    if (particle)
        particle->Restart(withChildren ? Engine::WithChildren::Yes : Engine::WithChildren::No);
}

void UIParticle::LateUpdate()
{
    if (particle) {
        const float seconds = particle->UnscaledTime ? Time::UnscaledDelta() : Time::Delta();
        particle->Simulate(seconds, withChildren ? Engine::WithChildren::Yes : Engine::WithChildren::No);
    }
    MarkMeshDirty();
    GetMesh();
}

std::array<Vec2, 4> UIParticle::Corners(Vec2 p, Vec2 half, float degrees)
{
    const float a = degrees * -0.017453292f;
    if (a == 0)
        return {p + Vec2(-half.x, -half.y), p + Vec2(-half.x, half.y), p + half, p + Vec2(half.x, -half.y)};
    // The half sizes scale the turned axes afterwards, so a long particle keeps its footprint as it turns.
    const Vec2 r(half.x * std::cos(a), half.y * std::sin(a));
    const Vec2 q(half.x * std::cos(a + HALF_PI), half.y * std::sin(a + HALF_PI));
    return {p - r - q, p - r + q, p + r + q, p + r - q};
}

Rect UIParticle::SheetFrame(Vec2i tiles, float age, int row)
{
    // A sheet of no tiles counts as one picture.
    const int nx = std::max(tiles.x, 1), ny = std::max(tiles.y, 1), total = nx * ny;
    float f = age - std::floor(age);
    f = Math::Clamp01(f);
    const float framed = row >= 0 ? std::floor(f * static_cast<float>(nx)) + static_cast<float>(row * nx)
                                  : std::floor(f * static_cast<float>(total));
    int frame = std::isfinite(framed) ? static_cast<int>(framed) : std::numeric_limits<int>::lowest();
    // Kept non-negative: a negative remainder would pick a tile outside the sheet.
    frame = ((frame % total) + total) % total;
    const int line = frame / nx, column = frame % nx;
    const float w = 1.0f / static_cast<float>(nx), h = 1.0f / static_cast<float>(ny);
    const float u = static_cast<float>(column) * w;
    const float vTop = 1 - static_cast<float>(line) * h;
    return {u, vTop - h, w, h};
}

void UIParticle::FillMesh(UIMesh& mesh)
{
    if (!IsActiveAndEnabled() || !particle)
        return;
    // The live particles are read in place, so no copy buffer is kept. The engine's systems simulate in local or
    // world space only and have no scaling modes, so positions need no canvas scaling.
    const std::span<const Engine::Particle> live = particle->Particles();
    if (live.empty())
        return;
    const bool sheet = particle->Sheet.Get() != nullptr;
    if (sheet)
        mesh.Use(Ref<Sprite>(particle->Sheet.Get()), 1);
    else
        mesh.Use(particle->GetTexture());
    const Ref<Transform> self = GetTransform(), system = particle->GetTransform();
    const bool multiTile = particle->Tiles.x * particle->Tiles.y > 1;
    // Without a sheet the texture is the shared stamp sheet; the whole of it would show every stamp at once.
    const Rect stamp = sheet ? Rect{0, 0, 1, 1} : Engine::Stamps::UvOf(particle->Look);
    for (const Engine::Particle& one : live) {
        Vec3 position = one.position;
        if (particle->WorldSpace)
            position = self->InverseTransformPoint(position);
        else if (system != self)
            position = self->InverseTransformPoint(system->TransformPoint(position));
        // Texture rows run downwards.
        float left = stamp.x, right = stamp.XMax(), top = stamp.y, bottom = stamp.YMax();
        if (sheet) {
            Rect uv{0, 0, 1, 1};
            if (multiTile)
                uv = SheetFrame(particle->Tiles, particle->SheetPosition(one.lifetime > 0 ? one.age / one.lifetime : 0),
                                particle->SheetRow);
            left = uv.x, right = uv.XMax(), top = 1 - uv.YMax(), bottom = 1 - uv.y;
        }
        const Vec2 half = particle->SizeOf(one) / 2.0f;
        const std::array<Vec2, 4> corners = Corners(Vec2(position), half, one.rotation);
        const Color color = particle->ColorOf(one);
        mesh.AddQuad({UIVertex{corners[0], {left, bottom}, color}, UIVertex{corners[1], {left, top}, color},
                      UIVertex{corners[2], {right, top}, color}, UIVertex{corners[3], {right, bottom}, color}});
    }
}

} // namespace Orvanta::UI::Util
